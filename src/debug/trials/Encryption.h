#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace zelmo {

/// Turns a text into bytes and back. A failure is logged as an error and gives none.
class Crypter {
public:
    virtual ~Crypter() = default;

    virtual std::optional<std::string> Encrypt(std::string_view dataString) const = 0;
    virtual std::optional<std::string> Decrypt(std::string_view encryptedString) const = 0;
};

/// AES in CBC mode with PKCS7 padding, with the key and vector of the developer settings. The vector never
/// changes, so this is for trials and not for secrets.
class SimpleAES final : public Crypter {
public:
    std::optional<std::string> Encrypt(std::string_view dataString) const override;
    std::optional<std::string> Decrypt(std::string_view encryptedString) const override;

    /// Two lower-case digits for each byte.
    static std::string ByteArrayToHexString(std::string_view bytes);
};

/// Key Q takes a sample through `SimpleAES` and back, and logs each step.
class EncryptTester final : public Component {
public:
    std::string toEncrypt = "Hello, AES";

private:
    void OnUpdate() override;
};

/// Stands in a scene for a trial of compression, and has no behaviour.
class TestCompression final : public Component {};

} // namespace zelmo
