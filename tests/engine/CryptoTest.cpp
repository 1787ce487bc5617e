/*
 * Checks hashing, Base64 and AES against fixed expected texts, so that an encoder and decoder
 * which share a mistake cannot pass by agreeing with each other. Raw bytes are turned to hex or
 * Base64 to compare them, and input that is refused gives an empty result.
 */
#include "engine/net/Crypto.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

using namespace std::string_literals;

TEST(Crypto, HashAndHmacMatchThePublishedVectors)
{
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256({})),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256({}, {})),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Crypto, Base64GoesBothWaysInBothAlphabets)
{
    // The last row's bytes fb ff bf split into the six-bit values 62 63 62 63, the two on which
    // the alphabets differ. The `s` suffix keeps the zero byte, which would otherwise end the
    // string.
    const struct {
        std::string bytes, standard, url;
    } cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
        {"\xfb\xff\xbf\0"s, "+/+/AA==", "-_-_AA"},
    };
    for (const auto& [bytes, standard, url] : cases) {
        EXPECT_EQ(Crypto::ToBase64(bytes), standard);
        EXPECT_EQ(Crypto::FromBase64(standard), bytes);
        EXPECT_EQ(Crypto::ToBase64Url(bytes), url);
        EXPECT_EQ(Crypto::FromBase64Url(url), bytes);
    }
    // `Zg==Zg==` has padding before its end, and `-_-_` belongs to the other alphabet.
    for (const char* bad : {"Z", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9 ", "-_-_"})
        EXPECT_FALSE(Crypto::FromBase64(bad)) << bad;
}

TEST(Crypto, AesAgreesWithAnotherImplementationAndRefusesBadInput)
{
    const std::string key = "0123456789abcdefghijklmn";
    const std::string vector = "ABCDEFGHIJKLMNOP";
    const std::string cipher = Crypto::AesCbcEncrypt(key, vector, "sixteen letters!").value();

    EXPECT_EQ(Crypto::ToBase64(cipher), "PZ12xw0Q5Sug7iL+ga8E6bDw3QZH+zkf7LqIEg7TI1s=");
    EXPECT_EQ(Crypto::AesCbcDecrypt(key, vector, cipher), "sixteen letters!");
    // The sixteen letters fill one block, yet the cipher text has 32 bytes, because padding adds a
    // whole block. Cut to its first block, it ends in no valid padding.
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, vector, cipher.substr(0, 16)));
    EXPECT_FALSE(Crypto::AesCbcEncrypt("short", vector, "text"));
    EXPECT_FALSE(Crypto::AesCbcEncrypt(key, "short", "text"));
}

} // namespace
} // namespace zelmo
