#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace zelmo {

/// Starts a stored file: the XML declaration and a root element with the schema namespaces.
pugi::xml_node BeginXmlRecord(pugi::xml_document& document, const char* rootName);
std::string XmlText(const pugi::xml_document& document);
/// Reads a stored file so that each text comes back as it was written: blanks only, and carriage returns.
bool ReadXmlRecord(pugi::xml_document& document, std::string_view text);
/// Adds an element that holds the text.
void AppendXmlField(pugi::xml_node parent, const char* name, const std::string& text);

} // namespace zelmo
