#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Signatures, ciphers and encodings. Every string here is raw bytes unless its function names an encoding.
namespace zelmo::Crypto {

/// The 32 bytes of the code.
std::string HmacSha256(std::string_view key, std::string_view message);

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// The alphabet with "-" and "_", without padding, as web tokens use it. Decoding accepts padding.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

/// Lower case.
std::string ToHex(std::string_view bytes);

/// AES in CBC mode with PKCS7 padding. None unless the key has 16, 24 or 32 bytes and the vector 16.
std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view vector,
                                         std::string_view plain);

/// Also none when the padding is wrong.
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view vector,
                                         std::string_view cipher);

/// From the system's secure source: not seeded, and so not for the rules of a game.
std::string RandomBytes(std::size_t count);

} // namespace zelmo::Crypto
