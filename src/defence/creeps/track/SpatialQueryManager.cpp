/*
 * Files track objects under the track they stand on and finds those with an edge in a given
 * stretch of it. A query takes the list of one track, applies the filter, and then compares edges
 * expressed as alphas. The edges are computed from position and bounds and cached on the object
 * itself, so queries in the same frame share them.
 */
#include "defence/creeps/track/SpatialQueryManager.h"

#include "defence/creeps/objects/TrackObject.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace zelmo {

Filter::Filter(const TrackObject& reference, PassFunction passFunction)
    : referenceTrackObject(reference), passFunction(passFunction)
{
}

bool Filter::Passes(const TrackObject& candidate) const
{
    // A default filter has neither function nor reference, so the function must be tested before
    // the reference is used.
    return !passFunction || passFunction(*referenceTrackObject, candidate);
}

// Works on a copy: the caller's list stays as it is, and the order is kept.
std::vector<TrackObject*> Filter::checkList(const std::vector<TrackObject*>& trackObjects) const
{
    auto passed = trackObjects;
    std::erase_if(passed, [this](const TrackObject* candidate) { return !Passes(*candidate); });
    return passed;
}

SpatialQueryManager* SpatialQueryManager::Find()
{
    return Scene::Find<SpatialQueryManager>("StaticGlobals");
}

void SpatialQueryManager::registerTrackObject(TrackObject& trackObject)
{
    const SceneObject* track = trackObject.GetTrackDataObject();
    if (!track) {
        Log::Warning("SpatialQueryManager: registering TrackObject {} without a defined trackDataObject",
                     trackObject.Object().name);
        return;
    }
    // Registering again moves the object to its current track. Without this step it would be
    // listed twice, or on two tracks at once.
    unregisterTrackObject(&trackObject);
    trackToObjectDictionary[track].emplace_back(trackObject);
}

void SpatialQueryManager::unregisterTrackObject(TrackObject* trackObject)
{
    if (!trackObject) {
        Log::Warning("SpatialQueryManager:unregisterTrackObject: TrackObject is null.");
        return;
    }
    // Every list is searched, because the object's track may have changed or gone since it registered.
    std::size_t removed = 0;
    for (auto& [track, objects] : trackToObjectDictionary)
        removed += std::erase(objects, trackObject);
    // Done after the loop, since erasing a map entry inside it would invalidate the iterator in
    // use.
    std::erase_if(trackToObjectDictionary, [](const auto& entry) { return entry.second.empty(); });

    // An object that has a track but was not registered passes silently.
    if (removed == 0 && !trackObject->GetTrackDataObject())
        Log::Warning("SpatialQueryManager: Unregister TrackObject {} has no trackPointsObject",
                     trackObject->Object().name);
}

SpatialQueryResult SpatialQueryManager::findObjectsInTrackRegion(const SceneObject* trackDataObject,
                                                                 float startAlpha, float endAlpha,
                                                                 const Filter& queryFilter) const
{
    SpatialQueryResult result;
    // A track with no registered objects, or a null one, gives an empty result.
    const auto registered = trackToObjectDictionary.find(trackDataObject);
    if (registered == trackToObjectDictionary.end())
        return result;

    for (TrackObject* candidate : registered->second) {
        if (!queryFilter.Passes(*candidate))
            continue;
        const float key = checkTrackCollision(*candidate, startAlpha, endAlpha);
        if (!std::isnan(key))
            result.objects.push_back({key, candidate});
    }
    // Objects with equal keys stay in the order in which they registered.
    std::ranges::stable_sort(result.objects, {}, &SpatialQueryResult::Entry::key);
    return result;
}

SpatialQueryResult SpatialQueryManager::FindOverlapping(TrackObject& trackObject,
                                                        const Filter& queryFilter) const
{
    // If the object is registered, its own edges lie exactly on the limits, so only the filter can
    // keep it out of the result.
    return findObjectsInTrackRegion(trackObject.GetTrackDataObject(), getTrackObjectEdge(trackObject, true),
                                    getTrackObjectEdge(trackObject, false), queryFilter);
}

float SpatialQueryManager::checkTrackCollision(TrackObject& trackObject, double startAlpha, double endAlpha)
{
    // The two names refer to the parameters themselves, which live until the function returns. The
    // swap also covers tracks that run from right to left, where the left edge has the higher
    // alpha.
    const auto [low, high] = std::minmax(startAlpha, endAlpha);
    // For an object from 0.3 to 0.5, the region 0.2 to 0.6 gives 0.3 and the region 0.4 to 0.6
    // gives 0.5. The region 0.35 to 0.45 gives NaN.
    for (const bool minEdge : {true, false}) {
        const float edge = getTrackObjectEdge(trackObject, minEdge);
        if (edge >= low && edge <= high)
            return edge;
    }
    return NAN;
}

float SpatialQueryManager::getTrackObjectEdge(TrackObject& trackObject, bool minEdge)
{
    // A cached edge is returned whatever the position is by now, so it has to be cleared when the
    // object moves or changes track.
    auto& cached = minEdge ? trackObject.minEdge : trackObject.maxEdge;
    if (cached)
        return *cached;

    const SceneObject* track = trackObject.GetTrackDataObject();
    const auto* data = track ? track->Get<SegmentedTrackData>() : nullptr;
    if (!data) {
        Log::Warning("{} is null for object: {} in SpatialQueryManager::getTrackObjectEdge",
                     track ? "SegmentedTrackData" : "TrackDataObject", trackObject.Object().name);
        // Not cached, so the next call looks for the track data again.
        return 0;
    }
    const float x = trackObject.Object().Position().x;
    const float extent = trackObject.GetBounds().Width() / 2;
    // At x 10 with a width of 4, the edges are looked up at 8 and 12. Where the track does not
    // reach such an x, the left edge counts as alpha 0 and the right one as 1.
    cached = minEdge ? data->AlphaAtX(x - extent, 0) : data->AlphaAtX(x + extent, 1);
    return *cached;
}

void SpatialQueryManager::reportBumps(const std::vector<TrackObject*>& trackObjects)
{
    const auto boxOf = [](const TrackObject& object) {
        return Rect::Around(object.Object().Position(), object.GetBounds().Size());
    };
    // Visits every pair in both orders, so each of two overlapping objects hears of the other.
    // OnBump must not change this list, because both loops are still running over it.
    for (TrackObject* first : trackObjects)
        for (TrackObject* second : trackObjects)
            if (first && second && first != second && boxOf(*first).Overlaps(boxOf(*second)))
                first->OnBump(*second);
}

} // namespace zelmo
