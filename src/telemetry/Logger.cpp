#include "telemetry/Logger.h"

#include "core/save/GameDataManager.h"
#include "core/services/GameInfo.h"
#include "core/text/Localizer.h"
#include "engine/platform/Alert.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "server/UserAuthenticator.h"
#include "server/WebHelper.h"
#include "telemetry/messages/GameEvents.h"
#include "telemetry/upload/BatchJournal.h"
#include "telemetry/upload/UploadTokens.h"

namespace zelmo {
namespace {

/// Seconds after the start, so that the first frames wait for neither the keyring nor the network.
constexpr float StoredPostsDelay = 1;
/// Real seconds between looks at whether the posts are on the disk, and attempts to put them there again.
constexpr float KeepingCheckInterval = 5;
/// Real seconds for which the posts may fail to be saved before the player is told.
constexpr float UnsavedPatience = 60;
/// How long closing the app waits for the shutdown message's backup copy.
constexpr std::chrono::milliseconds LastCopyPatience{300};

std::string OrNullText(const std::string& text)
{
    return text.empty() ? "null" : text;
}

} // namespace

void Logger::OnStart()
{
    sourceName = gameInfo->GameName;
    SceneLoader::OnSceneLoaded.Add(*this, &Logger::SceneLoaded);
    UserAuthenticator::OnLogin.Add(*this, &Logger::SignedIn);
    UserAuthenticator::OnGetUser.Add(*this, &Logger::SignedIn);

    if (auto* saves = FindService<GameDataManager>())
        saves->OnSave.Add(*this, &Logger::forceBatch);
    queue.OpenJournal();
    queue.LoadStored();
    After(StoredPostsDelay, [this] {
        DropUnusedTokens();
        StartUploading();
    });
    Start(WatchWhatIsKept());
}

/// A phone may end an app in the background without a word.
void Logger::OnFocusChanged(bool hasFocus)
{
    if (!hasFocus)
        queue.PutOnDisk();
}

void Logger::OnQuit()
{
    if (!activeSession)
        return;
    QueueMessage(GameEvent_Shutdown(Time::Now(), authenticator->UID));
    forceBatch();
    Http::Wait(LastCopyPatience);
}

/// The scene's objects are destroyed after the quit hooks, and may still have had something to say.
void Logger::OnDestroy()
{
    forceBatch();
    if (!queue.PutOnDisk())
        TellResultsNotKept();
}

/// A full disk is a passing trouble: what could not be saved is saved again until it can be.
Routine Logger::WatchWhatIsKept()
{
    for (;;) {
        co_await RealSeconds(KeepingCheckInterval);
        if (!queue.Unsaved()) {
            unsavedSince.reset();
            continue;
        }
        if (!unsavedSince)
            unsavedSince = Time::Real();
        else if (Time::Real() - *unsavedSince >= UnsavedPatience)
            TellResultsNotKept();
        queue.SaveAgain();
    }
}

void Logger::TellResultsNotKept()
{
    if (std::exchange(toldResultsNotKept, true))
        return;
    ShowAlert(Localizer::LocalizeText("Results_not_kept_title"), Localizer::LocalizeText("Results_not_kept"));
}

void Logger::Journal(const LoggerSession& session, const BatchMetadata::Entry& entry, std::string_view json)
{
    BatchJournal* journal = queue.Journal();
    if (!journal || !session.Connected)
        return;
    if (!journal->Continues(session.DataURL))
        journal->Begin(OriginOf(session));
    journal->Add(entry, json);
}

void Logger::JournalClosed(const LoggerSession& session)
{
    if (BatchJournal* journal = queue.Journal())
        journal->Close(OriginOf(session));
}

BatchOrigin Logger::OriginOf(const LoggerSession& session) const
{
    return {.dataURL = session.DataURL,
            .account = session.Account,
            .gameName = gameInfo->GameName,
            .version = gameInfo->Version,
            .appId = gameInfo->AppId};
}

void Logger::QueueMessage(LogMessage& message)
{
    if (activeSession)
        activeSession->QueueMessage(message);
}

void Logger::QuickQueueMessage(LogMessage& message)
{
    if (auto* logger = FindService<Logger>())
        logger->QueueMessage(message);
}

void Logger::forceBatch()
{
    if (activeSession)
        activeSession->forceBatch();
}

void Logger::RetryFailedBatches()
{
    queue.LoadStored();
    forceBatch();
    StartUploading();
}

void Logger::addCompletedLevel(std::string levelID)
{
    authenticator->addCompletedLevel(std::move(levelID));
}

void Logger::BackupLog(const LogMessage& message, const std::string& hash)
{
    const LogTable copy{{"currentUID", OrNullText(authenticator->UID)},
                        {"currentSessionHash", OrNullText(hash)},
                        {"logmessage", message.JSON_Encode()}};
    WebHelper helper;
    Start(helper.APIPost2(Settings::Current().backupLogURL, copy.ToJson(), {}, gameInfo->useStaging));
}

float Logger::AdjustRetryDelay(float delay)
{
    constexpr float ShortestDelay = 1;   ///< seconds
    constexpr float LongestDelay = 3600; ///< seconds
    return std::clamp(delay * 2, ShortestDelay, LongestDelay);
}

void Logger::SceneLoaded()
{
    if (activeSession && activeSession->Connected && autoSendBatches)
        RetryFailedBatches();
}

/// A token is taken only once the server has vouched for it: anybody can put one in a link.
void Logger::SignedIn()
{
    const std::string account = SignedInAccount();
    if (account.empty() || !AccountsInUse().contains(account))
        return;
    UploadTokens::Set(account, authenticator->JwtToken);
    StartUploading();
}

std::set<std::string> Logger::AccountsInUse() const
{
    std::set<std::string> accounts = queue.Accounts();
    if (activeSession)
        accounts.insert(activeSession->Account);
    return accounts;
}

void Logger::DropUnusedTokens() const
{
    if (queue.HasLoadedStored())
        UploadTokens::KeepOnly(AccountsInUse());
}

} // namespace zelmo
