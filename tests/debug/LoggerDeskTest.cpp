/*
 * The keys and the button of the debug scene "LoggerDesk" are tried out: sending log messages in
 * batches, unpacking files, encrypting a text and creating a user. The results are read from the
 * requests at the local server, from files in the phone's data folder and from the log. Some cases
 * also make sure that keys and passwords do not show up in the log.
 */
#include "core/Settings.h"
#include "debug/trials/Encryption.h"
#include "engine/net/Crypto.h"
#include "engine/platform/Files.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

/// Made by `printf 'caf\xe9' | bzip2 | base64`, and likewise of 4096 times "x".
const std::string PackedWord =
    Crypto::FromBase64("QlpoOTFBWSZTWUzDaFMAAACBASkAACAgACGaaDNNBzxdyRThQkEzDaFM").value();
// Repetition packs well, so these few bytes unpack to more than 4000.
const std::string PackedTwoPieces =
    Crypto::FromBase64("QlpoOTFBWSZTWae4+p8AAApAgIAEAEAACCAAMMwFU2piCgPF3JFOFCQp7j6nwA==").value();

class LoggerDesk : public testing::Test {
protected:
    // The scene uses plain file names, so the phone's data folder becomes the working directory
    // for the test. The former one is remembered before the phone is built and is restored before
    // the phone goes.
    LoggerDesk() { std::filesystem::current_path(phone.DataFolder()); }
    ~LoggerDesk() override { std::filesystem::current_path(formerFolder); }

    const std::filesystem::path formerFolder = std::filesystem::current_path();
    AppPhone phone{AppOptions{.scene = "LoggerDesk"}};
};

TEST_F(LoggerDesk, KeyLPostsTheFullBatches)
{
    phone.PressKey(Key::L);
    phone.Run(5s);

    std::vector<std::string> ranges;
    for (const auto& request : phone.server.Requests())
        if (const std::size_t start = request.path.find("/from/"); start != std::string::npos)
            ranges.push_back(request.path.substr(start));
    // Of 250 messages, two full batches of 100 are posted; the remaining 50 cause no request.
    EXPECT_THAT(ranges, testing::ElementsAre("/from/0/to/99", "/from/100/to/199"));

    const auto messages = phone.Messages("DebugEvent");
    ASSERT_EQ(messages.size(), 250U);
    EXPECT_EQ(messages.front()["paddingFloat"], 0);
    EXPECT_EQ(messages.back()["paddingFloat"], 249);
}

TEST_F(LoggerDesk, KeyDDecodesUpToTheFirstBadFile)
{
    Files::Replace("payload0", PackedWord);
    // Two packed files in a row count as one, and their contents are joined.
    Files::Replace("payload1", PackedTwoPieces + PackedWord);
    Files::Replace("payload3", PackedWord);
    // There is no payload2, so decoding stops there and payload3 is left alone although it is
    // good.
    phone.log.ExpectError("Decoding ends at payload2");
    phone.PressKey(Key::D);
    // The last byte of the word is not ASCII and is written as a question mark.
    EXPECT_EQ(Files::Read("decompressedPayload0").bytes, "caf?");
    EXPECT_EQ(Files::Read("decompressedPayload1").bytes, std::string(4096, 'x') + "caf?");
    EXPECT_FALSE(Files::Exists("decompressedPayload3"));

    phone.log.ExpectError("not a whole bzip2 file");
    // An empty, a foreign and a cut-off file must all fail without leaving an output file behind.
    for (const std::string& corrupt : {std::string(), std::string("plain"), PackedWord.substr(0, 30)}) {
        Files::Replace("payload2", corrupt);
        phone.PressKey(Key::D);
        EXPECT_FALSE(Files::Exists("decompressedPayload2"));
    }

    Files::Replace("payload2", PackedWord);
    phone.PressKey(Key::D);
    EXPECT_TRUE(Files::Exists("decompressedPayload3"));
}

TEST_F(LoggerDesk, KeyQEncryptsAsTheOpenSslCommandDoes)
{
    Settings settings = Settings::Current();
    // 24 characters make the 192 bits of the key, and the vector fills one block of 16 bytes.
    settings.developer.aesKey = "abcdefghijklmnopqrstuvwx";
    settings.developer.aesVector = "0123456789abcdef";
    Settings::Use(settings);

    // From `openssl enc -aes-192-cbc` with that key and vector.
    phone.PressKey(Key::Q);
    EXPECT_EQ(phone.log.Count("As Hex: cd71626375b12e9f816d701ea4079338"), 1);
    EXPECT_EQ(phone.log.Count("DecryptedString: Hello, AES"), 1);
    EXPECT_EQ(phone.log.Count(settings.developer.aesKey), 0);

    phone.log.ExpectError("Cannot decrypt");
    EXPECT_FALSE(SimpleAES().Decrypt("no cipher text"));

    phone.log.ExpectError("Cannot encrypt");
    settings.developer = {};
    Settings::Use(settings);
    phone.PressKey(Key::Q);
    // Without the developer settings nothing is encrypted: the count is still the 1 from the first
    // press.
    EXPECT_EQ(phone.log.Count("As Hex: "), 1);
}

TEST_F(LoggerDesk, TheApiTestCreatesAUserWhoCanSignIn)
{
    // The reply goes to standard output, so capturing has to start before the tap. It is parsed as
    // a whole, and other output in between would break it.
    testing::internal::CaptureStdout();
    phone.Tap("CreateTestUser");
    phone.Run(1s);
    const auto reply = nlohmann::json::parse(testing::internal::GetCapturedStdout());

    const Settings::Developer& developer = Settings::Current().developer;
    localserver::User user;
    user.id = reply.at("userId").dump();
    user.email = developer.testEmail;
    user.password = developer.testPassword;
    EXPECT_NO_THROW(phone.SignIn(user));
    // Neither secret may appear in the log, so the sum must be 0.
    EXPECT_EQ(phone.log.Count(developer.testPassword) + phone.log.Count(developer.apiSecretKey), 0);
}

} // namespace
} // namespace zelmo
