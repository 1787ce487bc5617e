#include "core/save/GameDataManager.h"

#include "core/save/SaveFile.h"
#include "core/services/Lookup.h"
#include "core/text/Localizer.h"
#include "engine/net/Crypto.h"
#include "engine/platform/Alert.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Files.h"

#include <cctype>

namespace zelmo {
namespace {

/// The id comes from the server, and must not be able to lead out of the data folder. One that would make a
/// name too long for the file system is named by its hash, which begins with a "~" that no encoded id has.
/// The name must leave room for the ending of the file that is written beside an unopenable one.
std::string AsFileNamePart(std::string_view userId, std::string_view baseName)
{
    std::string encoded;
    for (const unsigned char byte : userId) {
        if ((byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_')
            encoded += static_cast<char>(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    if (encoded.size() + baseName.size() + GameDataManager::ApartEnding.size() > Files::LongestName)
        return "~" + Crypto::ToHex(Crypto::Sha256(userId));
    return encoded;
}

} // namespace

void GameDataManager::OnStart()
{
    Log::Info("starting gamedatamanager");
    Initialize();
}

void GameDataManager::OnQuit()
{
    saveGame();
}

GameData& GameDataManager::Data()
{
    Initialize();
    return data;
}

void GameDataManager::Initialize()
{
    if (std::exchange(initialized, true))
        return;
    data = {};
    if (!filename.empty())
        LoadRecord();
}

void GameDataManager::LoadRecord()
{
    FileContent content = Files::Read(SaveFileName());
    if (!content && !content.missing) {
        KeepApart(content.error);
        // What an earlier run kept apart goes on.
        content = Files::Read(FileToWrite());
        if (!content && !content.missing)
            return;
    }
    const auto file = content ? SaveFile::Parse(content.bytes) : std::nullopt;
    if (!file) {
        if (content)
            Log::Warning("UNABLE TO LOAD GAME. DELETING SAVED FILE");
        saveGame();
        return;
    }
    data = file->data;
    if (!file->password.empty())
        GameData::setLoggedInUserPassword(file->password);
    if (!file->token.empty())
        GameData::setLoggedInUserJwtToken(file->token);
    // A switch to a user's file drops this record unsaved, and would leave the secrets here for good.
    if (!file->password.empty() || !file->token.empty())
        saveGame();
}

/// A file that cannot be read for any reason but its content may hold the player's progress: a wrong owner, a
/// failing card. The record of this run goes beside it until the file can be read again.
void GameDataManager::KeepApart(const std::string& why)
{
    Log::Error("The saved game was not loaded: {}", why);
    keptApart = true;
    if (!std::exchange(toldUnopened, true))
        Start(TellUnopened());
}

/// The texts are read with the first scene.
Routine GameDataManager::TellUnopened()
{
    co_await NextFrame();
    ShowAlert(Localizer::LocalizeText("Saved_progress_not_opened_title"),
              Localizer::LocalizeText("Saved_progress_not_opened"));
}

std::string GameDataManager::FileToWrite() const
{
    return keptApart ? SaveFileName() + std::string(ApartEnding) : SaveFileName();
}

void GameDataManager::saveGame()
{
    OnSave();
    if (filename.empty())
        return;
    if (const FileResult result = Files::Replace(FileToWrite(), SaveFile::Format(Data())); !result)
        Log::Error("The game was not saved: {}", result.error);
}

void GameDataManager::saveBatches(std::function<std::string()> queueText,
                                  std::function<void(bool written)> whenDone) const
{
    if (!filename.empty())
        BackgroundWriter::Write(batchFileName, std::move(queueText), std::move(whenDone));
}

FileContent GameDataManager::loadBatches() const
{
    FileContent content = filename.empty() ? FileContent{.missing = true} : Files::Read(batchFileName);
    if (!content && !content.missing)
        Log::Error("The saved batches were not loaded: {}", content.error);
    else if (content)
        Log::Info("batch file exists");
    return content;
}

void GameDataManager::deleteBatches() const
{
    Log::Warning("{} is broken and is deleted.", batchFileName);
    Files::Remove(batchFileName);
}

void GameDataManager::SwitchToUser(const std::string& userId)
{
    Log::Info("getUser called - reinitializing Save File");
    if (userId.empty())
        return;
    Reinitialize(AsFileNamePart(userId, filename));
    Log::Info("This needs to have happened BEFORE loggedinbegin");
}

void GameDataManager::SwitchToDefault()
{
    Log::Info("logged out = resetting filename on logout");
    Reinitialize("");
}

void GameDataManager::ForgetUser()
{
    SwitchToDefault();
    GameData::setLoggedInUserPassword("");
    GameData::setLoggedInUserJwtToken("");
}

void GameDataManager::Reinitialize(std::string newPrefix)
{
    userPrefix = std::move(newPrefix);
    initialized = false;
    keptApart = false;
    Initialize();
}

} // namespace zelmo
