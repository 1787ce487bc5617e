#include "engine/draw/backend/SvgArt.h"

#include "engine/draw/backend/Cairo.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <set>
#include <sstream>

namespace zelmo {
namespace {

/// Visits an element and all elements below it.
template <class Visitor>
void ForEachElement(pugi::xml_node element, const Visitor& visit)
{
    visit(element);
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element)
            ForEachElement(child, visit);
    }
}

/// Adds the ids that an attribute names, as `href="#id"` or as `url(#id)`.
void AddReferences(pugi::xml_attribute attribute, std::vector<std::string_view>& ids)
{
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        ids.push_back(value.substr(1));

    for (size_t url = value.find("url("); url != value.npos; url = value.find("url(", url + 1)) {
        const size_t hash = value.find('#', url);
        if (hash != value.npos)
            ids.push_back(value.substr(hash + 1, value.find_first_of(")'\"", hash) - hash - 1));
    }
}

/// The elements outside a sprite that it refers to, directly or through one another.
std::vector<pugi::xml_node> Dependencies(pugi::xml_node sprite, const SvgFile& file)
{
    std::set<std::string_view> included;
    std::vector<std::string_view> wanted;
    const auto scan = [&](pugi::xml_node element) {
        included.insert(element.attribute("id").value());
        for (pugi::xml_attribute attribute : element.attributes())
            AddReferences(attribute, wanted);
    };

    ForEachElement(sprite, scan);
    std::vector<pugi::xml_node> dependencies;
    while (!wanted.empty()) {
        const auto found = file.elementsById.find(wanted.back());
        wanted.pop_back();
        if (found != file.elementsById.end() && !included.contains(found->first)) {
            dependencies.push_back(found->second);
            ForEachElement(found->second, scan);
        }
    }
    return dependencies;
}

} // namespace

void SvgFile::Index()
{
    ForEachElement(document.document_element(), [this](pugi::xml_node element) {
        if (const pugi::xml_attribute id = element.attribute("id"))
            elementsById.emplace(id.value(), element);
    });
}

SvgArt::SvgArt(SpriteShape shape, std::shared_ptr<const SvgFile> file, pugi::xml_node element)
    : SpriteArt(std::move(shape)), file(std::move(file)), element(element)
{
}

std::string SvgArt::StandaloneDocument() const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    root.append_attribute("viewBox") = fmt::format("0 0 {} {}", shape.size.x, shape.size.y).c_str();
    root.append_attribute("preserveAspectRatio") = "none";

    pugi::xml_node sprite = root.append_copy(element);
    sprite.remove_attribute("x");
    sprite.remove_attribute("y");
    // The bitmap's edge clips already, and a clip of the sprite's own would cost an extra layer.
    sprite.remove_attribute("overflow");
    sprite.append_attribute("overflow") = "visible";

    pugi::xml_node definitions = root.append_child("defs");
    for (pugi::xml_node dependency : Dependencies(element, *file))
        definitions.append_copy(dependency);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

void SvgArt::Paint(Bitmap& bitmap) const
{
    const std::string svg = StandaloneDocument();
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (handle) {
        const RsvgRectangle whole{0, 0, static_cast<double>(bitmap.width),
                                  static_cast<double>(bitmap.height)};
        rsvg_handle_render_document(handle.get(), ContextOn(bitmap).get(), &whole, &error);
    }
    if (error) {
        Log::Error("Sprite \"{}\" of sheet \"{}\" cannot be drawn: {}", shape.name, file->name,
                   error->message);
        g_error_free(error);
    }
}

} // namespace zelmo
