/*
 * Checks the way from SVG text to sprites on screen: parsing a sheet, packing and drawing its art,
 * refusing bad input, playing clips and releasing sheets no longer shown. Most tests parse one
 * small lantern sheet whose sizes and timings give round numbers. Bad input must end in an empty
 * result and a logged reason, so these tests announce the expected errors before causing them.
 * Clip tests need a phone to move time; parsing and rasterising work without one.
 */
#include "engine/draw/Sheet.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/backend/PackedBytes.h"
#include "engine/draw/backend/SvgArt.h"
#include "engine/scene/SceneLoader.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace zelmo {
namespace {

using testing::ElementsAre;

constexpr const char* Lantern = R"(<svg data-units="20">
    <metadata>
        <clip name="light" fps="10" frames="dark dim bright"/>
        <clip name="flicker" fps="10" loop="true" frames="dim bright"/>
    </metadata>
    <svg id="dark" width="40" height="10" data-pivot="0.25 0" data-slice="1 2 3 4"/>
    <svg id="dim" width="40" height="10"/>
    <svg id="bright" width="40" height="10"/>
</svg>)";

TEST(Sheet, IndexesSpritesAndClips)
{
    const Sheet sheet = Sheet::Parse("lantern", Lantern);

    EXPECT_THAT(sheet.SpriteNames(), ElementsAre("dark", "dim", "bright"));
    // At 20 units, 40 by 10 becomes 2 by 0.5.
    EXPECT_EQ(sheet.Find("dark").Size(), Vec2(2, 0.5F));
    EXPECT_EQ(sheet.Find("dark").Pivot(), Vec2(0.25F, 0));
    // The fourth number of data-slice is the bottom border.
    EXPECT_EQ(sheet.Find("dark").Borders().bottom, 4);
    // Three frames at 10 a second last 0.3 s.
    EXPECT_FLOAT_EQ(sheet.FindClip("light")->Duration(), 0.3F);
}

TEST(PackedBytes, GiveBackWhatTheyWereGiven)
{
    std::string path;
    // The numbers repeat after 37 * 11 = 407 points, which gives the packer long repeats to work
    // with.
    for (int point = 0; point < 2000; ++point)
        path += fmt::format(" L{} {}", point % 37, point % 11);
    // The length is given because a plain literal would end at the first null.
    const std::string withNulls("a\0b\0", 4);

    for (const std::string& text : {std::string(), std::string(Lantern), withNulls, path})
        EXPECT_EQ(PackedBytes(text).UnpackedText(), text);
    EXPECT_LT(PackedBytes(path).Bytes(), path.size() / 4);
}

TEST(SvgArt, DrawsTheSameOnceItsTextIsPacked)
{
    pugi::xml_document document;
    // The delimiter is needed: the fill attribute contains a bracket followed by a quote, which
    // would end a plain raw string.
    document.load_string(R"svg(<svg><defs><radialGradient id="glow"><stop offset="0" stop-color="#3040c0"/>
        <stop offset="1" stop-color="#3040c0" stop-opacity="0"/></radialGradient></defs>
        <svg id="halo" width="40" height="30"><circle cx="20" cy="15" r="14" fill="url(#glow)"/>
        <path d="M2 2L38 28" stroke="#a02020" stroke-width="1.5"/></svg></svg>)svg");
    const SvgIndex index(document.document_element());
    SvgArt art({.name = "halo", .size = {40, 30}},
               document.document_element().find_child_by_attribute("id", "halo"), index,
               std::make_shared<SvgDefinitions>());

    const Raster before = art.Rasterise(2);
    art.Pack();
    const Raster after = art.Rasterise(2);

    ASSERT_EQ(after.bitmap.width, 80);
    EXPECT_EQ(after.bitmap.pixels, before.bitmap.pixels);
    // Guards the comparison above, which two blank pictures would also pass.
    EXPECT_NE(std::ranges::count(after.bitmap.pixels, 0u), std::ssize(after.bitmap.pixels));
}

TEST(Sheet, ReportsWhatIsMissingOnce)
{
    LogWatcher log;
    log.ExpectError("Sheet \"nowhere/nothing\" is missing");
    log.ExpectError("Sheet \"lantern\" has no sprite \"blue\"");
    const Sheet sheet = Sheet::Parse("lantern", Lantern);

    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(Sprite::Load("nowhere/nothing", "blue"));
        EXPECT_FALSE(sheet.Find("blue"));
    }

    // Four failed lookups must leave two errors, one for the missing sheet and one for the missing
    // sprite.
    EXPECT_EQ(log.Count("Sheet"), 2);
}

TEST(Sheet, RefusesABrokenFileWithTheReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<svg><svg id='a'", "at byte"},
        {"<html/>", "it is not SVG"},
        {"<svg><svg id='a' width='1'/></svg>", "sprite \"a\" needs a width and a height"},
        {"<svg><svg id='a' width='1' height='1' data-slice='1 2'/></svg>", "four numbers in data-slice"},
        {"<svg><metadata><clip name='c' frames='b'/></metadata></svg>",
         "clip \"c\" shows the unknown sprite"},
    };
    for (const auto& [svg, reason] : cases) {
        LogWatcher log;
        // Each case has its own watcher, so a reason logged for one cannot satisfy another.
        log.ExpectError(reason);
        EXPECT_THAT(Sheet::Parse("broken", svg).SpriteNames(), testing::IsEmpty());
    }
}

