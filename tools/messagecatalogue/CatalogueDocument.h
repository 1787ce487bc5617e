#pragma once

#include <optional>
#include <string>

namespace zelmo::catalogue {

/// The catalogue in Markdown: the kinds of value, the shared keys, and every type with its keys.
std::string CatalogueMarkdown();

/// The document with the part between its two marker lines written anew from the catalogue; nothing when
/// it lacks a marker.
std::optional<std::string> WithCatalogue(const std::string& document);

} // namespace zelmo::catalogue
