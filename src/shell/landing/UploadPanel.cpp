/*
 * Retries the batches of game data that failed to upload and keeps the panel's text up to date.
 * `UploadFailedBatches` starts a repeated look at the logger, and the logger's own event also
 * prompts one while the panel is shown.
 */
#include "shell/landing/UploadPanel.h"

#include "engine/ui/Text.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

constexpr float FirstLookSeconds = 2;
constexpr float NextLookSeconds = 0.3F;

constexpr const char* Uploading = "Uploading game data, please wait...";
constexpr const char* AllUploaded = "Good news! All game data has been uploaded!";
constexpr const char* SomeLeft = "Some game data failed to upload. Please check your internet connection and "
                                 "click the button to try again.";

} // namespace

void UploadPanel::OnStart()
{
    Logger::OnSendDataResponse.Add(*this, &UploadPanel::UploadEnded);
}

void UploadPanel::UploadFailedBatches()
{
    logger->RetryFailedBatches();
    statusText->text = Uploading;
    // Pressing the button again replaces the running timer, so timers do not pile up.
    CancelCalls();
    Every(FirstLookSeconds, NextLookSeconds, [this] { updateDataUploadStatus(); });
}

void UploadPanel::UploadEnded()
{
    if (IsShown("Panel_DataUpload"))
        updateDataUploadStatus();
}

void UploadPanel::updateDataUploadStatus()
{
    if (logger->SendingData()) {
        statusText->text = Uploading;
        return;
    }
    // Once nothing is being sent the repeated look ends, and what is left in the queue decides
    // between the two texts.
    CancelCalls();
    statusText->text = logger->QueuedBatchPosts().empty() ? AllUploaded : SomeLeft;
}

} // namespace zelmo
