/*
 * Parses an SVG sheet and fills a Sheet from it, with faults passed up as text that Read completes
 * with the name of the sprite or clip. Sprites are read before clips, because a clip's frames are
 * looked up among the sprites already added. The parsed document lives only as long as Read, so
 * each SvgArt copies what it needs, and the sprites share one set of definitions. The first fault
 * ends the reading and leaves in the sheet what was added before it.
 */
#include "engine/draw/backend/SheetReader.h"

#include <fmt/format.h>

#include <sstream>

namespace zelmo {
namespace {

/// Reads an optional attribute that lists one number for each of `numbers`.
template <class... Floats>
bool ReadNumbers(pugi::xml_attribute attribute, Floats&... numbers)
{
    // A missing attribute is no fault and leaves the numbers at their defaults, such as 100 pixels
    // per unit or a pivot in the middle.
    if (!attribute)
        return true;
    std::istringstream list(attribute.value());
    return static_cast<bool>((list >> ... >> numbers));
}

} // namespace

std::string SheetReader::Read(std::string_view svg)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size());
    if (!parsed)
        return fmt::format("{} at byte {}", parsed.description(), parsed.offset);
    const pugi::xml_node root = document.child("svg");
    if (!root)
        return "it is not SVG";
    if (!ReadNumbers(root.attribute("data-units"), pixelsPerUnit) || pixelsPerUnit <= 0)
        return "data-units is not a positive number";

    definitions->sheetName = sheet.name;
    const SvgIndex index(root);
    for (pugi::xml_node sprite : root.children("svg")) {
        if (const std::string fault = ReadSprite(sprite, index); !fault.empty())
            return fmt::format("sprite \"{}\" {}", sprite.attribute("id").value(), fault);
    }
    for (pugi::xml_node clip : root.child("metadata").children("clip")) {
        if (const std::string fault = ReadClip(clip); !fault.empty())
            return fmt::format("clip \"{}\" {}", clip.attribute("name").value(), fault);
    }
    return {};
}

std::string SheetReader::ReadSprite(pugi::xml_node element, const SvgIndex& index)
{
    SpriteShape shape{.name = element.attribute("id").value(),
                      .size = {element.attribute("width").as_float(), element.attribute("height").as_float()},
                      .pixelsPerUnit = pixelsPerUnit};
    auto& [left, top, right, bottom] = shape.borders;
    if (shape.name.empty() || sheet.Has(shape.name))
        return "needs an id of its own";
    // A missing width or height reads as 0 and ends here. Written this way round, the test also
    // turns down a NaN.
    if (!(shape.size.x > 0 && shape.size.y > 0))
        return "needs a width and a height";
    if (!ReadNumbers(element.attribute("data-pivot"), shape.pivot.x, shape.pivot.y))
        return "needs two numbers in data-pivot";
    if (!ReadNumbers(element.attribute("data-slice"), left, top, right, bottom))
        return "needs four numbers in data-slice";

    // Nothing is added to the sheet before all checks have passed, so a faulty sprite leaves no
    // trace in it.
    sheet.spriteNames.push_back(shape.name);
    auto art = std::make_shared<SvgArt>(shape, element, index, definitions);
    // The packer gets only a weak pointer, so the sprite made next is what keeps the art alive.
    SvgArt::PackLater(art);
    sheet.sprites.emplace(shape.name, Sprite(std::move(art)));
    return {};
}

std::string SheetReader::ReadClip(pugi::xml_node element)
{
    Clip clip{
        .name = element.attribute("name").value(), .frames = {}, .loop = element.attribute("loop").as_bool()};
    if (clip.name.empty() || sheet.HasClip(clip.name))
        return "needs a name of its own";
    if (!ReadNumbers(element.attribute("fps"), clip.fps) || clip.fps <= 0)
        return "needs a positive fps";

    // Names are split at white space and kept in order, so "a b a" gives three frames, and a name
    // may come more than once.
    std::istringstream frames(element.attribute("frames").value());
    for (std::string frame; frames >> frame;) {
        if (!sheet.Has(frame))
            return fmt::format("shows the unknown sprite \"{}\"", frame);
        clip.frames.push_back(sheet.Find(frame));
    }
    if (clip.frames.empty())
        return "has no frames";

    sheet.clips.push_back(std::move(clip));
    return {};
}

} // namespace zelmo
