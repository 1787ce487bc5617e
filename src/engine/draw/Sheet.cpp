#include "engine/draw/Sheet.h"

#include "engine/draw/backend/SheetReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <set>

namespace zelmo {

const Sprite& Clip::FrameAt(float time) const
{
    const auto frame = static_cast<size_t>(std::max(time, 0.0F) * fps);
    return frames[std::min(frame, frames.size() - 1)];
}

namespace {

struct Entry {
    std::once_flag read;
    std::shared_ptr<const Sheet> sheet;
    std::atomic<bool> isRead = false; ///< `sheet` is set, and no thread writes it any more
    uint64_t lastLoaded = 0;          ///< the release pass before which it was last loaded
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Entry>, std::less<>> entries;
    uint64_t passes = 0;
};

Registry& Sheets()
{
    static Registry registry;
    return registry;
}

/// A scene's sheets are loaded before it opens, often while the scene before is on the screen, and a sheet
/// may be loaded ahead of the first sprite that shows from it: one that was loaded this few passes ago stays.
constexpr uint64_t PassesKept = 2;

void Release(uint64_t loadedBefore)
{
    Registry& registry = Sheets();
    const std::scoped_lock lock(registry.mutex);
    std::erase_if(registry.entries, [&](const auto& named) {
        const Entry& entry = *named.second;
        return entry.isRead.load(std::memory_order_acquire) && entry.lastLoaded < loadedBefore &&
               entry.sheet.use_count() == 1 && entry.sheet->IsUnused();
    });
    ++registry.passes;
}

} // namespace

const Sheet& Sheet::Load(std::string_view name)
{
    return *Share(name);
}

std::shared_ptr<const Sheet> Sheet::Share(std::string_view name)
{
    Registry& registry = Sheets();
    std::unique_lock lock(registry.mutex);
    auto& [key, slot] = *registry.entries.try_emplace(std::string(name)).first;
    if (!slot)
        slot = std::make_shared<Entry>();
    const std::shared_ptr<Entry> entry = slot;
    entry->lastLoaded = registry.passes;
    // Reading one sheet in the background must not hold up the main thread's look-ups of others.
    lock.unlock();
    std::call_once(entry->read, [&] {
        entry->sheet = std::make_shared<const Sheet>(Read(key));
        entry->isRead.store(true, std::memory_order_release);
    });
    return entry->sheet;
}

void Sheet::ReleaseUnused()
{
    const uint64_t passes = Sheets().passes;
    Release(passes >= PassesKept ? passes - PassesKept + 1 : 0);
}

void Sheet::ReleaseAllUnused()
{
    Release(std::numeric_limits<uint64_t>::max());
}

bool Sheet::IsUnused() const
{
    std::map<const SpriteArt*, long> holdersInside;
    for (const auto& [spriteName, sprite] : sprites)
        ++holdersInside[sprite.Art()];
    for (const Clip& clip : clips) {
        for (const Sprite& frame : clip.frames)
            ++holdersInside[frame.Art()];
    }
    // A sound sheet that nothing holds a sprite of.
    return isSound && std::ranges::none_of(sprites, [&](const auto& named) {
               return named.second.Sharers() > holdersInside[named.second.Art()];
           });
}

Sheet Sheet::Read(const std::string& name)
{
    const std::string path = "art/" + name + ".svg";
    const std::optional<std::string> svg = Resources::Read(path);
    if (!svg) {
        Log::Error("Sheet \"{}\" is missing: cannot read the resource {}", name, path);
        return Sheet(name);
    }
    return Parse(name, *svg);
}

Sheet Sheet::Parse(std::string name, std::string_view svg)
{
    Sheet sheet(name);
    if (const std::string fault = SheetReader(sheet).Read(svg); !fault.empty()) {
        Log::Error("Sheet \"{}\" is broken: {}", name, fault);
        return Sheet(std::move(name));
    }
    sheet.isSound = true;
    return sheet;
}

Sprite Sheet::Find(std::string_view sprite) const
{
    if (const auto found = sprites.find(sprite); found != sprites.end())
        return found->second;
    ReportMissing("sprite", sprite);
    return {};
}

bool Sheet::HasClip(std::string_view clip) const
{
    return std::ranges::find(clips, clip, &Clip::name) != clips.end();
}

const Clip* Sheet::FindClip(std::string_view clip) const
{
    if (const auto found = std::ranges::find(clips, clip, &Clip::name); found != clips.end())
        return &*found;
    ReportMissing("clip", clip);
    return nullptr;
}

void Sheet::ReportMissing(std::string_view kind, std::string_view missing) const
{
    static std::mutex mutex;
    static std::set<std::string> reported;

    const std::string message = fmt::format("Sheet \"{}\" has no {} \"{}\"", name, kind, missing);
    const std::scoped_lock lock(mutex);
    if (isSound && reported.insert(message).second)
        Log::Error("{}", message);
}

} // namespace zelmo
