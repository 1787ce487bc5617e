#pragma once

#include "engine/physics/backend/SweepSpan.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <memory>
#include <vector>

namespace zelmo::physics {

/// Tells Bullet which `Solid`s may touch, by sweeping over them from left to right. Bullet's own tree is slow
/// when everything moves, and in a splash most of the pairs that it keeps are not touching.
class Broadphase final : public btBroadphaseInterface {
public:
    btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int shapeType, void* object,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const override;
    void getBroadphaseAabb(btVector3& min, btVector3& max) const override;

    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs; }

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& min, const btVector3& max) override;
    void aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) override;
    void printStats() override {}

private:
    /// What the sweep needs of a proxy, packed close.
    struct Entry : SweepSpan {
        btBroadphaseProxy* proxy;
    };

    void SortEntries();
    void MarkPairs();
    void DropUnmarkedPairs(btDispatcher* dispatcher);

    std::vector<std::unique_ptr<btBroadphaseProxy>> proxies;
    std::vector<Entry> entries; ///< by their left ends
    btHashedOverlappingPairCache pairs;
    int nextId = 0;
};

} // namespace zelmo::physics
