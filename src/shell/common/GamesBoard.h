#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class GameInfo;

/// The games status, on the object that holds "Panel_Status" and a "Panel_Game_" for each game: a lock or a
/// diamond for each, and the panels of those that remain.
class GamesBoard final : public Component {
public:
    bool followsCampaign = false; ///< also leaves out the games that a job lets the player skip

    void Refresh(const GameInfo& info) const;
};

} // namespace zelmo
