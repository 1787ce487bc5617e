#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace zelmo {

class TrackObject;

/// Narrows a query to the objects that pass a test against a reference object.
class Filter {
public:
    using PassFunction = bool (*)(const TrackObject& reference, const TrackObject& candidate);

    /// Lets everything pass.
    Filter() = default;
    Filter(const TrackObject& reference, PassFunction passFunction);

    bool Passes(const TrackObject& candidate) const;
    std::vector<TrackObject*> checkList(const std::vector<TrackObject*>& trackObjects) const;

private:
    Ref<const TrackObject> referenceTrackObject;
    PassFunction passFunction = nullptr;
};

struct SpatialQueryResult {
    struct Entry {
        float key; ///< the alpha of the object's edge that lies in the region
        TrackObject* object;
    };

    std::vector<Entry> objects; ///< by ascending key; good for the current frame
};

/// Knows which objects stand on which track. It lives on the service object.
class SpatialQueryManager final : public Component {
public:
    /// The one on the service object, or null.
    static SpatialQueryManager* Find();

    void registerTrackObject(TrackObject& trackObject);
    /// Harmless for an object that is not registered.
    void unregisterTrackObject(TrackObject* trackObject);

    /// The objects with an edge between the two alphas, which may come in either order. An object that
    /// covers the whole span has no edge in it and is not found.
    SpatialQueryResult findObjectsInTrackRegion(const SceneObject* trackDataObject, float startAlpha,
                                                float endAlpha, const Filter& queryFilter = {}) const;
    /// The same over the span that an object covers on its own track.
    SpatialQueryResult FindOverlapping(TrackObject& trackObject, const Filter& queryFilter) const;

    /// The first of the object's edges that lies between the alphas, or NaN.
    static float checkTrackCollision(TrackObject& trackObject, double startAlpha, double endAlpha);
    /// The alpha of the object's left (`minEdge`) or right edge.
    static float getTrackObjectEdge(TrackObject& trackObject, bool minEdge);
    /// Tells each object of every other one that it overlaps.
    static void reportBumps(const std::vector<TrackObject*>& trackObjects);

private:
    std::map<const SceneObject*, std::vector<Ref<TrackObject>>> trackToObjectDictionary;
};

} // namespace zelmo
