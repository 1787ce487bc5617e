#pragma once

#include "core/services/Manager.h"
#include "telemetry/LoggerSession.h"
#include "telemetry/upload/BatchPost.h"
#include "telemetry/upload/UploadQueue.h"

#include <nlohmann/json_fwd.hpp>

namespace zelmo {

class UserAuthenticator;
class WebHelper;

/// The service that gets the messages to the server. It opens a game session for each game played, and
/// uploads the session's batches one after another. A batch is on the disk from when it is closed until the
/// server has it.
class Logger final : public Manager {
public:
    using PostMessage = zelmo::PostMessage;
    using DataItem = zelmo::DataItem;

    /// A game session was created and is the active one.
    static inline Event<> OnCreateSession;
    /// None was created; `ErrorString` and `ErrorDetail` say why.
    static inline Event<> OnCreateSessionError;
    /// The reply for a new maze session has replaced `GameInfo::LevelList`. It comes before
    /// `OnCreateSession`.
    static inline Event<> OnLevelList;
    /// A post is about to be sent.
    static inline Event<> OnSendData;
    /// A post has been delivered or given up, or none of those waiting can be sent now.
    static inline Event<> OnSendDataResponse;

    float retryDelay = 1;        ///< seconds; the waits after failures double from here
    bool autoSendBatches = true; ///< closes the open batch and uploads after each scene load

    /// Closes the open batch and asks the server for a session of the game that `GameInfo` names. Until the
    /// server has created one, the old session stays active.
    void NewSession();
    bool isCreatingSession() const { return sessionsBeingCreated > 0; }
    LoggerSession* ActiveSession() const { return activeSession.get(); }
    const std::string& ErrorString() const { return errorString; }
    const std::string& ErrorDetail() const { return errorDetail; }

    /// The message is dropped while there is no session.
    void QueueMessage(LogMessage& message);
    void QueueMessage(LogMessage&& message) { QueueMessage(message); }
    /// `QueueMessage` on the service object's logger.
    static void QuickQueueMessage(LogMessage& message);
    static void QuickQueueMessage(LogMessage&& message) { QuickQueueMessage(message); }

    void forceBatch();
    /// Closes the open batch and uploads whatever waits.
    void RetryFailedBatches();

    const PostList& QueuedBatchPosts() const { return queue.Posts(); }
    int queuedBatchPostsCount() const { return static_cast<int>(queue.Posts().size()); }
    bool SendingData() const { return sendingData; }
    int SuccessfulBatchCount() const { return successfulBatchCount; }
    int FailedBatchCount() const { return failedBatchCount; }

    /// The product that the app started as, whichever game is being played.
    const std::string& SourceName() const { return sourceName; }
    void addCompletedLevel(std::string levelID);

    /// For the session.
    void SendBatch(LoggerSession::Batch batch);
    void BackupLog(const LogMessage& message, const std::string& hash);
    /// For the session: a message that it has numbered, as its batch holds it.
    void Journal(const LoggerSession& session, const BatchMetadata::Entry& entry, std::string_view json);
    void JournalClosed(const LoggerSession& session);

    /// Twice the delay, within 1 second and an hour.
    static float AdjustRetryDelay(float delay);

private:
    enum class Outcome {
        NotTried,
        Delivered,
        Settled, ///< the server has answered that it will not have the post, for good
        Failed,  ///< the network or the server is in trouble, so the posts behind it wait too
        Refused, ///< the server will not have this game session's posts, but may take those of others
    };

    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;
    void OnFocusChanged(bool hasFocus) override;

    BatchOrigin OriginOf(const LoggerSession& session) const;
    Routine WatchWhatIsKept();
    void TellResultsNotKept();

    // Defined in LoggerSessions.cpp.
    Routine CreateSession();
    Routine RequestSession(WebHelper& helper);
    void KeepToken(const std::string& account, const std::string& token) const;
    void Activate(std::unique_ptr<LoggerSession> session, const nlohmann::json& reply);
    bool IsGuest() const;
    std::string SignedInAccount() const;

    // Defined in LoggerUploads.cpp.
    void StartUploading();
    Routine Upload();
    Routine Deliver(std::shared_ptr<const PostMessage> post, Outcome& outcome);
    void Record(const std::shared_ptr<const PostMessage>& post, Outcome outcome);
    static Outcome OutcomeOf(const WebHelper& helper);

    void SceneLoaded();
    void SignedIn();
    std::set<std::string> AccountsInUse() const;
    void DropUnusedTokens() const;

    std::unique_ptr<LoggerSession> activeSession;
    UploadQueue queue;
    int sessionsBeingCreated = 0;
    bool sendingData = false;
    int successfulBatchCount = 0;
    int failedBatchCount = 0;
    std::string errorString;
    std::string errorDetail;
    std::string sourceName;
    std::optional<float> unsavedSince; ///< real time
    bool toldResultsNotKept = false;
    Lookup<UserAuthenticator> authenticator;
    Lookup<GameInfo> gameInfo;
};

} // namespace zelmo
