/*
 * Opens a Drenchford scene on the simulated phone, by name or built from a changed level file, and
 * gives tests a player, a hand and short ways to read the level, the save data and what is on
 * screen.
 */
#pragma once

#include "core/save/GameDataManager.h"
#include "core/services/GameInfo.h"
#include "defence/level/LevelController.h"
#include "defence/level/scenes/LevelBuilder.h"
#include "support/app/AppPhone.h"
#include "support/players/DefencePlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zelmo {

/// Drenchford on a phone, with a player at hand.
class DefenceGame : public AppPhone {
public:
    DefencePlayer player{*this};
    LauncherHand hand{*this};

    explicit DefenceGame(std::string scene, std::uint64_t seed = 1)
        : AppPhone(AppOptions{.scene = std::move(scene), .seed = seed})
    {
        frameSeconds = FrameSeconds;
    }

    /// A level of the campaign with changes of the test's own.
    DefenceGame(const std::string& levelName, const std::function<void(drenchford::LevelFile&)>& change)
        : AppPhone(
              [=](Scene& scene) {
                  // The lambda holds copies of the name and the change, so it stays valid after
                  // the constructor's arguments are gone. Each build starts from a freshly loaded
                  // file.
                  drenchford::LevelFile file = drenchford::LevelFile::Load(levelName).value();
                  change(file);
                  drenchford::BuildLevel(scene, file);
              },
              GameInfo::GAME_DF)
    {
        frameSeconds = FrameSeconds;
    }

    // Looked up on each call, as a restart brings a new controller; a level must be open.
    static LevelController& Level() { return *LevelController::Find(); }
    GameData& Saved() { return Service<GameDataManager>().Data(); }
    std::string Words(std::string_view path) const { return Get<TextRenderer>(path).text; }
    std::string SpriteOf(std::string_view path) const { return Get<SpriteRenderer>(path).sprite.Name(); }

    [[nodiscard]] bool UntilLevelIs(StateName state, Duration limit = 10s)
    {
        // False means that the limit ran out first.
        return Until([&] { return Level().IsInState(state); }, limit);
    }

    /// Taps a button and waits for whatever slides out.
    void Open(std::string_view button)
    {
        player.Tap(button);
        // A fixed wait, so the caller must check the result.
        Run(0.7s);
    }

private:
    static constexpr double FrameSeconds = 0.04;
};

} // namespace zelmo
