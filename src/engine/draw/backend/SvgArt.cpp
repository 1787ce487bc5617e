/*
 * Turns one sprite of a parsed sheet into text that can be drawn on its own, and draws it with
 * librsvg. While the sheet is parsed, SvgIndex finds the definitions a sprite refers to, and
 * CopyText copies them into the set that the sheet's sprites share. The sprite's own element is
 * then compressed by a single background thread, while other threads may already be painting it,
 * so elementMutex guards the change from plain to packed text. Paint builds a small document from
 * these texts each time it is called.
 */
#include "engine/draw/backend/SvgArt.h"

#include "engine/draw/backend/Cairo.h"
#include "engine/draw/backend/Fingerprint.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <bit>
#include <deque>
#include <future>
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

    // In "url(#a)" the hash is at 4 and the bracket at 6, so one character is taken. Quotes end an
    // id too, as in url('#a'). With no end mark, substr stops at the end of the value.
    for (size_t url = value.find("url("); url != value.npos; url = value.find("url(", url + 1)) {
        const size_t hash = value.find('#', url);
        if (hash != value.npos)
            ids.push_back(value.substr(hash + 1, value.find_first_of(")'\"", hash) - hash - 1));
    }
}

/// An element as text, the way a document of it would be written.
std::string TextOf(pugi::xml_node element)
{
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// The sprite's element as it stands in a document of its own.
std::string StandaloneElement(pugi::xml_node element)
{
    pugi::xml_document document;
    pugi::xml_node sprite = document.append_copy(element);
    // A nested svg element is moved by its x and y, which would shift the sprite away from the
    // corner of its own document.
    sprite.remove_attribute("x");
    sprite.remove_attribute("y");
    // The bitmap's edge clips already, and a clip of the sprite's own would cost an extra layer.
    sprite.remove_attribute("overflow");
    sprite.append_attribute("overflow") = "visible";
    return TextOf(sprite);
}

/// One thread that packs the sprites of the sheets read, one after the other, while there are any.
class Packer {
public:
    ~Packer()
    {
        // The future is taken out under the lock but waited for without it, since the worker needs
        // the lock in Next to finish. The wait lasts until the queue is empty.
        std::future<void> last;
        {
            const std::scoped_lock lock(mutex);
            last = std::move(worker);
        }
        if (last.valid())
            last.wait();
    }

    void Add(std::weak_ptr<SvgArt> art)
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(art));
        // A running worker will find the new art by itself. Next clears this flag under the same
        // lock under which it finds the queue empty, so no art is left behind between the two.
        if (std::exchange(working, true))
            return;
        // A worker that is not working any more takes the lock no more, so waiting for its end is quick.
        if (worker.valid())
            worker.wait();
        worker = std::async(std::launch::async, [this] {
            while (std::shared_ptr<SvgArt> art = Next())
                art->Pack();
        });
    }

private:
    std::shared_ptr<SvgArt> Next()
    {
        const std::scoped_lock lock(mutex);
        while (!waiting.empty()) {
            // Art that nobody holds any more is dropped unpacked. Otherwise the worker shares in
            // owning it until Pack returns.
            std::shared_ptr<SvgArt> art = waiting.front().lock();
            waiting.pop_front();
            if (art)
                return art;
        }
        working = false;
        return nullptr;
    }

    std::mutex mutex;
    std::deque<std::weak_ptr<SvgArt>> waiting;
    bool working = false;
    std::future<void> worker;
};

Packer& ThePacker()
{
    static Packer packer;
    return packer;
}

} // namespace

SvgIndex::SvgIndex(pugi::xml_node root)
{
    ForEachElement(root, [this](pugi::xml_node element) {
        // The first element with an id wins, as emplace does not replace an entry. The keys are
        // views into the document's own text.
        if (const pugi::xml_attribute id = element.attribute("id"))
            elementsById.emplace(id.value(), element);
    });
}

// Works through a list of wanted ids until it is empty. If the sprite uses "a" and "a" refers to
// "b", taking "a" scans it and puts "b" on the list, so the result is "a", "b".
std::vector<pugi::xml_node> SvgIndex::Dependencies(pugi::xml_node sprite) const
{
    std::set<std::string_view> included;
    std::vector<std::string_view> wanted;
    const auto scan = [&](pugi::xml_node element) {
        // All ids within a scanned element count as included, so what lies inside the sprite or
        // inside a definition already taken is not taken again, and elements that refer to each
        // other in a circle come to an end.
        included.insert(element.attribute("id").value());
        for (pugi::xml_attribute attribute : element.attributes())
            AddReferences(attribute, wanted);
    };

    ForEachElement(sprite, scan);
    std::vector<pugi::xml_node> dependencies;
    while (!wanted.empty()) {
        const auto found = elementsById.find(wanted.back());
        wanted.pop_back();
        // An id that the sheet does not have is passed over without a fault.
        if (found != elementsById.end() && !included.contains(found->first)) {
            dependencies.push_back(found->second);
            ForEachElement(found->second, scan);
        }
    }
    return dependencies;
}

