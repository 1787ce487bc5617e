#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Putting text into addresses and taking it out again.
namespace zelmo::Url {

/// Percent-encodes all but letters, digits and "-._~". A blank becomes "%20", as mail links need it.
std::string Encode(std::string_view text);

/// Encodes text that must stay one segment of a path, whatever it holds: also "." and "..".
std::string EncodeSegment(std::string_view text);

/// Encodes as a form does, where a blank becomes "+".
std::string EncodeForm(std::string_view text);

/// Undoes percent-encoding. A "%" without two hex digits stays as it is, and so does a "+".
std::string Decode(std::string_view text);

/// The decoded value of the first query parameter of that name; a "+" in it is a blank.
std::optional<std::string> QueryValue(std::string_view url, std::string_view name);

/// The scheme in lower case, without its colon. Empty when the text does not begin with one.
std::string Scheme(std::string_view url);

/// Whether the HTTP client will speak to this address: https, or http to this machine.
bool IsSecure(const std::string& url);

} // namespace zelmo::Url
