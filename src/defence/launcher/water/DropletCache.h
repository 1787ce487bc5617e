#pragma once

#include "engine/scene/Template.h"

#include <deque>

namespace zelmo {

class Droplet;

/// The droplets that are not in play, so that a spray builds none. It is on the level's "LevelGlobals".
class DropletCache final : public Component {
public:
    Template dropletTemplate;
    int startingCacheSize = 50;

    void addToCache(Droplet& droplet);
    /// The one that has waited longest, switched on. An empty cache first doubles its capacity.
    Droplet& getDroplet();
    /// How many it has made.
    int currentCacheSize() const { return made; }

private:
    void OnStart() override { Grow(startingCacheSize - made); }

    void Grow(int count);

    std::deque<Ref<Droplet>> droplets;
    int made = 0;
};

/// A plain list of droplets.
class DropletPool final : public Component {
public:
    std::vector<Ref<Droplet>> droplets;

    void addDroplet(Droplet& droplet);
    void removeDroplet(const Droplet& droplet);
};

} // namespace zelmo
