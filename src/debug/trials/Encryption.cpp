/*
 * Takes text through AES and back and logs what comes out at each stage. `EncryptTester` passes
 * the raw cipher bytes straight from `Encrypt` to `Decrypt`, while the UTF-8 and hex forms are
 * made for the log alone.
 */
#include "debug/trials/Encryption.h"

#include "core/Settings.h"
#include "engine/input/Input.h"
#include "engine/net/Crypto.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

namespace zelmo {

namespace {

/// What is not UTF-8 becomes the replacement character.
std::string ReadAsUtf8(const std::string& bytes)
{
    using Json = nlohmann::json;
    // Dumping replaces the invalid bytes, and parsing undoes the quotes and escapes that dumping
    // added. Valid UTF-8 comes back unchanged.
    return Json::parse(Json(bytes).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
}

} // namespace

std::optional<std::string> SimpleAES::Encrypt(std::string_view dataString) const
{
    const Settings::Developer& settings = Settings::Current().developer;
    auto cipher = Crypto::AesCbcEncrypt(settings.aesKey, settings.aesVector, dataString);
    if (!cipher)
        Log::Error("Cannot encrypt: the settings need a \"developer/aesKey\" of 24 characters and a "
                   "\"developer/aesVector\" of 16");
    return cipher;
}

std::optional<std::string> SimpleAES::Decrypt(std::string_view encryptedString) const
{
    const Settings::Developer& settings = Settings::Current().developer;
    // The result is exact only for plain text that was UTF-8, since other bytes are replaced.
    if (const auto plain = Crypto::AesCbcDecrypt(settings.aesKey, settings.aesVector, encryptedString))
        return ReadAsUtf8(*plain);
    Log::Error("Cannot decrypt: the bytes are no cipher text of this key");
    return std::nullopt;
}

std::string SimpleAES::ByteArrayToHexString(std::string_view bytes)
{
    return Crypto::ToHex(bytes);
}

void EncryptTester::OnUpdate()
{
    if (!Input::KeyWentDown(Key::Q))
        return;
    Log::Info("ENCRYPTING: {}", toEncrypt);
    const SimpleAES aes;
    const auto cipher = aes.Encrypt(toEncrypt);
    if (!cipher)
        return;

    Log::Info("EncryptedBytes as UTF8 String: {}", ReadAsUtf8(*cipher));
    // The 10 bytes of "Hello, AES" are padded to one block of 16, which gives 32 digits.
    Log::Info("As Hex: {}", SimpleAES::ByteArrayToHexString(*cipher));
    if (const auto plain = aes.Decrypt(*cipher))
        Log::Info("DecryptedString: {}", *plain);
}

} // namespace zelmo