SvgArt::SvgArt(SpriteShape shape, pugi::xml_node node, const SvgIndex& index,
               std::shared_ptr<SvgDefinitions> sheetDefinitions)
    : SvgArt(shape, CopyText(node, index, *sheetDefinitions), sheetDefinitions)
{
}

// The base class is initialised first, so KeyOf reads the text and the definitions before they are
// moved into the members.
SvgArt::SvgArt(const SpriteShape& shape, Text text, std::shared_ptr<SvgDefinitions> sheetDefinitions)
    : SpriteArt(shape, KeyOf(shape, text, *sheetDefinitions)), definitions(std::move(sheetDefinitions)),
      dependencies(std::move(text.dependencies)), element(std::move(text.element))
{
}

SvgArt::Text SvgArt::CopyText(pugi::xml_node node, const SvgIndex& index, SvgDefinitions& sheetDefinitions)
{
    Text text{.element = StandaloneElement(node), .dependencies = {}};
    for (pugi::xml_node dependency : index.Dependencies(node)) {
        std::string id = dependency.attribute("id").value();
        // A definition that several sprites use is turned into text once, by the first of them.
        if (!sheetDefinitions.byId.contains(id))
            sheetDefinitions.byId.emplace(id, TextOf(dependency));
        text.dependencies.push_back(std::move(id));
    }
    return text;
}

// Name, pivot, borders and pixels per unit are left out, as they do not change the drawing. Two
// sprites that differ only in these get the same key.
uint64_t SvgArt::KeyOf(const SpriteShape& shape, const Text& text, const SvgDefinitions& sheetDefinitions)
{
    // Its document is made of these parts alone.
    Fingerprint fingerprint;
    fingerprint.Add(std::bit_cast<uint32_t>(shape.size.x));
    fingerprint.Add(std::bit_cast<uint32_t>(shape.size.y));
    fingerprint.Add(text.element);
    for (const std::string& id : text.dependencies)
        fingerprint.Add(sheetDefinitions.byId.at(id));
    return KeyFor(fingerprint.value);
}

void SvgArt::PackLater(const std::shared_ptr<SvgArt>& art)
{
    ThePacker().Add(art);
}

/// Only the packer's thread writes the element, and it reads it while nobody writes.
void SvgArt::Pack()
{
    // This lock ends with the if statement, so the one taken below does not wait for itself.
    if (const std::scoped_lock lock(elementMutex); packedElement)
        return;
    // Compressing happens outside the lock, so a thread that paints the sprite meanwhile is not
    // held up by it.
    PackedBytes packed(element);
    const std::scoped_lock lock(elementMutex);
    packedElement.emplace(std::move(packed));
    // Both changes fall under one lock, so ElementText finds either the plain text or the packed
    // one. The swap gives the memory away, which clear() need not do.
    std::string().swap(element);
}

std::string SvgArt::ElementText() const
{
    const std::scoped_lock lock(elementMutex);
    return packedElement ? packedElement->UnpackedText() : element;
}

std::string SvgArt::StandaloneDocument() const
{
    // The view box has the sprite's size and the aspect ratio is not kept, so the picture fills a
    // bitmap of any proportions: a sprite of 200 by 100 on 50 by 80 pixels is scaled by 0.25 and
    // 0.8.
    std::string document = fmt::format("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 {} {}\" "
                                       "preserveAspectRatio=\"none\">",
                                       shape.size.x, shape.size.y);
    document += ElementText();
    if (dependencies.empty()) {
        document += "<defs/>";
    } else {
        // Inside defs the definitions are not drawn by themselves, only where the sprite refers to
        // them.
        document += "<defs>";
        for (const std::string& id : dependencies)
            document += definitions->byId.at(id);
        document += "</defs>";
    }
    return document + "</svg>";
}

void SvgArt::Paint(Bitmap& bitmap) const
{
    const std::string svg = StandaloneDocument();
    // GLib expects this to be null before the call. Either reading or rendering may set it, and
    // rendering is tried only if reading gave a handle.
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (handle) {
        const RsvgRectangle whole{0, 0, static_cast<double>(bitmap.width),
                                  static_cast<double>(bitmap.height)};
        // The temporary context lives until the end of this statement, so it is released before
        // the bitmap is used further.
        rsvg_handle_render_document(handle.get(), ContextOn(bitmap).get(), &whole, &error);
    }
    // A failure is logged and the caller still gets its bitmap, with whatever was drawn until
    // then.
    if (error) {
        Log::Error("Sprite \"{}\" of sheet \"{}\" cannot be drawn: {}", shape.name, definitions->sheetName,
                   error->message);
        g_error_free(error);
    }
}

} // namespace zelmo
