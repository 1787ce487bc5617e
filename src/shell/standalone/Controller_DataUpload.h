#pragma once

#include "core/state/StateMachineObject.h"
#include "shell/common/ShellPart.h"

namespace zelmo {

class Button;

/// A small panel that retries the waiting uploads. It shows one of its children "LoggedOut", "NoWifi" and
/// "Ready"; nothing tells it of the network, so it never chooses "NoWifi" by itself.
class Controller_DataUpload final : public StateMachineObject, ShellPart {
public:
    struct States {
        static constexpr StateName Ready{"ready"};
        static constexpr StateName LoggedOut{"loggedOut"};
        static constexpr StateName PostUpload{"postUpload"};
        static constexpr StateName NoWifi{"noWifi"};
    };

    /// Ignored while the last press is being answered.
    void UploadButtonClicked();

private:
    void InitStates() override;
    void OnStart() override { updateState(); }

    void updateState();
    void ShowOnly(std::string_view child);
    Routine uploadBatches();
    static void SetInteractable(const Ref<Button>& button, bool interactable);

    bool bUploading = false;
};

} // namespace zelmo
