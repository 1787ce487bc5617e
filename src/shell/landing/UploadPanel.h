#pragma once

#include "shell/landing/LandingPart.h"

namespace zelmo {

class Text;

/// Sends the batches that are still waiting, and says how that went.
class UploadPanel final : public LandingPart {
public:
    Ref<Text> statusText;

    void DataUploadButtonClicked() { Show("Panel_DataUpload"); }
    void UploadFailedBatches();

private:
    void OnStart() override;

    void UploadEnded();
    void updateDataUploadStatus();
};

} // namespace zelmo
