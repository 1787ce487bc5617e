/*
 * Builds, prints and parses the XML documents of saved records. A writer begins the document,
 * appends fields to the root or its children, and then takes the text.
 */
#include "core/save/XmlRecord.h"

#include <sstream>

namespace zelmo {

pugi::xml_node BeginXmlRecord(pugi::xml_document& document, const char* rootName)
{
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = document.append_child(rootName);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    return root;
}

std::string XmlText(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

bool ReadXmlRecord(pugi::xml_document& document, std::string_view text)
{
    // The writer leaves a carriage return as it is and writes an element of blanks with nothing else in it.
    constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    // The result converts to false when the text does not parse, an empty text included. The
    // buffer is copied, so the text need not outlive the document.
    return document.load_buffer(text.data(), text.size(), options);
}

void AppendXmlField(pugi::xml_node parent, const char* name, const std::string& text)
{
    auto element = parent.append_child(name);
    // An empty text leaves an element without content, which reads back as an empty string.
    if (!text.empty())
        element.text() = text.c_str();
}

} // namespace zelmo
