#pragma once

#include "engine/draw/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

/// A flip-book of sprites. It has at least one frame.
struct Clip {
    std::string name;
    std::vector<Sprite> frames;
    float fps = 12;
    bool loop = false;

    /// Seconds for one pass.
    float Duration() const { return static_cast<float>(frames.size()) / fps; }
    /// The frame shown `time` seconds into a pass; the last one from then on.
    const Sprite& FrameAt(float time) const;
};

/// The sprites and clips of one SVG file (see docs/content.md). Loading only indexes the file: a sprite is
/// rasterised when it is first drawn.
class Sheet {
public:
    /// The sheet "area/name", read once and kept until `ReleaseUnused` finds nothing using it. A missing or
    /// broken one is logged once, is empty and is kept. Any thread may call this, which is how a background
    /// scene load gets its sheets ready.
    static const Sheet& Load(std::string_view name);
    /// The same, kept for as long as the pointer is.
    static std::shared_ptr<const Sheet> Share(std::string_view name);
    /// Lets go of the sheets that were not loaded lately and whose sprites and clips only they themselves
    /// hold, so that their parsed files are freed; such a sheet is read again when it is next loaded. One
    /// that another thread is still reading stays. For the main thread, while no reference that `Load`
    /// returned is still in use.
    static void ReleaseUnused();
    /// The same, also for the sheets loaded lately.
    static void ReleaseAllUnused();
    /// Whether it is sound and nothing outside it holds one of its sprites.
    bool IsUnused() const;
    /// A sheet from SVG text. A broken one is logged and is empty.
    static Sheet Parse(std::string name, std::string_view svg);

    const std::string& Name() const { return name; }

    bool Has(std::string_view sprite) const { return sprites.contains(sprite); }
    /// A missing sprite is logged once and comes back empty.
    Sprite Find(std::string_view sprite) const;
    /// In the order of the file.
    const std::vector<std::string>& SpriteNames() const { return spriteNames; }

    bool HasClip(std::string_view clip) const;
    /// A missing clip is logged once and comes back null.
    const Clip* FindClip(std::string_view clip) const;
    /// In the order of the file.
    const std::vector<Clip>& Clips() const { return clips; }

private:
    friend class SheetReader;

    explicit Sheet(std::string name) : name(std::move(name)) {}

    static Sheet Read(const std::string& name);
    void ReportMissing(std::string_view kind, std::string_view missing) const;

    std::string name;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<std::string> spriteNames;
    std::vector<Clip> clips;
    bool isSound = false; ///< what a missing or broken sheet lacks is not reported on top of that
};

} // namespace zelmo
