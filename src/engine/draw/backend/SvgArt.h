#pragma once

#include "engine/draw/backend/PackedBytes.h"
#include "engine/draw/backend/SpriteArt.h"

#include <pugixml.hpp>

#include <mutex>
#include <optional>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelmo {

/// The elements of a sheet that its sprites refer to, by id, as text: a parsed sheet would take several times
/// the memory of its text, and a sheet stays while any of its sprites is shown.
struct SvgDefinitions {
    std::string sheetName;
    std::unordered_map<std::string, std::string> byId;
};

/// The elements of a parsed sheet by id, while its sprites are read from it. It points into the parsed
/// document, which must outlive it.
class SvgIndex {
public:
    explicit SvgIndex(pugi::xml_node root);

    /// The elements outside a sprite that it refers to, directly or through one another.
    std::vector<pugi::xml_node> Dependencies(pugi::xml_node sprite) const;

private:
    std::unordered_map<std::string_view, pugi::xml_node> elementsById;
};

/// One sprite of a sheet.
class SvgArt final : public SpriteArt {
public:
    /// Copies what the sprite needs of the parsed file, and adds the elements that it refers to to
    /// `definitions`.
    SvgArt(SpriteShape shape, pugi::xml_node node, const SvgIndex& index,
           std::shared_ptr<SvgDefinitions> sheetDefinitions);

    /// Its element is held as text until the one thread that packs sprites has packed it, soon after it was
    /// read: packing on the threads that read the front end's sheets of actors doubled the time to read them.
    static void PackLater(const std::shared_ptr<SvgArt>& art);
    /// On one thread; again, it does nothing.
    void Pack();

private:
    /// What it copies of the parsed file.
    struct Text {
        std::string element;                   ///< the sprite's own element, as text
        std::vector<std::string> dependencies; ///< the ids of the definitions that it needs, in order
    };

    SvgArt(const SpriteShape& shape, Text text, std::shared_ptr<SvgDefinitions> sheetDefinitions);
    static Text CopyText(pugi::xml_node node, const SvgIndex& index, SvgDefinitions& sheetDefinitions);
    /// The same for a sprite read again, from this sheet or any other, only if it would look the same.
    static uint64_t KeyOf(const SpriteShape& shape, const Text& text, const SvgDefinitions& sheetDefinitions);

    std::string ElementText() const;
    void Paint(Bitmap& bitmap) const override;
    /// The sprite with only the definitions that it needs: parsing the whole sheet for each would be slow.
    std::string StandaloneDocument() const;

    std::shared_ptr<const SvgDefinitions> definitions;
    std::vector<std::string> dependencies;
    mutable std::mutex elementMutex;
    std::string element; ///< until it is packed
    std::optional<PackedBytes> packedElement;
};

} // namespace zelmo
