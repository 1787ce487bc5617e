/*
 * Makes and checks secrets: random text, password hashes, web tokens and request signatures. A
 * check does not undo anything; it computes the expected value again from the same inputs and
 * compares the two with SameSecret. The functions keep no state, so the caller must bring the same
 * secret to VerifyToken that it gave to IssueToken.
 */
#include "localserver/Credentials.h"

#include "localserver/Encoding.h"

#include <random>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace zelmo::localserver {
namespace {

constexpr std::size_t SaltLength = 16;
constexpr std::size_t TokenIdLength = 10;

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RandomPicks(std::string_view alphabet, std::size_t length)
{
    std::random_device source("/dev/urandom");
    // The upper bound is inclusive, hence the minus one. The alphabet must not be empty, or the
    // bound would wrap around to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    while (text.size() < length)
        text += alphabet[pick(source)];
    return text;
}

std::string Hmac(std::string_view key, std::string_view data)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), BytesOf(data), data.size(),
         reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    return digest;
}

bool SameSecret(std::string_view one, std::string_view other)
{
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so timing does not show how
    // much of a guess was right. It reads equally many bytes from both sides, so the sizes must be
    // compared first.
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string SaltedHash(std::string_view password, std::string_view salt, int rounds)
{
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), BytesOf(salt),
                      static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(hash.size()),
                      reinterpret_cast<unsigned char*>(hash.data()));
    // Rounds and salt are kept beside the hash, so old hashes can still be checked after the
    // configured rounds change. The salt must contain no colon, which RandomText ensures.
    return fmt::format("{}:{}:{}", rounds, salt, Hex(hash));
}

/// The header of every token. Like the payload, it is a JSON object in base64url.
std::string TokenHeader()
{
    return Base64Url(R"({"alg":"HS256","typ":"JWT"})");
}

std::string DecodedBase64Url(std::string text)
{
    for (char& letter : text)
        letter = letter == '-' ? '+' : letter == '_' ? '/' : letter;
    // Padding fills the length up to a multiple of 4: 10 characters get (4 - 2) % 4 = 2 signs. The
    // outer remainder makes it 0 instead of 4 when the length already fits.
    text.append((4 - text.size() % 4) % 4, '=');

    std::string bytes(text.size() / 4 * 3, '\0');
    // EVP_DecodeBlock decodes padding to zero bytes, so the result can end in one or two of them.
    // VerifyToken reads only the first member and never meets them.
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), BytesOf(text),
                    static_cast<int>(text.size()));
    return bytes;
}

} // namespace

std::string RandomText(std::size_t length)
{
    return RandomPicks("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", length);
}

std::string RandomUuid()
{
    const auto digits = [](std::size_t count) { return RandomPicks("0123456789abcdef", count); };
    // The fixed 4 marks a random UUID and the fixed a its variant; the other 30 digits are random.
    return fmt::format("{}-{}-4{}-a{}-{}", digits(8), digits(4), digits(3), digits(3), digits(12));
}

std::string HashPassword(std::string_view password, int rounds)
{
    return SaltedHash(password, RandomText(SaltLength), rounds);
}

bool MatchesPassword(std::string_view storedHash, std::string_view password)
{
    const auto fields = Split(storedHash, ':');
    const auto rounds = WholeNumber(fields[0]);
    // The rounds and the salt come from the stored text itself, so only the hash part can differ
    // for a wrong password.
    return fields.size() == 3 && rounds &&
           SameSecret(storedHash, SaltedHash(password, fields[1], static_cast<int>(*rounds)));
}

std::string IssueToken(std::int64_t userId, std::string_view secret)
{
    // The doubled braces are fmt's way to write single ones. The userId must stay the first
    // member, because VerifyToken finds it by position. The random jti makes two tokens of one
    // user differ.
    const std::string payload =
        fmt::format(R"({{"userId":{},"jti":"{}"}})", userId, RandomText(TokenIdLength));
    const std::string content = TokenHeader() + "." + Base64Url(payload);
    return content + "." + Base64Url(Hmac(secret, content));
}

std::optional<std::int64_t> VerifyToken(std::string_view token, std::string_view secret)
{
    const auto parts = Split(token, '.');
    // The signature is computed over the first two parts as they arrived, before anything is
    // decoded, so a change to either part makes the token fail.
    if (parts.size() != 3 || !SameSecret(parts[2], Base64Url(Hmac(secret, parts[0] + "." + parts[1]))))
        return std::nullopt;

    // The signature holds, so the payload is one of ours and begins with the user id.
    const std::string firstMember = Split(DecodedBase64Url(parts[1]), ',').front();
    // For user 7 the first member is {"userId":7 with the opening brace, and the piece after its
    // last colon is 7.
    return WholeNumber(Split(firstMember, ':').back());
}

bool MatchesSignature(std::string_view signature, const KeyPair& keys, std::string_view timestamp,
                      std::string_view method, std::string_view address)
{
    std::string key = keys.secretKey;
    // Each digest becomes the key for the next link, so the order of the four is part of the
    // signature. Method and address are lower-cased, so GET and get sign alike.
    for (const std::string& link :
         {std::string(timestamp), keys.accessKey, LowerCase(method), LowerCase(address)})
        key = Hmac(key, link);
    return SameSecret(signature, Hex(key));
}

} // namespace zelmo::localserver
