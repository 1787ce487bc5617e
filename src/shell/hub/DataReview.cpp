#include "shell/hub/DataReview.h"

#include "core/services/GameInfo.h"
#include "core/text/Localizer.h"
#include "engine/ui/Text.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

constexpr std::string_view Panel = "Panel_DataReview";

std::string CountsByGame(const PostList& posts)
{
    std::string lines;
    auto others = std::ssize(posts);
    for (const char* game : {GameInfo::GameNameDF, GameInfo::GameNameTY, GameInfo::GameNamePX}) {
        const auto count = std::ranges::count(posts, game, &PostMessage::postGameName);
        lines += fmt::format("\n    {}: {}", game, count);
        others -= count;
    }
    return lines + fmt::format("\n    Other: {}", others);
}

std::string TimesByGame(const PostList& posts)
{
    std::string lines;
    std::string game;
    for (int number = 1; const auto& post : posts) {
        if (std::exchange(game, post->postGameName) != post->postGameName)
            lines += "\n" + game;
        lines += fmt::format("\n{}: {}", number++, post->postCreationTime);
    }
    return lines;
}

} // namespace

void DataReview::OnStart()
{
    Logger::OnSendDataResponse.Add(*this, &DataReview::updateDataReview);
}

void DataReview::DataReviewButtonClicked()
{
    Show(Panel);
    updateDataReview();
}

void DataReview::DataReviewDetailButtonClicked()
{
    SetText(InWindow(Panel, "Text_DataReviewDetail"), DetailedReport());
}

void DataReview::UploadButtonPressed()
{
    if (logger->QueuedBatchPosts().empty())
        return;
    SetText(InWindow(Panel, "Text_DataReview"), Localizer::LocalizeText("Uploading"));
    logger->RetryFailedBatches();
}

void DataReview::updateDataReview()
{
    if (!IsShown(Panel))
        return;
    SetText(InWindow(Panel, "Text_DataReview"), ShortReport());
    if (!At<Text>(InWindow(Panel, "Text_DataReviewDetail")).text.empty())
        DataReviewDetailButtonClicked();
}

std::string DataReview::ShortReport() const
{
    const int total = logger->queuedBatchPostsCount();
    return Localizer::LocalizeFormat("Remaining_Messages_In_Queue", {std::to_string(total)}) + "\n" +
           Localizer::LocalizeFormat(total == 0 ? "All_messages_sent" : "Please_Check_Your_Connection",
                                     {"\n", "\""});
}

std::string DataReview::DetailedReport() const
{
    const PostList& posts = logger->QueuedBatchPosts();
    std::string report = fmt::format("Total Messages Sent: {}\nTotal Failed Attempts: {}",
                                     logger->SuccessfulBatchCount(), logger->FailedBatchCount());
    if (!posts.empty())
        report += fmt::format("\nRemaining Messages in Queue: {}{}\n\nDetailed Messages: {}", posts.size(),
                              CountsByGame(posts), TimesByGame(posts));
    return report;
}

} // namespace zelmo
