#pragma once

#include "engine/draw/Sheet.h"
#include "engine/draw/backend/SvgArt.h"

namespace zelmo {

/// Fills a sheet with the sprites and clips of an SVG file.
class SheetReader {
public:
    explicit SheetReader(Sheet& sheet) : sheet(sheet) {}

    /// Returns what is wrong with the file, or nothing.
    std::string Read(std::string_view svg);

private:
    std::string ReadSprite(pugi::xml_node element, const SvgIndex& index);
    std::string ReadClip(pugi::xml_node element);

    Sheet& sheet;
    std::shared_ptr<SvgDefinitions> definitions = std::make_shared<SvgDefinitions>();
    float pixelsPerUnit = 100;
};

} // namespace zelmo
