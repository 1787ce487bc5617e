#pragma once

#include "core/save/GameData.h"
#include "core/services/GameInfo.h"
#include "server/UserAuthenticator.h"

#include <array>

namespace zelmo {

/// What the front end knows of one game, so that its screens can treat the three alike.
struct ShellGame {
    int number;            ///< for `GameInfo::switchGame`
    const char* gameName;  ///< towards the server
    const char* code;      ///< in most object names and text keys
    const char* panelCode; ///< in those of the games status
    const char* soundCode;
    const char* storeKey;

    bool GameInfo::*completed;
    bool GameInfo::*skipped;
    bool GameInfo::*required;
    bool GameData::*savedCompleted;
    bool UserAuthenticator::*eligible;
    bool CampaignInfo::*requiredByCampaign;

    std::string TitleKey() const { return std::string(code) + "_Title"; }
    std::string DescriptionKey() const { return std::string(code) + "_Description"; }
};

inline constexpr ShellGame MazeGame{GameInfo::GAME_PX,
                                    GameInfo::GameNamePX,
                                    "PX",
                                    "PX",
                                    "px",
                                    "zelmo-px",
                                    &GameInfo::CompletedGamePX,
                                    &GameInfo::SkipGamePX,
                                    &GameInfo::RequirePX,
                                    &GameData::completedGamePX,
                                    &UserAuthenticator::AppEligiblePX,
                                    &CampaignInfo::pxRequired};

inline constexpr ShellGame RestaurantGame{GameInfo::GAME_TY,
                                          GameInfo::GameNameTY,
                                          "TY",
                                          "ZB",
                                          "ty",
                                          "zelmo-ty",
                                          &GameInfo::CompletedGameTY,
                                          &GameInfo::SkipGameTY,
                                          &GameInfo::RequireTY,
                                          &GameData::completedGameTY,
                                          &UserAuthenticator::AppEligibleTY,
                                          &CampaignInfo::tyRequired};

inline constexpr ShellGame DefenceGame{GameInfo::GAME_DF,
                                       GameInfo::GameNameDF,
                                       "DF",
                                       "DF",
                                       "df",
                                       "zelmo-df",
                                       &GameInfo::CompletedGameDF,
                                       &GameInfo::SkipGameDF,
                                       &GameInfo::RequireDF,
                                       &GameData::completedGameDF,
                                       &UserAuthenticator::AppEligibleDF,
                                       &CampaignInfo::dfRequired};

inline constexpr std::array ShellGames{MazeGame, RestaurantGame, DefenceGame};

inline bool AllGamesCompleted(const GameInfo& info)
{
    return std::ranges::all_of(ShellGames, [&](const ShellGame& game) { return info.*game.completed; });
}

/// A game has been completed in this run, or the device is known to have played one (or could not ask).
inline bool HasPlayedAnyGame(const GameInfo& info, const UserAuthenticator& account)
{
    return std::ranges::any_of(
        ShellGames, [&](const ShellGame& game) { return info.*game.completed || !(account.*game.eligible); });
}

} // namespace zelmo
