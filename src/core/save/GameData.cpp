/*
 * Finds and replaces level records by name, and passes two credentials through to the keyring,
 * outside the fields of the record.
 */
#include "core/save/GameData.h"

#include "engine/platform/Keyring.h"

namespace zelmo {
namespace {

constexpr const char* PasswordEntry = "loggedInUserPassword";
constexpr const char* TokenEntry = "loggedInUserJwtToken";

void StoreSecret(const char* entry, std::string secret)
{
    // A removed entry reads back as an empty text, since the getters turn a missing entry into
    // one.
    if (secret.empty())
        Keyring::Remove(entry);
    else
        Keyring::Set(entry, std::move(secret));
}

} // namespace

LevelData GameData::getLevelData(const std::string& levelName) const
{
    const auto stored = std::ranges::find(levels, levelName, &LevelData::name);
    return stored == levels.end() ? LevelData{.name = levelName} : *stored;
}

void GameData::updateLevelData(const LevelData& levelData)
{
    // The whole record is replaced, so a better score or time in the old one is not kept. Only an
    // unknown name is appended, which avoids a second record of the same name.
    const auto stored = std::ranges::find(levels, levelData.name, &LevelData::name);
    if (stored == levels.end())
        levels.push_back(levelData);
    else
        *stored = levelData;
}

std::string GameData::loggedInUserPassword()
{
    return Keyring::Get(PasswordEntry).value_or("");
}

void GameData::setLoggedInUserPassword(std::string password)
{
    StoreSecret(PasswordEntry, std::move(password));
}

std::string GameData::loggedInUserJwtToken()
{
    return Keyring::Get(TokenEntry).value_or("");
}

void GameData::setLoggedInUserJwtToken(std::string token)
{
    StoreSecret(TokenEntry, std::move(token));
}

} // namespace zelmo
