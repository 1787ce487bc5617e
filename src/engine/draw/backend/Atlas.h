#pragma once

#include "engine/draw/backend/AtlasPage.h"
#include "engine/draw/backend/PackedRaster.h"

#include <deque>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zelmo {

/// Keeps artworks rasterised in a few large textures, at the scales at which they are shown. When they take
/// too much memory, the pages of least use are dropped; what is still needed is then rasterised again. It
/// holds what the scene on the screen draws: from the end of a new scene's first frame on, what the scene
/// drew is gathered onto as few pages as hold it, a page a frame, and the rest is dropped; later in the
/// scene, once the atlas has made a quarter as many shared pages again, so is what has not been drawn for a
/// few seconds. An image that it returns is valid until the frame ends.
class Atlas {
public:
    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    /// Waits for what its threads are still rasterising.
    ~Atlas();

    /// In a patient frame every image is as sharp as it should be. Otherwise one whose scale has changed is
    /// shown at its old scale while another thread makes the new one, so that zooming does not stutter.
    /// `seconds` is the frame's real time, which tells how long ago an image was last drawn.
    void BeginFrame(bool patient, double seconds);
    void EndFrame();
    /// The next frame is the first of a new scene.
    void SceneChanged() { sceneChanged = true; }

    /// Until `EndRehearsal`, an artwork that would be rasterised is started on one of a few threads if it has
    /// work for them, and an empty image is returned. At the end, all are placed before the frame draws
    /// anything.
    void BeginRehearsal();
    void EndRehearsal();

    /// An image that looks sharp at `scale` screen pixels to one of the artwork's.
    const AtlasImage& Near(const Artwork& artwork, float scale) { return Near(artwork, Vec2(scale)); }
    /// The same along each axis, for an artwork stretched out of its shape. One that does not stretch is
    /// rasterised for the larger of the two.
    const AtlasImage& Near(const Artwork& artwork, Vec2 scale);
    /// Rasterises the artwork at what `Near` would make for `scale`, on one of the threads, queued after the
    /// rasters that frames wait for, and keeps the raster packed: a later scene that shows it then only
    /// unpacks and places it. Once a scene for each artwork and scale.
    void Foresee(const Artwork& artwork, Vec2 scale);
    /// An image whose pixels match the screen's one to one.
    const AtlasImage& Exact(const Artwork& artwork, float scale);
    /// Rasterises the artwork at what `Exact` would make for `scale`, on one of the threads, queued after the
    /// rasters that frames wait for, and places the image once it is made: when it shows later in the scene,
    /// it is there. Once a scene for each artwork and scale. One without work for the threads is placed now.
    void ForeseeExact(const Artwork& artwork, float scale);

    /// Makes the next page that will be needed, if there is room for it. At the end of a frame, only one that
    /// placed no image, made no page and waits for no raster: making one costs the software driver 3 to 7 ms,
    /// which a scene change could not spare.
    void MakeSparePage();

    /// The bytes of its pages, without the spare one.
    size_t Bytes() const;
    /// Counts the frames drawn.
    uint64_t Frame() const { return frame; }

private:
    struct Job {
        uint64_t key;
        Vec2 scale;
        std::future<Raster> raster;
    };

