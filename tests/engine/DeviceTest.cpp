/*
 * Runs the engine's platform services on a test phone: secrets, the device's id, links, and how
 * the picture fits its window. A restart separates what is stored from what lives only in memory,
 * while the log and `Links::Opened` show effects that no return value tells. The calls on
 * `Keyring`, `Links` and `Screen` come after a `Phone` is made.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Keyring.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Links.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

#include <future>

namespace zelmo {
namespace {

/// A keyring that waits for a password that nobody types.
class LockedStore final : public SecretStore {
public:
    // Once cancelled, it returns `nullopt` and not an empty set of secrets, which would mean a
    // store that works but holds nothing.
    std::optional<Secrets> Load() override { return Wait() ? std::optional(Secrets{}) : std::nullopt; }
    bool Store(const std::string&, const std::string&) override { return Wait(); }
    bool Erase(const std::string&) override { return Wait(); }
    // Releases all waiting calls at once, with false. A promise takes one value, so a second call
    // would throw.
    void Cancel() override { cancel.set_value(false); }

private:
    // Blocks until `Cancel`. A shared future can be read many times, so calls made after that
    // return false at once.
    bool Wait() const { return answer.get(); }

    std::promise<bool> cancel;
    // Taken from `cancel`, so it has to be declared after it.
    std::shared_future<bool> answer = cancel.get_future();
};

TEST(Keyring, SecretsSurviveARestartInTheStoreAndNeverInAFile)
{
    Phone phone;
    Keyring::Set("password", "first");
    Keyring::Set("token", "second");
    phone.Restart();
    // Removes a secret that this run did not set itself; the second restart shows that the removal
    // reached the store.
    Keyring::Remove("token");
    EXPECT_EQ(Keyring::Get("token"), std::nullopt);
    phone.Restart();

    EXPECT_EQ(Keyring::Get("password"), "first");
    EXPECT_EQ(Keyring::Get("token"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(phone.DataFolder()));
}

TEST(Keyring, WithoutAWorkingStoreSecretsLastForTheRunWithOneWarning)
{
    // The first round has no store at all, the second one that hangs until it is cancelled. The
    // phone is already running when its store is replaced, hence the restart.
    for (const auto& store : {std::shared_ptr<LockedStore>(), std::make_shared<LockedStore>()}) {
        Phone phone;
        phone.secretStore = store;
        phone.Restart();
        Keyring::Set("password", "hunter2");
        Keyring::Set("token", "hunter3");
        EXPECT_EQ(Keyring::Get("password"), "hunter2");

        phone.Quit();
        // Two secrets were set, yet one warning is expected. Both values begin with `hunter`, so a
        // single search covers them.
        EXPECT_EQ(phone.log.Count("keyring is not available"), 1);
        EXPECT_EQ(phone.log.Count("hunter"), 0);
    }
}

TEST(Device, KeepsItsIdAndReplacesADamagedOne)
{
    Phone phone;
    const std::string id = Device::Id();
    const auto isUuid = testing::MatchesRegex("[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}");
    EXPECT_THAT(id, isUuid);
    phone.Restart();
    EXPECT_EQ(Device::Id(), id);

    // Text that is no UUID plays the damaged file. After the restart the id has to be well formed
    // and also differ from the first.
    ASSERT_TRUE(Files::Replace("device-id", "../../users"));
    phone.Restart();
    EXPECT_THAT(Device::Id(), testing::AllOf(isUuid, testing::Ne(id)));
}

TEST(Device, NamesTheLanguageOfALocale)
{
    // The region decides between the two kinds of Chinese, `C` counts as English, and `eo` stands
    // for languages without a name here.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "Portuguese"},
        {"sr@latin", "Serbian"},
        {"fil_PH", "Tagalog"},
        {"zh_CN", "ChineseSimplified"},
        {"zh_HK", "ChineseTraditional"},
        {"C.UTF-8", "English"},
        {"eo", "Unknown"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST(Links, AnIncomingLinkWaitsUntilItIsTaken)
{
    Phone phone(EngineOptions{.link = "app://first"});
    phone.Step();
    // Taking the link empties its place, so the second call finds nothing.
    EXPECT_EQ(Links::TakeIncoming(), "app://first");
    EXPECT_EQ(Links::TakeIncoming(), std::nullopt);
}

/// Addresses from a server, a link or a setting reach the system's opener only through `Open`.
TEST(Links, OnlyWebAddressesAreHandedToTheSystem)
{
    Phone phone;
    // Besides other schemes, the list has plain http to another machine, https without a host, and
    // texts that are a path, an option or nothing.
    const char* refused[] = {"file:///etc/shadow",
                             "FILE:///etc/passwd",
                             "http://example.com/page",
                             "javascript:alert(1)",
                             "ssh://example.com",
                             "mailto:help@example.com",
                             "https://",
                             "/bin/sh",
                             "--help",
                             ""};
    for (const char* address : refused)
        EXPECT_FALSE(Links::Open(address)) << address;
    EXPECT_EQ(phone.log.Count("An address that is neither https nor http to this machine was not opened."),
              std::ssize(refused));

    for (const char* address : {"https://example.com/sharezelmos/key", "http://127.0.0.1:28517/signin"})
        EXPECT_TRUE(Links::Open(address)) << address;
    // `ElementsAre` wants exactly these two in this order, so it also shows that no refused
    // address got through.
    EXPECT_THAT(Links::Opened(),
                testing::ElementsAre("https://example.com/sharezelmos/key", "http://127.0.0.1:28517/signin"));
}

TEST(Links, MailAndStoreLinksAreMadeOfEncodedParts)
{
    Phone phone;
    EXPECT_TRUE(Links::OpenMail("help@example.com", "Hi & bye", "cc=all"));
    // A `?` would end the address and start the link's fields, so it is refused here, while such
    // signs in the subject and body are encoded.
    EXPECT_FALSE(Links::OpenMail("help@example.com?cc=all@example.com", "", ""));
    EXPECT_FALSE(Links::OpenMail("help", "", ""));
    EXPECT_TRUE(Links::OpenStorePage("com.example.app&x=y"));
    EXPECT_THAT(Links::Opened(),
                testing::ElementsAre("mailto:help@example.com?subject=Hi%20%26%20bye&body=cc%3Dall",
                                     "market://details?id=com.example.app%26x%3Dy"));
}

TEST(Letterbox, MapsTheWindowOntoThePictureBetweenTheBars)
{
    const Letterbox letterbox{.window = {1000, 800}, .picture = {450, 800}};
    // Each bar is (1000 - 450) / 2 = 275 wide, so the middle of the window, 500, is 225 in the
    // picture. The input's y runs down and the picture's runs up: 0.25 becomes 0.75 of 800. The
    // next point, at 250, lies 25 to the left of the picture.
    EXPECT_EQ(letterbox.ToPicture({0.5F, 0.25F}), Vec2(225, 600));
    EXPECT_FALSE(letterbox.Shows(letterbox.ToPicture({0.25F, 0.5F})));
}

TEST(Window, ThePictureFollowsItsSizeAndATurnKeepsTheZoomButOnlyOnceAFlipHolds)
{
    Phone phone;
    phone.ResizeWindow({640, 1000});
    // A 16:9 picture 640 wide is 360 high.
    EXPECT_EQ(Screen::Size(), Vec2(640, 360));

    Screen::SetOrientation(Orientation::Portrait);
    phone.Step();
    // A height of 1000 gives a width of 562.5, rounded to 563.
    EXPECT_EQ(Screen::Size(), Vec2(563, 1000)) << "the picture takes the new shape in the window at once";
    phone.Run(0.3s);
    EXPECT_EQ(Screen::Size(), Vec2(225, 400)) << "and the window follows at half the size, as before";

    Screen::SetOrientation(Orientation::Landscape);
    phone.Step();
    // Landscape lasted for one step only, so the window has to keep its 225 by 400.
    Screen::SetOrientation(Orientation::Portrait);
    phone.Run(0.3s);
    EXPECT_EQ(Screen::Size(), Vec2(225, 400));
}

} // namespace
} // namespace zelmo
