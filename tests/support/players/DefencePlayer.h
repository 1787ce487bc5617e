#pragma once

#include "core/state/StateName.h"
#include "engine/scene/Random.h"
#include "support/players/LauncherHand.h"

#include <functional>

namespace zelmo {

class AppPhone;

/// Plays Drenchford by touching the screen alone.
class DefencePlayer {
public:
    double hesitation = 0;  ///< seconds ahead of each throw
    float scatter = 0;      ///< world units by which a throw may fall short or go too far
    bool lobs = false;      ///< throws in high arcs, not flat ones
    bool laysPools = false; ///< lays pools for the creeps that come into view

    explicit DefencePlayer(AppPhone& phone);

    /// Taps through the intro of the open level, and says whether play began.
    [[nodiscard]] bool WatchIntro();
    /// Throws until the condition holds or play ends.
    void PlayUntil(const std::function<bool()>& done);
    /// Plays the open level until its level-complete screen shows, and says whether it was won.
    [[nodiscard]] bool PlayLevel();
    /// Plays from the open level until the game is left. False as soon as a level is not won.
    [[nodiscard]] bool PlayGame();

    /// Taps a sprite button where its own camera shows it.
    void Tap(std::string_view path);

private:
    void Throw();
    bool LevelIsIn(StateName state) const;

    AppPhone& phone;
    LauncherHand hand;
    RandomStream chance{1};
};

} // namespace zelmo
