/*
 * Escapes text for use in addresses, reads parts back out of them, and decides which addresses may
 * be contacted. Both encoders run one loop and differ only in what they write for a blank.
 * QueryValue first cuts the address at its separators and decodes the pieces afterwards, so an
 * escaped "&" or "=" stays inside its value. IsSecure joins the scheme that is read here with the
 * host that libcurl reads.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace zelmo::Url {
namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterOrDigit(char c)
{
    return IsLetter(c) || (c >= '0' && c <= '9');
}

std::string EncodeWithBlank(std::string_view text, std::string_view blank)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative, which would spoil the shift and the index. The two bytes
        // of "é" in UTF-8 come out as "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else if (c == ' ')
            encoded += blank;
        else
            encoded += {'%', Digits[byte >> 4], Digits[byte & 0xF]};
    }
    return encoded;
}

/// The byte for the "%xx" that the text begins with, if it does.
std::optional<char> LeadingEscape(std::string_view text)
{
    if (text.size() < 3 || text[0] != '%')
        return std::nullopt;
    unsigned byte = 0;
    const char* end = text.data() + 3;
    // For an unsigned number from_chars takes no sign, and it never takes "0x", so only two hex
    // digits bring it to the end. "%4G" stops after the 4 and is refused.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

std::string DecodeForm(std::string_view text)
{
    std::string spaced(text);
    // This has to come before decoding, or the plus that "%2B" stands for would become a blank
    // too.
    std::ranges::replace(spaced, '+', ' ');
    return Decode(spaced);
}

/// Takes the text up to the separator off the front of `rest`, and the separator with it.
std::string_view TakeUntil(std::string_view& rest, char separator)
{
    const std::string_view taken = rest.substr(0, rest.find(separator));
    // Without a separator the whole text was taken, and the extra one for the separator would run
    // past the end.
    rest.remove_prefix(std::min(rest.size(), taken.size() + 1));
    return taken;
}

/// Asks the transfer library, so that the host that is checked is the host that it will connect to.
std::string HostOf(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
        return {};
    std::string host = text;
    curl_free(text);
    return host;
}

bool IsLoopback(const std::string& host)
{
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
}

} // namespace

std::string Encode(std::string_view text)
{
    return EncodeWithBlank(text, "%20");
}

std::string EncodeSegment(std::string_view text)
{
    // Encode leaves dots as they are, so these two names would come out as steps within the path.
    if (text == ".")
        return "%2E";
    return text == ".." ? "%2E%2E" : Encode(text);
}

std::string EncodeForm(std::string_view text)
{
    return EncodeWithBlank(text, "+");
}

std::string Decode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = LeadingEscape(text);
        // The result is not decoded again: "%2541" gives "%41".
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::optional<std::string> QueryValue(std::string_view url, std::string_view name)
{
    // The fragment goes first, since a "?" behind the "#" does not start a query. An address
    // without "?" leaves the query empty.
    std::string_view query = TakeUntil(url, '#');
    TakeUntil(query, '?');
    while (!query.empty()) {
        std::string_view parameter = TakeUntil(query, '&');
        // Only the first "=" splits, so "a=b=c" gives "b=c" for "a", and a bare "a" gives an empty
        // value, not a missing one.
        if (DecodeForm(TakeUntil(parameter, '=')) == name)
            return DecodeForm(parameter);
    }
    return std::nullopt;
}

std::string Scheme(std::string_view url)
{
    const std::size_t colon = url.find(':');
    // An empty text has no colon, so front() is not reached for it.
    if (colon == std::string_view::npos || !IsLetter(url.front()))
        return {};
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        if (!IsLetterOrDigit(c) && c != '+' && c != '-' && c != '.')
            return {};
        scheme += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return scheme;
}

bool IsSecure(const std::string& url)
{
    const std::string host = HostOf(url);
    // libcurl stops reading at a zero byte, so the host it reports would not cover the rest of the
    // text.
    if (host.empty() || url.find('\0') != std::string::npos)
        return false;
    const std::string scheme = Scheme(url);
    return scheme == "https" || (scheme == "http" && IsLoopback(host));
}

} // namespace zelmo::Url
