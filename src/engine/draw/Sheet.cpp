#include "engine/draw/Sheet.h"

#include "engine/draw/backend/SheetReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace zelmo {

const Sprite& Clip::FrameAt(float time) const
{
    const auto frame = static_cast<size_t>(std::max(time, 0.0F) * fps);
    return frames[std::min(frame, frames.size() - 1)];
}

const Sheet& Sheet::Load(std::string_view name)
{
    struct Entry {
        std::once_flag read;
        Sheet sheet{""};
    };
    static std::mutex mutex;
    static std::map<std::string, Entry, std::less<>> entries;

    std::unique_lock lock(mutex);
    auto& [key, entry] = *entries.try_emplace(std::string(name)).first;
    // Reading one sheet in the background must not hold up the main thread's look-ups of others.
    lock.unlock();
    std::call_once(entry.read, [&] { entry.sheet = Read(key); });
    return entry.sheet;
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
