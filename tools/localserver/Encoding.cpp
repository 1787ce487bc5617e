/*
 * Converts text and bytes between the forms the server meets: numbers and lists in text, hex,
 * base64url, percent-encoding, HTML and gzip. The functions keep no state. WholeNumber and Gunzip
 * return nothing for input they cannot take whole, while PercentDecoded copies what it cannot
 * decode.
 */
#include "localserver/Encoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace zelmo::localserver {

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // std::tolower is undefined for most negative values, which a plain char can have, hence the
    // cast.
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one piece keeps the result from ever being empty, so callers may take its
    // front: "a,,b" gives three pieces, and empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::optional<std::int64_t> WholeNumber(std::string_view text)
{
    std::int64_t number = 0;
    // Takes a minus but no plus or leading space. Comparing the end refuses "12x", and a number
    // too large for 64 bits sets the error.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return number;
}

std::string Hex(std::string_view bytes)
{
    std::string digits;
    for (unsigned char byte : bytes)
        digits += fmt::format("{:02x}", byte);
    return digits;
}

std::string Base64Url(std::string_view bytes)
{
    // Four characters for every started group of three bytes, plus the zero that EVP_EncodeBlock
    // writes at the end: 4 bytes need 2 * 4 + 1 = 9.
    std::vector<unsigned char> buffer((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(buffer.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    std::string text(buffer.begin(), buffer.begin() + length);
    // The bytes FB FF, for example, are encoded as "+/8=" and leave here as "-_8".
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // "%41" becomes "A", while "%4" and "%zz" stay as they are, percent sign included.
        if (text[at] == '%' && digits.size() == 2 &&
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
            decoded += static_cast<char>(byte);
            at += digits.size();
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

std::string HtmlEscaped(std::string_view text)
{
    constexpr std::string_view special = "&<>\"'";
    std::string escaped;
    for (char letter : text) {
        if (special.find(letter) == std::string_view::npos)
            escaped += letter;
        else
            escaped += fmt::format("&#{};", static_cast<int>(letter));
    }
    return escaped;
}

std::optional<std::string> Gunzip(std::string_view bytes)
{
    constexpr int gzipOnly = MAX_WBITS + 16;
    constexpr std::size_t largestContent = 64 << 20;

    z_stream stream{};
    if (inflateInit2(&stream, gzipOnly) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string content;
    std::array<char, 16384> piece;
    int result = Z_OK;
    // Input that is cut short ends the loop with Z_BUF_ERROR, since inflate can make no progress.
    // Content that reaches 64 MiB unfinished leaves Z_OK, which is refused below as well.
    while (result == Z_OK && content.size() < largestContent) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        result = inflate(&stream, Z_NO_FLUSH);
        content.append(piece.data(), piece.size() - stream.avail_out);
    }
    inflateEnd(&stream);

    // Input left over means that something follows the stream, such as a second gzip member.
    if (result != Z_STREAM_END || stream.avail_in != 0)
        return std::nullopt;
    return content;
}

} // namespace zelmo::localserver
