#pragma once

#include "engine/draw/backend/SpriteArt.h"

#include <pugixml.hpp>

#include <string_view>
#include <unordered_map>

namespace zelmo {

/// The parsed file of a sheet, which its sprites share.
struct SvgFile {
    std::string name;
    pugi::xml_document document;
    std::unordered_map<std::string_view, pugi::xml_node> elementsById;

    /// Fills `elementsById` from the document.
    void Index();
};

/// One sprite of a sheet.
class SvgArt final : public SpriteArt {
public:
    SvgArt(SpriteShape shape, std::shared_ptr<const SvgFile> file, pugi::xml_node element);

private:
    void Paint(Bitmap& bitmap) const override;
    /// The sprite with only the definitions that it needs: parsing the whole sheet for each would be slow.
    std::string StandaloneDocument() const;

    std::shared_ptr<const SvgFile> file;
    pugi::xml_node element;
};

} // namespace zelmo
