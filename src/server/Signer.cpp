/*
 * Signs API requests with a chain of four HMACs, so that the signature depends on the secret key,
 * time, access key, method and address together.
 */
#include "server/Signer.h"

#include "engine/net/Crypto.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

std::string AsciiLowerCase(std::string text)
{
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

} // namespace

std::string Signer::getSignature(std::int64_t timestamp, std::string requestMethod,
                                 std::string requestURI) const
{
    // Each digest is the key of the next step, so the order of these lines is part of the
    // signature. Only the last digest becomes hexadecimal.
    std::string key = HmacSHA256(std::to_string(timestamp), apiSecretKey);
    key = HmacSHA256(apiAccessKey, key);
    key = HmacSHA256(AsciiLowerCase(std::move(requestMethod)), key);
    key = HmacSHA256(AsciiLowerCase(std::move(requestURI)), key);
    return Crypto::ToHex(key);
}

HeaderTable Signer::Headers(std::string requestMethod, std::string requestURI) const
{
    // Read once, because the signature and the timestamp header must carry the same second.
    const std::int64_t now = Timestamp();
    return {{api::ACCESS_KEY_HEADER, apiAccessKey},
            {api::SIGNATURE_HEADER, getSignature(now, std::move(requestMethod), std::move(requestURI))},
            {api::TIMESTAMP_HEADER, std::to_string(now)}};
}

std::string Signer::HmacSHA256(std::string_view data, std::string_view key)
{
    return Crypto::HmacSha256(key, data);
}

std::int64_t Signer::Timestamp()
{
    return std::chrono::duration_cast<std::chrono::seconds>(Time::Wall().time_since_epoch()).count();
}

} // namespace zelmo
