/*
 * Computes digests, message codes and AES-CBC through OpenSSL, and converts bytes to and from
 * base64 and hex with its own loops. The two base64 forms share one encoder and one decoder and
 * differ in alphabet and padding, and both AES directions share one routine. Nothing is kept
 * between calls. Decoders and ciphers answer input they cannot use with an empty optional, whereas
 * a failing random source ends the program.
 */
#include "engine/net/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zelmo::Crypto {
namespace {

constexpr std::size_t AesBlockBytes = 16;
constexpr std::size_t Sha256Bytes = 32;
constexpr std::string_view Base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view Base64UrlAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The values are those that `EVP_CipherInit_ex` expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text)
{
    // A default-constructed view has a null data pointer; the literal gives OpenSSL a real address
    // to go with the length of zero.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* WritableBytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string EncodeUnpadded(std::string_view bytes, std::string_view alphabet)
{
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // Bits already written stay in the upper part until they shift out; the mask below ignores
        // them. The byte 0x4D gives 0x4D >> 2 = 19, "T", and leaves two bits over.
        bits = (bits << 8) | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += alphabet[(bits >> (bitCount - 6)) & 0x3F];
    }
    // Fills the last digit with zero bits on the right: the two bits left of 0x4D, 01, become
    // 010000 = 16, "Q", so the text is "TQ".
    if (bitCount > 0)
        text += alphabet[(bits << (6 - bitCount)) & 0x3F];
    return text;
}

std::optional<std::string> Decode(std::string_view text, std::string_view alphabet)
{
    // Padding is removed only where it completes a group of four. "TQ==" becomes "TQ", but "TQ="
    // keeps its sign and fails the lookup below.
    if (text.size() % 4 == 0 && text.ends_with('='))
        text.remove_suffix(text.ends_with("==") ? 2 : 1);
    // A single digit over holds six bits, too few for a byte.
    if (text.size() % 4 == 1)
        return std::nullopt;

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const std::size_t value = alphabet.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast drops the bits of earlier bytes. For "TQ", 19 and 16 make 1232 with 12
            // bits; shifted right by 4 that is 0x4D, and the last four bits are not used.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

// Returns null for any other key length, which `RunAesCbc` turns into an empty result.
const EVP_CIPHER* AesCbcFor(std::string_view key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

std::optional<std::string> RunAesCbc(Direction direction, std::string_view key, std::string_view vector,
                                     std::string_view input)
{
    const EVP_CIPHER* cipher = AesCbcFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // OpenSSL gets the vector as a bare pointer and reads a whole block from it, so its length
    // must be checked here.
    if (!cipher || !context || vector.size() != AesBlockBytes)
        return std::nullopt;

    // Encrypting adds 1 to 16 bytes of padding, so 16 bytes of input need 32 of output.
    std::string output(input.size() + AesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: `body` says where the final block goes, and `&&` stops at the first step
    // that fails. When decrypting, wrong padding shows up only in the last step.
    const bool done = EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(vector),
                                        static_cast<int>(direction)) &&
                      EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input),
                                       static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail);
    if (!done)
        return std::nullopt;
    // Cuts off the spare room, which after decrypting includes the space the padding took.
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

} // namespace

std::string HmacSha256(std::string_view key, std::string_view message)
{
    std::string code(Sha256Bytes, '\0');
    HMAC(EVP_sha256(), Bytes(key), static_cast<int>(key.size()), Bytes(message), message.size(),
         WritableBytes(code), nullptr);
    return code;
}

std::string Sha256(std::string_view bytes)
{
    std::string digest(Sha256Bytes, '\0');
    EVP_Digest(Bytes(bytes), bytes.size(), WritableBytes(digest), nullptr, EVP_sha256(), nullptr);
    return digest;
}

std::string ToBase64(std::string_view bytes)
{
    std::string text = EncodeUnpadded(bytes, Base64Alphabet);
    // The outer remainder turns 4 into 0 for a text that is already full: lengths 2, 3 and 4 get
    // two, one and no signs.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    return Decode(text, Base64Alphabet);
}

std::string ToBase64Url(std::string_view bytes)
{
    return EncodeUnpadded(bytes, Base64UrlAlphabet);
}

std::optional<std::string> FromBase64Url(std::string_view text)
{
    return Decode(text, Base64UrlAlphabet);
}

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned, or values from 0x80 up could give a negative index. 0xAF becomes
    // "af".
    for (const unsigned char byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view vector,
                                         std::string_view plain)
{
    return RunAesCbc(Direction::Encrypt, key, vector, plain);
}

std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view vector,
                                         std::string_view cipher)
{
    return RunAesCbc(Direction::Decrypt, key, vector, cipher);
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1) {
        // Going on would hand out keys that can be guessed.
        std::fputs("The system has no source of random numbers.\n", stderr);
        std::abort();
    }
    return bytes;
}

} // namespace zelmo::Crypto
