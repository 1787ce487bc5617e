/*
 * Sweeps over colliders in order of their left ends and reports overlaps that involve a trigger.
 * `Find` merges two sorted lists, the triggers and the solids, and tests an entry only against
 * those still ahead. Boxes and layers sift the candidates first; exact shapes, owners and ignored
 * pairs are checked on what is left.
 */
#include "engine/physics/backend/OverlapFinder.h"

namespace zelmo::physics {
namespace {

/// Whether a fast collider went right through one that no body carries, within this step.
bool PassedThrough(const Presence& mover, const Presence& other)
{
    if (other.mover)
        return false;
    const float length = glm::length(mover.travel);
    const float radius = mover.shape.InnerRadius();
    // The length test goes first and also keeps a travel of 0 from being divided by. A start
    // inside the other is no passage.
    return length > std::max(radius, 0.0F) &&
           other.shape.Cast(
               {mover.shape.centre - mover.travel, mover.travel / length, length, radius, false});
}

bool Overlap(const Presence& first, const Presence& second)
{
    return first.shape.Overlaps(second.shape) || PassedThrough(first, second) || PassedThrough(second, first);
}

} // namespace

/// Each pair is tested from the one that starts further left.
void OverlapFinder::Find(const std::vector<std::unique_ptr<Presence>>& colliders, Meetings& meetings)
{
    Collect(colliders);
    std::span<const Entry> triggersAhead = triggers;
    std::span<const Entry> solidsAhead = solids;
    // Once no trigger is ahead, only pairs of solids remain, and those are not wanted.
    while (!triggersAhead.empty()) {
        const bool solidIsNext =
            !solidsAhead.empty() && solidsAhead.front().left < triggersAhead.front().left;
        auto& ahead = solidIsNext ? solidsAhead : triggersAhead;
        const Entry& entry = ahead.front();
        ahead = ahead.subspan(1);

        TestAgainst(entry, triggersAhead, meetings);
        if (!solidIsNext)
            TestAgainst(entry, solidsAhead, meetings);
    }
}

void OverlapFinder::Collect(const std::vector<std::unique_ptr<Presence>>& colliders)
{
    triggers.clear();
    solids.clear();
    for (const auto& collider : colliders) {
        const WorldBox box = Trailed(collider->bounds, collider->travel);
        auto& entries = collider->isTrigger ? triggers : solids;
        // A NaN would break the ordering that the sort relies on.
        if (!std::isnan(box.min.x))
            entries.push_back({{box.min.x, box.max.x, box.min.y, box.max.y},
                               collider->layerBit,
                               collider->layersMet,
                               collider.get()});
    }
    std::ranges::sort(triggers, {}, &Entry::left);
    std::ranges::sort(solids, {}, &Entry::left);
    candidates.resize(colliders.size());
}

void OverlapFinder::TestAgainst(const Entry& entry, std::span<const Entry> further, Meetings& meetings)
{
    // Without branches, because the outcome is as good as random and this loop runs the most.
    std::size_t count = 0;
    for (const Entry& other : further) {
        if (other.left > entry.right)
            break;
        // Each candidate is written, but kept only if the count moves on. With no, yes, no for A,
        // B, C, B overwrites A, and C stays beyond the count of 1.
        candidates[count] = other.collider;
        count += (other.bottom <= entry.top) & (entry.bottom <= other.top) &
                 ((entry.layersMet & other.layerBit) != 0);
    }

    for (Presence* other : std::span(candidates).first(count))
        if (Overlap(*entry.collider, *other) && entry.collider->MayMeet(*other))
            meetings.AddOverlap(*entry.collider, *other);
}

} // namespace zelmo::physics
