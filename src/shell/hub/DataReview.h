#pragma once

#include "shell/common/ShellPart.h"

namespace zelmo {

/// The common front end's panel about the batches that wait for upload.
class DataReview final : public Component, ShellPart {
public:
    void DataReviewButtonClicked();
    void DataReviewDetailButtonClicked();
    void UploadButtonPressed();

private:
    void OnStart() override;

    void updateDataReview();
    std::string ShortReport() const;
    /// For support, so it is in English.
    std::string DetailedReport() const;
};

} // namespace zelmo
