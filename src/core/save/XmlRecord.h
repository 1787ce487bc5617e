#pragma once

#include <pugixml.hpp>

#include <string>

namespace zelmo {

/// Starts a stored file: the XML declaration and a root element with the schema namespaces.
pugi::xml_node BeginXmlRecord(pugi::xml_document& document, const char* rootName);
std::string XmlText(const pugi::xml_document& document);
/// Adds an element that holds the text.
void AppendXmlField(pugi::xml_node parent, const char* name, const std::string& text);

} // namespace zelmo
