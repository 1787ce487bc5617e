/*
 * Keeps spare droplets switched off beneath the cache's object, whether newly made or handed back.
 * Each is put back at the origin with its template's scale, then waits its turn in a queue.
 */
#include "defence/launcher/water/DropletCache.h"

#include "defence/launcher/water/Droplet.h"

namespace zelmo {

void DropletCache::Grow(int count)
{
    for (; count > 0; --count, ++made)
        addToCache(*Object().AddChild(dropletTemplate).Get<Droplet>());
}

void DropletCache::addToCache(Droplet& droplet)
{
    SceneObject& object = droplet.Object();
    object.SetActive(false).SetParentKeepingLocal(&Object());
    object.SetLocalPosition(Vec3(0)).SetScale(dropletTemplate.Prototype().Scale());
    droplet.Cache = this;
    droplets.emplace_back(droplet);
}

Droplet& DropletCache::getDroplet()
{
    // With 50 made, it makes 50 more; before any exist, it makes one.
    if (droplets.empty())
        Grow(std::max(made, 1));
    Droplet& droplet = *droplets.front();
    droplets.pop_front();
    droplet.Object().SetActive(true);
    droplet.ResetDroplet();
    return droplet;
}

void DropletPool::addDroplet(Droplet& droplet)
{
    droplets.emplace_back(droplet);
}

void DropletPool::removeDroplet(const Droplet& droplet)
{
    EraseOne(droplets, &droplet);
}

} // namespace zelmo