    /// The scales at which `Near` looks for an image of the artwork and makes one.
    struct Scales {
        Vec2 shown;
        Vec2 least; ///< the smallest that looks sharp
        Vec2 step;  ///< the one at which a new image is rasterised
    };
    static Scales ScalesFor(const Artwork& artwork, Vec2 scale);
    /// The image with the fewest pixels whose scale lies between the two along each axis.
    AtlasImage* Smallest(uint64_t key, Vec2 leastScale, Vec2 mostScale);
    void RasteriseLater(const Artwork& artwork, Vec2 scale);
    /// Makes an image at `scale` from the raster kept of it, or on the threads in a rehearsal, or here.
    const AtlasImage& Make(const Artwork& artwork, Vec2 scale, const std::function<Raster()>& rasteriseHere);
    /// Has a raster made and kept at `scale`, unless the scene did so already or an image between the two
    /// scales is there.
    void KeepAhead(const Artwork& artwork, Vec2 scale, Vec2 leastScale, Vec2 mostScale);
    /// The image that `Exact` looks for.
    AtlasImage* ExactImage(uint64_t key, Vec2 scale);
    /// The raster of a foreseen image at that scale, if it is made; one still being made is let go of.
    std::optional<Raster> TakeForeseenRaster(uint64_t key, Vec2 scale);
    /// Packs a large raster on a rasteriser's thread and keeps it, as a later scene may show it again at the
    /// same scale.
    void KeepLargeRaster(uint64_t key, Vec2 scale, Raster raster);
    /// Keeps what `pack` makes on a rasteriser's thread, queued after every raster that is awaited.
    void KeepPackedLater(uint64_t key, Vec2 scale, std::function<std::shared_ptr<const PackedRaster>()> pack);
    std::shared_ptr<const PackedRaster> FindKeptRaster(uint64_t key, Vec2 scale);
    void LimitKeptRasters();
    /// A raster that one of a few threads will make, in the order asked for, after those awaited if it is
    /// not.
    std::future<Raster> OnRasteriser(std::function<Raster()> work, bool awaited = true);
    /// A raster that a few threads unpack at once.
    std::future<Raster> OnUnpackers(std::shared_ptr<const PackedRaster> packed);
    /// Hands tasks to the rasterisers' threads. Those that nobody waits for, such as packing a raster to
    /// keep, come after all others.
    void Queue(std::vector<std::function<void()>> tasks, bool awaited = true);
    /// Does what waits, on one of a few threads, until nothing does.
    void RasteriseWaiting();
    /// Starts making a raster for the end of the rehearsal, unless that is under way.
    const AtlasImage& Note(uint64_t key, Vec2 scale, const std::function<std::future<Raster>()>& start);
    AtlasImage& Store(uint64_t key, Vec2 scale, Raster raster);
    AtlasImage Place(const Raster& raster);
    /// A shared page, the spare one if there is one.
    AtlasPage& NewPage();
    bool HasRoomForSpare() const;
    const AtlasImage& Use(AtlasImage& image);
    void Drop(std::list<AtlasPage>::iterator page);
    /// A page of its own for an image made while the frame is drawn: writing into a page that the frame has
    /// drawn from already would wait for all that drawing to be done.
    AtlasImage Stage(const Raster& raster);
    /// Moves the images staged in the frame before onto shared pages.
    void SettleStaged();
    /// Moves the images drawn since `firstFrame` onto as few pages as hold them, and lets go of the rest,
    /// over this frame and the next few.
    void KeepDrawnSince(uint64_t firstFrame);
    /// Moves on with the gathering that `KeepDrawnSince` began.
    void MoveOffLeavingPages();
    /// The bytes that the atlas may hold before it gathers again, from what it holds now that a gathering has
    /// ended and the images staged in its last frame have settled.
    size_t SceneBudget() const;
    std::vector<std::pair<uint64_t, AtlasImage>> KeptOn(const AtlasPage& page) const;
    size_t BytesKeptOn(const AtlasPage& page) const;
    /// Moves what `page` kept onto pages that stay, and lets go of it.
    void MoveOffPage(std::vector<std::pair<uint64_t, AtlasImage>>& kept, std::list<AtlasPage>::iterator page);
    AtlasImage Move(const AtlasImage& image, const TextureCopier& fromItsPage);

    std::list<AtlasPage> pages;
    std::list<AtlasPage> spare; ///< one blank shared page at most, made ahead or let go of
    uint64_t lastBusyFrame = 0; ///< the last that placed an image or made a page
    /// What was foreseen in this scene: the key and the scale along each axis.
    std::set<std::tuple<uint64_t, float, float>> foreseen;
    std::unordered_multimap<uint64_t, AtlasImage> images;
    std::list<Job> jobs;
    std::list<Job> foreseenJobs; ///< for `Exact`, placed once made
    std::vector<Job> noted;
    /// Artworks to rasterise, and rasters to pack and unpack, wait for at most a few threads, which share the
    /// cores and the allocator's arenas with the main thread.
    std::mutex waitingMutex;
    std::deque<std::function<void()>> waiting;
    std::deque<std::function<void()>> waitingUnawaited;
    int rasterisers = 0;
    int busyRasterisers = 0; ///< of those, the ones doing a task
    std::vector<std::future<void>> threads;
    struct KeptRaster {
        uint64_t key;
        Vec2 scale;
        std::shared_future<std::shared_ptr<const PackedRaster>> packed;
    };
    std::list<KeptRaster> keptRasters; ///< the most recent first
    bool rehearsing = false;
    uint64_t frame = 0;
    bool patient = false;
    bool sceneChanged = false;
    bool drawing = false; ///< between `BeginFrame` and `EndFrame`
    bool drawingBeforeRehearsal = false;
    std::vector<const AtlasPage*> staged;
    uint64_t sceneFirstFrame = 0;
    uint64_t keptSince = 0; ///< what leaving pages keep was drawn since this frame
    std::deque<std::pair<double, uint64_t>> recentFrames; ///< the seconds and numbers of the latest frames
    uint64_t recentSince = 0;                             ///< the first frame of the last few seconds
    size_t sceneBudget = 0;                               ///< bytes
    bool budgetDue = false; ///< a gathering has ended, and the next frame sets the budget
};

} // namespace zelmo
