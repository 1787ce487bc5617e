/// How `Logger` gets closed batches to the server.

#include "core/services/GameInfo.h"
#include "server/WebHelper.h"
#include "telemetry/Logger.h"
#include "telemetry/upload/UploadTokens.h"

namespace zelmo {
namespace {

constexpr int TriesPerPost = 2;
/// The server has that range of messages already: an earlier try arrived, but its reply did not.
constexpr int AlreadyStored = 409;
/// The two answers of the server that a later try, with another token, may turn.
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
/// Answers that ask for the post to come again later, as a server error does.
constexpr int TimedOut = 408;
constexpr int TooManyRequests = 429;
constexpr int FirstServerError = 500;

HeaderTable HeadersOf(const PostMessage& post)
{
    HeaderTable headers;
    for (const DataItem& header : post.postHeaders)
        headers.emplace_back(header.Key, header.Value);
    if (const std::string account = post.Account(); !account.empty())
        headers.emplace_back(api::AUTHORIZATION_HEADER,
                             api::BEARER_PREFIX + UploadTokens::Of(account).value_or(""));
    return headers;
}

} // namespace

void Logger::SendBatch(LoggerSession::Batch batch)
{
    queue.Add(MakeBatchPost(OriginOf(batch.session), batch.minMessageNum, batch.maxMessageNum,
                            std::move(batch.messageData), std::move(batch.metaDataString)));
    StartUploading();
}

void Logger::StartUploading()
{
    if (!sendingData && !queue.Posts().empty())
        Start(Upload());
}

/// One round: it ends when nothing more can be sent, or with the first post that fails.
Routine Logger::Upload()
{
    sendingData = true;
    queue.BeginRound();
    // A handler that hears of the round's end may start the next, so `sendingData` cannot steer this loop.
    for (bool goOn = true; goOn;) {
        const auto post = queue.Next();
        if (post)
            OnSendData();
        co_await NextFrame();
        queue.WriteJournalNow();

        Outcome outcome = Outcome::NotTried;
        if (post) {
            co_await Deliver(post, outcome);
            Record(post, outcome);
        }
        goOn = outcome != Outcome::Failed && queue.Next();
        sendingData = goOn;
        OnSendDataResponse();
    }
}

void Logger::Record(const std::shared_ptr<const PostMessage>& post, Outcome outcome)
{
    if (outcome == Outcome::Settled)
        Log::Warning("The server will not have the post to {}, and it is not sent again.", post->postUrl);
    if (outcome == Outcome::Delivered || outcome == Outcome::Settled) {
        ++successfulBatchCount;
        queue.Remove(post);
        DropUnusedTokens();
        return;
    }
    ++failedBatchCount;
    if (outcome == Outcome::Refused)
        queue.MarkRefused(*post);
}

Routine Logger::Deliver(std::shared_ptr<const PostMessage> post, Outcome& outcome)
{
    float delay = retryDelay;
    for (int attempt = 0; attempt < TriesPerPost; ++attempt) {
        WebHelper helper;
        const HeaderTable headers = HeadersOf(*post);
        co_await helper.APIPost2(post->postUrl, post->postPayload, headers, gameInfo->useStaging);
        co_await helper.Answer();
        outcome = OutcomeOf(helper);
        if (outcome == Outcome::Delivered || outcome == Outcome::Settled)
            co_return;
        delay = AdjustRetryDelay(delay);
        co_await RealSeconds(delay);
    }
}

/// Any answer but a bad request, a refused token, a request to come again or a server error ends the post: a
/// conflict means that the server has the messages, and "forbidden" or "not found" stay so however often they
/// are sent.
Logger::Outcome Logger::OutcomeOf(const WebHelper& helper)
{
    const int status = helper.GetStatusCode();
    if (helper.Succeeded() || status == AlreadyStored)
        return Outcome::Delivered;
    if (status == BadRequest || status == Unauthorized)
        return helper.GetStatus() == WebHelper::STATUS_Complete ? Outcome::Refused : Outcome::Failed;
    const bool answered = helper.GetStatus() == WebHelper::STATUS_Complete;
    const bool later = status == TimedOut || status == TooManyRequests || status >= FirstServerError;
    return answered && !later ? Outcome::Settled : Outcome::Failed;
}

} // namespace zelmo
