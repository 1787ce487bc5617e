#include "engine/draw/backend/Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>

namespace zelmo {
namespace {

constexpr int PageSide = 1024;
constexpr size_t PageBytes = size_t{PageSide} * PageSide * sizeof(uint32_t);
constexpr int LargestSharedSide = 1000; ///< larger images get a page of their own
constexpr float LargestImageSide = 4000;
constexpr size_t MemoryBudget = 160 << 20;
/// Within a scene the atlas may make a quarter as many shared pages again as it held when it last gathered,
/// one at least, and grow to no less than this. The bytes count, so a page of its own spends the budget too.
/// Budgets end half a page short of a whole page, so that the small pages of the images that a frame has just
/// made do not decide whether the atlas gathers.
constexpr size_t LeastSceneBudget = 8 * PageBytes - PageBytes / 2;
/// Once the scene's budget is spent, what was not drawn for this long is let go of: a level shows new art as
/// it goes on, and what it showed a while ago mostly does not come back.
constexpr double RecentSeconds = 3;
/// A spare page is kept only while the atlas holds no more than this: in the front end's scenes, far below
/// the peak of the games' levels, where the atlas holds two or three times as much.
constexpr size_t SpareWithin = 16 << 20;
constexpr size_t MaxJobs = 2;
constexpr int MostRasterisers = 4;
/// Rasters with this many pixels or more are kept packed after their images have gone, up to a total of
/// packed bytes: the backdrops of the front end, which take long to rasterise and show in one scene after
/// another, even when a game came between.
constexpr size_t LargeRaster = 256 * 1024;
constexpr size_t KeptBytes = 2 << 20;

constexpr float SmallestScale = 1.0F / 16;
constexpr float UnnoticedMagnification = 1.12F;
constexpr float UnnoticedReduction = 2.05F;
constexpr float SameScale = 1.001F;

float Limited(const Artwork& artwork, float scale)
{
    const Vec2 size = artwork.Size();
    return std::min(scale, LargestImageSide / std::max({size.x, size.y, 1.0F}));
}

/// Scales come in steps, so that a growing sprite is not rasterised in every frame: 1/2, 0.7, 1, 1.4, 2. A
/// reduced sprite gets no more than 1.4 times the pixels that it shows along each side.
Vec2 NextStep(Vec2 scale)
{
    constexpr float StepsPerDoubling = 2;
    return glm::exp2(glm::ceil(glm::log2(scale) * StepsPerDoubling) / StepsPerDoubling);
}

/// Along each axis.
bool IsBetween(Vec2 scale, Vec2 least, Vec2 most)
{
    return glm::all(glm::greaterThanEqual(scale, least)) && glm::all(glm::lessThanEqual(scale, most));
}

/// Bitmap pixels to one of the artwork's.
float Area(Vec2 scale)
{
    return scale.x * scale.y;
}

bool IsShared(const AtlasPage& page)
{
    return page.Pixels().width == PageSide && page.Pixels().height == PageSide;
}

bool HasPageOfItsOwn(const AtlasImage& image)
{
    return std::max(image.blockSize.x, image.blockSize.y) > LargestSharedSide + 2 * AtlasPage::Padding;
}

/// Whether a job or a kept raster is of that artwork at that scale.
auto IsOf(uint64_t key, Vec2 scale)
{
    return [key, scale](const auto& each) { return each.key == key && each.scale == scale; };
}

/// Keeps the promise with what `make` makes or with its failure, so that whoever waits learns of it and the
/// thread goes on.
template <class Value, class Make>
void Keep(std::promise<Value>& promise, const Make& make)
{
    try {
        promise.set_value(make());
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
}

template <class Result>
bool IsReady(const Result& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// A kept raster that a few threads unpack at once, a band each.
class Unpacking {
public:
    explicit Unpacking(std::shared_ptr<const PackedRaster> packed)
        : packed(std::move(packed)), raster(this->packed->Blank())
    {
    }

    std::future<Raster> Unpacked() { return done.get_future(); }

    /// The band unpacked last hands the raster over.
    void Unpack(int band)
    {
        packed->UnpackBand(raster.bitmap, band);
        if (bandsLeft.fetch_sub(1) == 1)
            done.set_value(std::move(raster));
    }

private:
    const std::shared_ptr<const PackedRaster> packed;
    Raster raster;
    std::atomic<int> bandsLeft = PackedRaster::Bands;
    std::promise<Raster> done;
};

} // namespace

Atlas::~Atlas()
{
    for (std::future<void>& thread : threads)
        thread.wait();
}

void Atlas::BeginFrame(bool patientFrame, double seconds)
{
    ++frame;
    patient = patientFrame;
    recentFrames.emplace_back(seconds, frame);
    while (recentFrames.front().first < seconds - RecentSeconds)
        recentFrames.pop_front();
    recentSince = recentFrames.front().second;
    if (std::exchange(sceneChanged, false)) {
        sceneFirstFrame = frame;
        foreseen.clear();
        foreseenJobs.clear();
    }
    SettleStaged();
    if (std::exchange(budgetDue, false))
        sceneBudget = SceneBudget();
    LimitKeptRasters();
    jobs.remove_if([this](Job& job) {
        const bool ready = IsReady(job.raster);
        if (ready)
            Store(job.key, job.scale, job.raster.get());
        return ready;
    });
    foreseenJobs.remove_if([this](Job& job) {
        if (!IsReady(job.raster))
            return false;
        // The scene may have drawn it in the meantime. It counts as drawn, as it will be soon.
        if (!ExactImage(job.key, job.scale))
            Use(Store(job.key, job.scale, job.raster.get()));
        return true;
    });
    drawing = true;
}

void Atlas::EndFrame()
{
    const auto usefulness = [](const AtlasPage& page) {
        return std::pair(page.lastFrame,
                         static_cast<double>(page.bytesInUse) / static_cast<double>(page.Bytes()));
    };
    // A page that is at least this full of what is on the screen would only be made again at once.
    constexpr double WellUsed = 0.2;

    drawing = false;

    if (frame == sceneFirstFrame)
        KeepDrawnSince(frame);
    else if (std::ranges::any_of(pages, &AtlasPage::leaving))
        MoveOffLeavingPages();
    else if (Bytes() > sceneBudget)
        KeepDrawnSince(recentSince);

    while (Bytes() > MemoryBudget) {
        const auto page = std::ranges::min_element(pages, {}, usefulness);
        if (usefulness(*page) >= std::pair(frame, WellUsed))
            break;
        Drop(page);
    }

    if (!HasRoomForSpare())
        spare.clear();
    else if (lastBusyFrame != frame && frame != sceneFirstFrame && jobs.empty() && foreseenJobs.empty() &&
             std::ranges::none_of(pages, &AtlasPage::leaving))
        MakeSparePage();
}

void Atlas::MakeSparePage()
{
    if (spare.empty() && HasRoomForSpare())
        spare.emplace_back(PageSide, PageSide);
}

bool Atlas::HasRoomForSpare() const
{
    return Bytes() <= SpareWithin;
}

Atlas::Scales Atlas::ScalesFor(const Artwork& artwork, Vec2 scale)
{
    if (!artwork.Stretches())
        scale = Vec2(std::max(scale.x, scale.y));
    const Vec2 largest(Limited(artwork, artwork.LargestScale()));
    const Vec2 shown = glm::min(glm::max(Vec2(SmallestScale), scale), largest);
    const Vec2 least = shown / UnnoticedMagnification;
    return {shown, least, glm::min(NextStep(least * SameScale), largest)};
}

const AtlasImage& Atlas::Near(const Artwork& artwork, Vec2 scale)
{
    const auto [shown, least, step] = ScalesFor(artwork, scale);
    if (AtlasImage* image = Smallest(artwork.Key(), least, shown * UnnoticedReduction))
        return Use(*image);

    AtlasImage* standIn =
        Smallest(artwork.Key(), shown / UnnoticedReduction, Vec2(std::numeric_limits<float>::max()));
    if (artwork.MayStandIn() && standIn && !patient) {
        RasteriseLater(artwork, step);
        return Use(*standIn);
    }
    return Make(artwork, step, [&] { return artwork.RasteriseStretched(step); });
}

void Atlas::Foresee(const Artwork& artwork, Vec2 scale)
{
    const auto [shown, least, step] = ScalesFor(artwork, scale);
    KeepAhead(artwork, step, least, shown * UnnoticedReduction);
}

const AtlasImage& Atlas::Exact(const Artwork& artwork, float scale)
{
    const Vec2 limited(Limited(artwork, scale));
    const uint64_t key = artwork.Key();
    if (AtlasImage* image = ExactImage(key, limited))
        return Use(*image);
    if (std::optional<Raster> foreseenRaster = TakeForeseenRaster(key, limited))
        return Use(Store(key, limited, std::move(*foreseenRaster)));
    return Make(artwork, limited, [&] { return artwork.Rasterise(limited.x); });
}

void Atlas::ForeseeExact(const Artwork& artwork, float scale)
{
    if (!artwork.HasThreadWork()) {
        Exact(artwork, scale);
        return;
    }
    const Vec2 limited(Limited(artwork, scale));
    const uint64_t key = artwork.Key();
    if (AtlasImage* image = ExactImage(key, limited)) {
        Use(*image);
        return;
    }
    if (!foreseen.emplace(key, limited.x, limited.y).second ||
        std::ranges::any_of(keptRasters, IsOf(key, limited)))
        return;
    foreseenJobs.push_back({key, limited, OnRasteriser(artwork.ThreadWork(limited), false)});
}

AtlasImage* Atlas::ExactImage(uint64_t key, Vec2 scale)
{
    return Smallest(key, scale / SameScale, scale * SameScale);
}

std::optional<Raster> Atlas::TakeForeseenRaster(uint64_t key, Vec2 scale)
{
    const auto job = std::ranges::find_if(foreseenJobs, [&](const Job& each) {
        return each.key == key && IsBetween(each.scale, scale / SameScale, scale * SameScale);
    });
    if (job == foreseenJobs.end())
        return std::nullopt;
    // One still being made is not waited for: it waits behind what other frames need.
    std::optional<Raster> raster;
    if (IsReady(job->raster))
        raster = job->raster.get();
    foreseenJobs.erase(job);
    return raster;
}

const AtlasImage& Atlas::Make(const Artwork& artwork, Vec2 scale,
                              const std::function<Raster()>& rasteriseHere)
{
    const uint64_t key = artwork.Key();
    if (std::shared_ptr<const PackedRaster> kept = FindKeptRaster(key, scale)) {
        if (rehearsing)
            return Note(key, scale, [&] { return OnUnpackers(std::move(kept)); });
        return Use(Store(key, scale, kept->Unpack()));
    }
    if (artwork.HasThreadWork() && rehearsing)
        return Note(key, scale, [&] { return OnRasteriser(artwork.ThreadWork(scale)); });
    return Use(Store(key, scale, rasteriseHere()));
}

void Atlas::KeepAhead(const Artwork& artwork, Vec2 scale, Vec2 leastScale, Vec2 mostScale)
{
    const uint64_t key = artwork.Key();
    // Once a scene: a kept raster that is let go of again is not made again and again.
    if (!artwork.HasThreadWork() || !foreseen.emplace(key, scale.x, scale.y).second ||
        Smallest(key, leastScale, mostScale) || std::ranges::any_of(keptRasters, IsOf(key, scale)))
        return;
    KeepPackedLater(key, scale, [work = artwork.ThreadWork(scale)] {
        return std::make_shared<const PackedRaster>(work());
    });
}

size_t Atlas::Bytes() const
{
    size_t bytes = 0;
    for (const AtlasPage& page : pages)
        bytes += page.Bytes();
    return bytes;
}

AtlasImage* Atlas::Smallest(uint64_t key, Vec2 leastScale, Vec2 mostScale)
{
    AtlasImage* best = nullptr;
    for (auto [entry, end] = images.equal_range(key); entry != end; ++entry) {
        AtlasImage& image = entry->second;
        if (IsBetween(image.scale, leastScale, mostScale) && (!best || Area(image.scale) < Area(best->scale)))
            best = &image;
    }
    return best;
}

void Atlas::RasteriseLater(const Artwork& artwork, Vec2 scale)
{
    const uint64_t key = artwork.Key();
    if (jobs.size() >= MaxJobs || std::ranges::find(jobs, key, &Job::key) != jobs.end())
        return;
    jobs.push_back({key, scale, OnRasteriser(artwork.ThreadWork(scale))});
}

AtlasImage& Atlas::Store(uint64_t key, Vec2 scale, Raster raster)
{
    lastBusyFrame = frame;
    AtlasImage& image = images.emplace(key, drawing ? Stage(raster) : Place(raster))->second;
    image.scale = scale;
    KeepLargeRaster(key, scale, std::move(raster));
    return image;
}

AtlasImage Atlas::Place(const Raster& raster)
{
    const Bitmap& bitmap = raster.bitmap;
    if (std::max(bitmap.width, bitmap.height) > LargestSharedSide) {
        const int frameWidth = 2 * AtlasPage::Padding;
        return *pages.emplace_back(bitmap.width + frameWidth, bitmap.height + frameWidth).Add(raster);
    }

    for (AtlasPage& page : pages) {
        if (page.leaving)
            continue;
        if (const auto image = page.Add(raster))
            return *image;
    }
    return *NewPage().Add(raster);
}

AtlasPage& Atlas::NewPage()
{
    lastBusyFrame = frame;
    if (spare.empty())
        return pages.emplace_back(PageSide, PageSide);
    pages.splice(pages.end(), spare);
    return pages.back();
}

const AtlasImage& Atlas::Use(AtlasImage& image)
{
    AtlasPage& page = *image.page;
    if (std::exchange(page.lastFrame, frame) != frame)
        page.bytesInUse = 0;
    if (std::exchange(image.lastFrame, frame) != frame)
        page.bytesInUse += image.bytes;
    return image;
}

AtlasImage Atlas::Stage(const Raster& raster)
{
    const int frameWidth = 2 * AtlasPage::Padding;
    AtlasPage& page = pages.emplace_back(raster.bitmap.width + frameWidth, raster.bitmap.height + frameWidth);
    staged.push_back(&page);
    return *page.Add(raster);
}

void Atlas::SettleStaged()
{
    if (staged.empty())
        return;
    const auto isStaged = [this](const AtlasPage& page) { return std::ranges::count(staged, &page) > 0; };
    for (auto& [key, image] : images) {
        if (isStaged(*image.page) && !HasPageOfItsOwn(image))
            image = Move(image, TextureCopier(image.page->Pixels()));
    }
    std::erase_if(pages, [&](const AtlasPage& page) {
        return isStaged(page) &&
               std::ranges::none_of(images, [&](const auto& entry) { return entry.second.page == &page; });
    });
    staged.clear();
}

void Atlas::BeginRehearsal()
{
    rehearsing = true;
    drawingBeforeRehearsal = std::exchange(drawing, false);
}

void Atlas::EndRehearsal()
{
    for (Job& job : noted)
        Store(job.key, job.scale, job.raster.get());
    noted.clear();
    rehearsing = false;
    drawing = drawingBeforeRehearsal;
}

void Atlas::KeepLargeRaster(uint64_t key, Vec2 scale, Raster raster)
{
    if (raster.bitmap.pixels.size() < LargeRaster || std::ranges::any_of(keptRasters, IsOf(key, scale)))
        return;
    auto unpacked = std::make_shared<const Raster>(std::move(raster));
    KeepPackedLater(key, scale, [unpacked] { return std::make_shared<const PackedRaster>(*unpacked); });
}

void Atlas::KeepPackedLater(uint64_t key, Vec2 scale,
                            std::function<std::shared_ptr<const PackedRaster>()> pack)
{
    auto packed = std::make_shared<std::promise<std::shared_ptr<const PackedRaster>>>();
    keptRasters.push_front({key, scale, packed->get_future().share()});
    // Packing must not hold up the rasters of the scene's first frames: `Splash`'s first frame waited for it.
    Queue({[packed, pack = std::move(pack)] { Keep(*packed, pack); }}, false);
    LimitKeptRasters();
}

std::shared_ptr<const PackedRaster> Atlas::FindKeptRaster(uint64_t key, Vec2 scale)
{
    // One still being packed is not waited for: rasterising it again is as quick.
    const auto found = std::ranges::find_if(keptRasters, IsOf(key, scale));
    if (found == keptRasters.end() || !IsReady(found->packed))
        return nullptr;
    keptRasters.splice(keptRasters.begin(), keptRasters, found);
    return keptRasters.front().packed.get();
}

/// Those still being packed do not count yet, but go once those kept later fill the bytes.
void Atlas::LimitKeptRasters()
{
    size_t total = 0;
    std::erase_if(keptRasters, [&](const KeptRaster& each) {
        if (IsReady(each.packed))
            total += each.packed.get()->Bytes();
        return total > KeptBytes;
    });
}

const AtlasImage& Atlas::Note(uint64_t key, Vec2 scale, const std::function<std::future<Raster>()>& start)
{
    static const AtlasImage Nothing;
    const auto same = IsOf(key, scale);
    if (!std::ranges::any_of(noted, same))
        noted.push_back({key, scale, start()});
    return Nothing;
}

std::future<Raster> Atlas::OnRasteriser(std::function<Raster()> work, bool awaited)
{
    auto done = std::make_shared<std::promise<Raster>>();
    Queue({[work = std::move(work), done] { Keep(*done, work); }}, awaited);
    return done->get_future();
}

std::future<Raster> Atlas::OnUnpackers(std::shared_ptr<const PackedRaster> packed)
{
    auto unpacking = std::make_shared<Unpacking>(std::move(packed));
    std::vector<std::function<void()>> bands;
    for (int band = 0; band < PackedRaster::Bands; ++band)
        bands.emplace_back([unpacking, band] { unpacking->Unpack(band); });
    Queue(std::move(bands));
    return unpacking->Unpacked();
}

void Atlas::Queue(std::vector<std::function<void()>> tasks, bool awaited)
{
    std::erase_if(threads, [](const std::future<void>& thread) { return IsReady(thread); });
    const std::scoped_lock lock(waitingMutex);
    std::ranges::move(tasks, std::back_inserter(awaited ? waiting : waitingUnawaited));
    // A thread that is busy, packing a kept raster say, takes no task until it is done: `Splash`'s first
    // frame waited 9 ms for a raster of 1 ms behind the packing of its backdrop.
    const auto tasksWaiting = static_cast<int>(waiting.size() + waitingUnawaited.size());
    while (rasterisers < std::min(MostRasterisers, busyRasterisers + tasksWaiting)) {
        threads.push_back(std::async(std::launch::async, [this] { RasteriseWaiting(); }));
        ++rasterisers;
    }
}

void Atlas::RasteriseWaiting()
{
    std::unique_lock lock(waitingMutex);
    for (;;) {
        std::deque<std::function<void()>>& next = waiting.empty() ? waitingUnawaited : waiting;
        if (next.empty()) {
            --rasterisers;
            return;
        }
        std::function<void()> task = std::move(next.front());
        next.pop_front();
        ++busyRasterisers;
        lock.unlock();
        task();
        // What the task holds, a whole raster say, is freed before the lock is taken again, which the main
        // thread waits for to queue more.
        task = nullptr;
        lock.lock();
        --busyRasterisers;
    }
}

void Atlas::Drop(std::list<AtlasPage>::iterator page)
{
    std::erase_if(images, [&](const auto& entry) { return entry.second.page == &*page; });
    std::erase(staged, &*page);
    // A shared page that goes is as good as a new one, and costs nothing to make.
    if (IsShared(*page) && spare.empty() && Bytes() - page->Bytes() <= SpareWithin) {
        page->Clear();
        spare.splice(spare.end(), pages, page);
    } else {
        pages.erase(page);
    }
}

void Atlas::KeepDrawnSince(uint64_t firstFrame)
{
    keptSince = firstFrame;
    for (AtlasPage& page : pages)
        page.leaving = true;
    MoveOffLeavingPages();
}

void Atlas::MoveOffLeavingPages()
{
    // A page with nothing to keep goes at once, and one that keeps all it holds stays: moving it would only
    // copy it, and the copy would wait for the frame's drawing. Both are settled before anything moves, so
    // that what moves fills the room of the pages that stay, such as the new page whose making set the
    // gathering off, before a page is made for it.
    for (auto page = pages.begin(); page != pages.end();) {
        const auto next = std::next(page);
        if (page->leaving) {
            const size_t kept = KeptOn(*page).size();
            const auto isOnPage = [&](const auto& entry) { return entry.second.page == &*page; };
            if (kept == 0)
                Drop(page);
            else if (std::cmp_equal(kept, std::ranges::count_if(images, isOnPage)))
                page->leaving = false;
        }
        page = next;
    }
    // The driver frees a page that was copied from only once the frame is over, so a frame moves the images
    // off one page only: the atlas then holds no more than that page twice, and the peak of the longest level
    // was 3 to 9 MB lower than with two. The page that keeps least goes first: it most often fits in the room
    // left, and each page that goes leaves more room for those after it, so that a new page is made, if at
    // all, once the atlas has shrunk.
    auto leaving = pages | std::views::filter(&AtlasPage::leaving);
    const auto lightest =
        std::ranges::min_element(leaving, {}, [this](const AtlasPage& page) { return BytesKeptOn(page); });
    if (lightest != leaving.end()) {
        std::vector<std::pair<uint64_t, AtlasImage>> kept = KeptOn(*lightest);
        MoveOffPage(kept, lightest.base());
    }
    // The budget is set once the images of this frame have left their staged pages.
    if (std::ranges::none_of(pages, &AtlasPage::leaving))
        budgetDue = true;
}

size_t Atlas::SceneBudget() const
{
    const auto sharedPages = static_cast<size_t>(std::ranges::count_if(pages, IsShared));
    const size_t newPages = std::max<size_t>(1, (sharedPages + 2) / 4); // a quarter, to the nearest
    return std::max(LeastSceneBudget, Bytes() + newPages * PageBytes - PageBytes / 2);
}

size_t Atlas::BytesKeptOn(const AtlasPage& page) const
{
    size_t bytes = 0;
    for (const auto& [key, image] : KeptOn(page))
        bytes += image.bytes;
    return bytes;
}

std::vector<std::pair<uint64_t, AtlasImage>> Atlas::KeptOn(const AtlasPage& page) const
{
    std::vector<std::pair<uint64_t, AtlasImage>> kept;
    for (const auto& [key, image] : images) {
        if (image.page == &page && image.lastFrame >= keptSince)
            kept.emplace_back(key, image);
    }
    return kept;
}

void Atlas::MoveOffPage(std::vector<std::pair<uint64_t, AtlasImage>>& kept,
                        std::list<AtlasPage>::iterator page)
{
    // Shelves are filled best from the tallest image down.
    std::ranges::sort(kept, std::greater{}, [](const auto& entry) { return entry.second.blockSize.y; });
    std::vector<std::pair<uint64_t, AtlasImage>> moved;
    if (!kept.empty()) {
        const TextureCopier copier(page->Pixels());
        for (const auto& [key, image] : kept)
            moved.emplace_back(key, Move(image, copier));
    }
    Drop(page);
    images.insert(moved.begin(), moved.end());
}

AtlasImage Atlas::Move(const AtlasImage& image, const TextureCopier& fromItsPage)
{
    AtlasImage moved = [&] {
        for (AtlasPage& page : pages) {
            if (page.leaving)
                continue;
            if (const auto copy = page.AddCopy(image, fromItsPage))
                return *copy;
        }
        return *NewPage().AddCopy(image, fromItsPage);
    }();
    AtlasPage& page = *moved.page;
    page.lastFrame = std::max(page.lastFrame, image.lastFrame);
    if (image.lastFrame == frame)
        page.bytesInUse += image.bytes;
    return moved;
}

} // namespace zelmo