// Goes through a file because the bitmap is saved to a path. The bytes are copied into the string
// before the folder object is destroyed on return.
std::string PngOfSize(int width, int height)
{
    const TemporaryFolder folder;
    Bitmap(width, height).SavePng(folder.Path() / "picture.png");
    std::ostringstream bytes;
    bytes << std::ifstream(folder.Path() / "picture.png").rdbuf();
    return bytes.str();
}

TEST(Sprite, TakesAPictureButNotAHostileOne)
{
    const std::string png = PngOfSize(30, 20);
    // The length is given because the data contains null bytes, at which a plain literal would be
    // cut off.
    const std::string hugeJpeg("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\x00\xFF\x00\x03", 12);

    EXPECT_EQ(Sprite::FromPicture(png).PixelSize(), Vec2(30, 20));
    // Covers a picture that is too wide though tiny in area, one cut short after 40 bytes, text
    // that is no picture, and no bytes at all.
    for (const std::string& bytes :
         {PngOfSize(5000, 1), png.substr(0, 40), hugeJpeg, std::string(Lantern), {}})
        EXPECT_FALSE(Sprite::FromPicture(bytes));
}

class Clips : public testing::Test {
protected:
    Clips()
    {
        clips.sheet = &sheet;
        clips.OnFinished.Add(phone, [this](const std::string& name) { finished.push_back(name); });
    }

    // Declared before the phone, so it outlives the clips that point at it.
    const Sheet sheet = Sheet::Parse("lantern", Lantern);
    Phone phone;
    SpriteClips& clips = Scene::Current().Add("Lantern").Add<SpriteClips>();
    std::vector<std::string> finished;
};

TEST_F(Clips, PlayFromATimePauseAndReportTheirEndOnce)
{
    // At 10 frames a second, 0.15 s falls in the second frame.
    clips.Play("light", 0.15F);
    EXPECT_EQ(clips.sprite.Name(), "dim");

    clips.Pause();
    phone.Run(1s);
    clips.Resume();
    // The paused second does not count: 0.15 + 0.1 = 0.25 is in the third frame, 0.05 s short of
    // the end.
    phone.Run(0.1s);
    EXPECT_EQ(clips.sprite.Name(), "bright");
    EXPECT_THAT(finished, ElementsAre());

    phone.Run(1s);
    EXPECT_THAT(finished, ElementsAre("light"));
    // A finished clip keeps showing its last frame.
    EXPECT_EQ(clips.sprite.Name(), "bright");
    EXPECT_FALSE(clips.IsPlaying());
}

TEST_F(Clips, ALoopStartedByTheEndOfAnotherClipGoesOnWithoutReporting)
{
    // Added after the fixture's handler, and starts a new clip while the end of the old one is
    // still being reported.
    clips.OnFinished.Add(phone, [this] { clips.Play("flicker"); });
    clips.Play();

    // Light takes 0.3 s. The loop repeats every 0.2 s, so 1.05 s is five rounds and half a frame,
    // which shows dim and stays clear of a frame boundary.
    phone.Run(0.3s + 1.05s);

    EXPECT_THAT(finished, ElementsAre("light"));
    EXPECT_TRUE(clips.IsPlaying("flicker"));
    EXPECT_EQ(clips.sprite.Name(), "dim");
}

TEST(Sheet, GoesAFewScenesAfterTheLastOneThatShowedFromIt)
{
    constexpr int SceneChanges = 4;
    const auto showingIcons = [](bool withIcon) {
        return [withIcon](Scene& scene) {
            scene.Add("Camera").Add<Camera>();
            if (withIcon)
                scene.Add("Icon").Add<SpriteRenderer>(Sprite::Load("common/icons", "back"));
        };
    };
    for (const bool scenesShowIcons : {true, false}) {
        SCOPED_TRACE(scenesShowIcons ? "every scene shows an icon" : "no later scene shows one");
        Phone phone(
            EngineOptions{.scenes = {{"Icon", showingIcons(true)}, {"Next", showingIcons(scenesShowIcons)}},
                          .display = Display::Offscreen});
        phone.Step();
        // A weak pointer, since a shared one would itself keep the sheet alive and the check below
        // could never see it go.
        const std::weak_ptr<const Sheet> icons = Sheet::Share("common/icons");

        for (int change = 0; change < SceneChanges; ++change) {
            SceneLoader::Load("Next");
            phone.Step();
            EXPECT_EQ(Scene::FindAll<SpriteRenderer>().size(), scenesShowIcons ? 1 : 0);
        }

        EXPECT_EQ(icons.expired(), !scenesShowIcons);
        // A released sheet must load again on demand.
        EXPECT_TRUE(Sheet::Load("common/icons").Has("back"));
    }
}

} // namespace
} // namespace zelmo
