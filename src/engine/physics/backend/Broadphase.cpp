/*
 * Finds the pairs of objects whose boxes overlap, for Bullet, by sorting the boxes along x and
 * sweeping over them. Moving a box only stores its new bounds; calculateOverlappingPairs then
 * sorts, marks the pairs it finds in the cache and drops those left unmarked. A pair that lasts
 * stays in the cache from step to step. Ray and box queries skip the sorted list and test each
 * proxy's current box.
 */
#include "engine/physics/backend/Broadphase.h"

#include "engine/physics/backend/Solid.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btAabbUtil2.h>

namespace zelmo::physics {
namespace {

/// In the spare value of a pair: the sweep of this step has found it.
constexpr int Marked = 1;

const Solid& SolidOf(const btBroadphaseProxy& proxy)
{
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    // The casts are unchecked, so each object that enters must have its user pointer set to its
    // Solid.
    return *static_cast<const Solid*>(object->getUserPointer());
}

bool MayTouch(const btBroadphaseProxy& first, const btBroadphaseProxy& second)
{
    // The sweep compares x and y only; this box test settles z as well before the solids are
    // asked.
    return TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax) &&
           SolidOf(first).MayTouch(SolidOf(second));
}

} // namespace

btBroadphaseProxy* Broadphase::createProxy(const btVector3& min, const btVector3& max, int, void* object,
                                           int group, int mask, btDispatcher*)
{
    // Bullet keeps the address, so each proxy is allocated on its own and stays put when the
    // vector grows.
    auto& proxy = proxies.emplace_back(std::make_unique<btBroadphaseProxy>(min, max, object, group, mask));
    proxy->m_uniqueId = nextId++;
    return proxy.get();
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher)
{
    // The pairs must go while the proxy still exists, or the cache would be left with dangling
    // pointers.
    pairs.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    std::erase_if(proxies, [proxy](const auto& own) { return own.get() == proxy; });
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max, btDispatcher*)
{
    proxy->m_aabbMin = min;
    proxy->m_aabbMax = max;
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const
{
    min = proxy->m_aabbMin;
    max = proxy->m_aabbMax;
}

void Broadphase::getBroadphaseAabb(btVector3& min, btVector3& max) const
{
    max = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    min = -max;
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher)
{
    SortEntries();
    MarkPairs();
    DropUnmarkedPairs(dispatcher);
}

/// Backwards, because the last pair takes the place of one that is removed.
void Broadphase::DropUnmarkedPairs(btDispatcher* dispatcher)
{
    for (int index = pairs.getNumOverlappingPairs() - 1; index >= 0; --index) {
        btBroadphasePair& pair = pairs.getOverlappingPairArray()[index];
        // Reading the mark also clears it, so a pair has to be found anew in each step to stay.
        if (std::exchange(pair.m_internalTmpValue, 0) != Marked)
            pairs.removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
    }
}

void Broadphase::SortEntries()
{
    entries.clear();
    for (const auto& proxy : proxies) {
        const btVector3& min = proxy->m_aabbMin;
        const btVector3& max = proxy->m_aabbMax;
        // NaN has no place in an order, and sorting with it would be undefined. A box left out
        // here gets no marks, so its pairs are dropped.
        if (!std::isnan(min.x()))
            entries.push_back({{min.x(), max.x(), min.y(), max.y()}, proxy.get()});
    }
    std::ranges::sort(entries, {}, &Entry::left);
}

/// The cache finds the pairs that it has already, and refuses those of two obstacles.
void Broadphase::MarkPairs()
{
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // Left edges ascend, so the first box that starts beyond this one's right edge ends the
        // search. With 0..2, 1..3 and 5..6, the first box is compared with the second and stops at
        // the third.
        for (auto other = entry + 1; other != entries.end() && other->left <= entry->right; ++other) {
            const bool level = std::max(entry->bottom, other->bottom) <= std::min(entry->top, other->top);
            if (!level || !MayTouch(*entry->proxy, *other->proxy))
                continue;
            if (btBroadphasePair* pair = pairs.addOverlappingPair(entry->proxy, other->proxy))
                pair->m_internalTmpValue = Marked;
        }
    }
}

void Broadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                         const btVector3& min, const btVector3& max)
{
    // The box around the whole ray is tested, widened by the bounds of what is cast. A ray from
    // (0, 0, 0) to (4, 4, 0) therefore also reports a box at (4, 0, 0), and the exact test is left
    // to the callback.
    btVector3 lowest = from;
    btVector3 highest = from;
    lowest.setMin(to);
    highest.setMax(to);
    aabbTest(lowest + min, highest + max, callback);
}

void Broadphase::aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback)
{
    // The callback must not create or destroy proxies, as that would invalidate this loop.
    for (const auto& proxy : proxies)
        if (TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax))
            callback.process(proxy.get());
}

} // namespace zelmo::physics
