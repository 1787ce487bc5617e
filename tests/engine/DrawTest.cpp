/*
 * Draws small scenes, then reads back pixels and the number of texture bytes held, which shows
 * both what appears on the screen and what it costs. The `Draw` tests share a fixture whose camera
 * makes a world unit one pixel; they change its scene and compare the colours of fresh frames. The
 * `Atlas` and `Zoom` tests build scenes of their own and step the phone by hand, because what they
 * check depends on scene changes, on passing time or on work done between frames.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Sheet.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "support/CountedArt.h"
#include "support/Phone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

// In `flag` the left half is red, the right half green and the top 20 rows blue, so a few samples
// tell every side from the others. Its green comes through `use` and a gradient with a single
// stop, which paints a flat colour, so references that lead out of the sprite's own element have
// to be followed. In `frame` the green starts at 8, inside the slice border of 10, so that the
// change of colour belongs to the border.
constexpr const char* Shapes = R"svg(<svg data-units="1">
    <defs>
        <linearGradient id="green"><stop stop-color="#0f0"/></linearGradient>
        <rect id="rightHalf" x="50" width="50" height="100" fill="url(#green)"/>
    </defs>
    <svg id="white" width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>
    <svg id="flag" x="300" y="200" width="100" height="100">
        <rect width="50" height="100" fill="#f00"/><use href="#rightHalf"/><rect width="100" height="20" fill="#00f"/>
    </svg>
    <svg id="frame" width="30" height="30" data-slice="10 10 10 10">
        <rect width="30" height="30" fill="#f00"/><rect x="8" y="8" width="14" height="14" fill="#0f0"/>
    </svg>
</svg>)svg";

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);

/// A screen overlay that paints whatever the test wants, with the origin in the middle of the screen.
class Sketch final : public Renderer {
public:
    // `paint` is kept and called whenever the overlay is drawn, so what it captures by reference
    // has to outlive those frames, and a change to it shows in the next one.
    explicit Sketch(std::function<void(Painter&)> paint) : paint(std::move(paint)) { screenOverlay = true; }

    Rect LocalBounds() const override { return {}; }

    void Draw(Painter& painter) override
    {
        // Moves the origin from the screen's corner to its middle, so that points here and in
        // `ColorsAt` mean the same.
        painter.Transform(Affine::Translation(Screen::Size() / 2.0F));
        paint(painter);
    }

private:
    std::function<void(Painter&)> paint;
};

/// A black world in which a unit is a pixel and the origin is the middle of the screen.
class Draw : public testing::Test {
protected:
    // The orthographic size is half the height that the camera shows: 360 on a screen 720 pixels
    // high makes a unit a pixel.
    Draw() { camera.orthographicSize = Screen::Height() / 2; }

    SpriteRenderer& AddSprite(std::string_view name, Vec3 position, Color color = White)
    {
        auto& renderer = scene.Add("Sprite").SetPosition(position).Add<SpriteRenderer>(sheet.Find(name));
        renderer.color = color;
        return renderer;
    }

    /// The colours of a new frame at points measured from its middle, as in "ff0000 000000".
    std::string ColorsAt(std::initializer_list<Vec2> points)
    {
        // Taking the screenshot draws a frame, so changes made since the last call are seen. All
        // points are read from that one frame.
        const Bitmap frame = phone.Screenshot();
        std::string colors;
        for (const Vec2 point : points) {
            const Color color = frame.At(point + Screen::Size() / 2.0F);
            colors += colors.empty() ? "" : " ";
            // A channel of 0.2 gives 51, written `33`. Alpha is left out.
            for (const float channel : {color.r, color.g, color.b})
                colors += fmt::format("{:02x}", std::lround(channel * 255));
        }
        return colors;
    }

    // The order of these members matters: `Scene::Current` needs the running phone, and the camera
    // needs the scene. The sheet, declared first, is destroyed last.
    const Sheet sheet = Sheet::Parse("shapes", Shapes);
    Phone phone;
    Scene& scene = Scene::Current();
    Camera& camera = scene.Add("Camera").Add<Camera>();
};

TEST_F(Draw, SortsByLayerThenOrderThenDepthThenAge)
{
    auto& red = AddSprite("white", {0, 0, 0}, Red);
    auto& green = AddSprite("white", {0, 0, 0}, Green);
    // With all else equal the younger sprite is on top. Switching red off and on again must not
    // make it the younger one.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(ColorsAt({{0, 0}}), "00ff00");

    // Each change from here on lets a stronger rule overturn the one before: a larger z is farther
    // away, a higher order beats depth, and a higher layer beats order.
    green.Object().At(0, 0, 1);
    EXPECT_EQ(ColorsAt({{0, 0}}), "ff0000");

    green.order = 1;
    EXPECT_EQ(ColorsAt({{0, 0}}), "00ff00");

    red.sortingLayer = 1;
    EXPECT_EQ(ColorsAt({{0, 0}}), "ff0000");

    red.Object().SetActive(false);
    EXPECT_EQ(ColorsAt({{0, 0}}), "00ff00");
}

TEST_F(Draw, MirrorsTurnsAndCutsASprite)
{
    auto& flag = AddSprite("flag", {0, 0, 0});
    // A sprite 100 wide around the origin covers the pixels -50 to 49, so 50 is already
    // background.
    EXPECT_EQ(ColorsAt({{-50, 0}, {49, 0}, {0, 49}, {50, 0}}), "ff0000 00ff00 0000ff 000000");

    flag.FlipX();
    EXPECT_EQ(ColorsAt({{-25, 0}, {25, 0}}), "00ff00 ff0000");

    // The negative scale undoes the flip, so red is on the left again. Three quarters of 100
    // pixels leaves the columns -50 to 24.
    flag.Object().SetScale({-1, 1, 1});
    flag.clipBoundary = 0.75F;
    EXPECT_EQ(ColorsAt({{-25, 0}, {24, 0}, {25, 0}}), "ff0000 00ff00 000000");

    // A quarter turn moves the top to the left: the blue strip, at 30 to 50 above the middle, now
    // lies at -50 to -30.
    flag.Object().SetScale(1).SetAngle(90);
    EXPECT_EQ(ColorsAt({{-40, 0}}), "0000ff");
}

TEST_F(Draw, ASpriteOffWholePixelsMixesTheTexelsAtItsSeams)
{
    // The flag turns from red to green in its middle, and from blue to red 20 pixels below its top.
    auto& flag = AddSprite("flag", {0, 0, 0});
    EXPECT_EQ(ColorsAt({{-1, 0}, {0, 0}, {-25, 30}, {-25, 29}}), "ff0000 00ff00 0000ff ff0000");
    flag.Object().SetScale({-1, 1, 1});
    EXPECT_EQ(ColorsAt({{-1, 0}, {0, 0}}), "00ff00 ff0000") << "mirrored on whole pixels";

    // Half a pixel of offset puts a seam in the middle of a pixel: the one between red and green
    // at 0.5, or the one between blue and red at 30.5. That pixel has to mix both colours; the
    // test asks only that it is none of the pure ones, not for an exact blend.
    const struct {
        Vec3 position;
        Vec3 scale;
        Vec2 seam;
    } placements[] = {{{0.5F, 0, 0}, Vec3(1), {0, 0}},
                      {{0.5F, 0, 0}, {-1, 1, 1}, {0, 0}},
                      {{0, 0.5F, 0}, Vec3(1), {-25, 30}}};
    for (const auto& [position, scale, seam] : placements) {
        flag.Object().SetPosition(position).SetScale(scale);
        const std::string mixed = ColorsAt({seam});
        for (const char* pure : {"ff0000", "00ff00", "0000ff"})
            EXPECT_NE(mixed, pure) << "at " << position.x << ", " << position.y << " mirrored "
                                   << (scale.x < 0);
    }
}

TEST_F(Draw, ShowsTheRightPartOfASpriteThatHangsOverTheEdgeOfTheScreen)
{
    const Vec2 edge = Screen::Size() / 2.0F;
    // The left 25 columns are off the screen, so 45 pixels in from the edge is column 70 of the
    // flag, which is green. If the visible part began with the flag's first column, it would be
    // column 45, which is red.
    auto& flag = AddSprite("flag", {25 - edge.x, 0, 0});
    EXPECT_EQ(ColorsAt({{5 - edge.x, 0}, {45 - edge.x, 0}, {45 - edge.x, 45}}), "ff0000 00ff00 0000ff");

    flag.FlipX();
    EXPECT_EQ(ColorsAt({{5 - edge.x, 0}, {45 - edge.x, 0}}), "00ff00 ff0000");

    flag.FlipX();
    // The top 25 rows are off the screen, and the whole blue strip with them. Three pixels below
    // the edge is 22 above the flag's middle, where red and green meet the eye.
    flag.Object().At(0, edge.y - 25);
    EXPECT_EQ(ColorsAt({{-25, edge.y - 3}, {25, edge.y - 3}}), "ff0000 00ff00");
}

TEST_F(Draw, KeepsSliceBordersAndStaysSharpWhenMagnified)
{
    // The borders keep their 10 pixels, so the red rim stays 8 wide and ends at 150 - 8 = 142, and
    // at 50 - 8 = 42 upwards. Stretched as a whole, the rim would be 80 wide at the sides.
    AddSprite("frame", {0, 0, 0}).size = Vec2(300, 100);
    EXPECT_EQ(ColorsAt({{141, 0}, {142, 0}, {0, 41}, {0, 42}}), "00ff00 ff0000 00ff00 ff0000");

    // At four times the size the rim begins at 4 * 142 = 568. The pixels on both sides of it are
    // still pure, which a stretched small image would not give.
    camera.orthographicSize /= 4;
    EXPECT_EQ(ColorsAt({{567, 0}, {568, 0}}), "00ff00 ff0000");
}

TEST_F(Draw, RasterisesASpriteStretchedOutOfShapeForEachAxis)
{
    // At a scale of six across and 0.6 up, a square raster would take 1200 by 1200 pixels, 5.5 MB.
    const Sheet wide = Sheet::Parse("wide", R"svg(<svg data-units="1"><svg id="flag" width="200" height="200">
        <rect width="100" height="200" fill="#f00"/><rect x="100" width="100" height="200" fill="#0f0"/>
        <rect width="200" height="40" fill="#00f"/></svg></svg>)svg");
    // The sketch reads the angle by reference, so setting it later turns the next frame.
    float angle = 0;
    scene.Add("Sketch").Add<Sketch>([&](Painter& painter) {
        painter.Transform(Affine::Rotation(angle));
        painter.DrawSprite(wide.Find("flag"), {{-600, -60}, {600, 60}});
    });

    // The blue strip is a fifth of the height, 24 of 120 pixels, and reaches from 36 to 60: the
    // sample at 57 is blue, the one at 30 is not.
    EXPECT_EQ(ColorsAt({{-590, 0}, {-10, 0}, {10, 0}, {590, 0}, {300, 57}, {300, 30}}),
              "ff0000 ff0000 00ff00 00ff00 0000ff 00ff00");
    const size_t bytes = Graphics::Current().TextureBytes();
    // 1200 by 120 pixels at four bytes are 576,000 bytes, well below this limit of 2 MB, while the
    // square raster would be far above it.
    EXPECT_LT(bytes, 2 << 20);

    // Turned, it is stretched the same way along its own axes, and needs no other image.
    angle = 90;
    // Turned, the sprite's left end points down and its top to the left.
    EXPECT_EQ(ColorsAt({{0, -300}, {0, 300}, {-57, 0}}), "ff0000 00ff00 0000ff");
    EXPECT_EQ(Graphics::Current().TextureBytes(), bytes);
}

TEST_F(Draw, BlendsAndAddsLight)
{
    AddSprite("white", {0, 0, 0}, Red).scale = {5, 5};
    AddSprite("white", {-100, 0, 0}, Blue.WithAlpha(0.2F)).scale = {2, 2};
    auto& light = AddSprite("white", {100, 0, 0}, Blue);
    light.scale = {2, 2};
    light.additive = true;

    // On the left, red keeps 0.8 of its light, 204 or `cc`, and blue gets 0.2, 51 or `33`. On the
    // right, blue is added and red stays whole.
    EXPECT_EQ(ColorsAt({{-100, 0}, {100, 0}}), "cc0033 ff00ff");
}

TEST_F(Draw, CamerasShowTheirLayersInOrderAndMapPoints)
{
    // Masks are bits: 1 shows layer 0, and 2 shows layer 1, where the green sprite is put.
    camera.layerMask = 1;
    camera.clearColor = Blue;
    camera.Object().At(200, 0);
    auto& hud = scene.Add("Hud").Add<Camera>();
    hud.orthographicSize = camera.orthographicSize / 2;
    hud.layerMask = 2;
    hud.order = 1;
    // Without a clear colour the second camera draws over the first one's picture and does not
    // wipe it.
    hud.clearColor.reset();
    AddSprite("white", {300, 0, 0}, Red);
    AddSprite("white", {0, 0, 9}, Green).Object().layer = 1;

    // The camera stands at 200, so the red sprite at 300 appears from 50 to 149. The hud magnifies
    // twice, so green reaches from -100 to 99 and covers red at 90 but not at 110.
    EXPECT_EQ(ColorsAt({{90, 0}, {110, 0}, {-200, 0}, {600, 0}}), "00ff00 ff0000 0000ff 0000ff");
    EXPECT_EQ(Camera::Main(), &camera);
    // The screen is 1280 by 720: 300 - 200 + 640 = 740 and 10 + 360 = 370. The hud, at the origin,
    // halves the offset of (100, 10) from the middle.
    EXPECT_EQ(camera.WorldToScreen({300, 10, 0}), Vec2(740, 370));
    EXPECT_EQ(hud.ScreenToWorld({740, 370}), Vec3(50, 5, 0));
}

TEST_F(Draw, ACameraClearsWhatTheCamerasBeforeItDrew)
{
    AddSprite("white", {0, 0, 0}, Red);
    auto& cover = scene.Add("Cover").Add<Camera>();
    cover.order = 1;
    // This camera draws no layer at all, yet its clearing alone has to wipe out the red sprite.
    cover.layerMask = 0;

    EXPECT_EQ(ColorsAt({{0, 0}}), "000000");
}

TEST_F(Draw, AThresholdMergesWhatACameraDrewIntoATarget)
{
    constexpr int WaterLayer = 4;
    // The main camera leaves the water layer out, so the drops reach the screen only through the
    // target.
    camera.layerMask = 1;
    auto& waterCamera = scene.Add("WaterCamera").Add<Camera>();
    waterCamera.layerMask = 1 << WaterLayer;
    waterCamera.target = std::make_shared<RenderTarget>(RenderTarget{.aspect = 2, .resolution = 0.5F});
    // Copied before each rendering, so that both cameras keep the same scale and the drops land in
    // the mesh where they are in the world.
    waterCamera.OnBeforeRender.Add(phone, [&] { waterCamera.orthographicSize = camera.orthographicSize; });
    for (const float x : {100, 130, 160})
        AddSprite("white", {x, 100, 0}, White.WithAlpha(0.3F)).Object().layer = WaterLayer;

    auto& water = scene.Add("Water").Add<MeshRenderer>();
    // At an aspect of 2 the water camera sees 1440 by 720 units, exactly this quad.
    water.mesh = Mesh::Quad({{-720, -360}, {720, 360}});
    water.target = waterCamera.target;
    water.color = Blue;
    water.threshold = Threshold{.level = 0.4F, .rimWidth = 0.15F, .rimColor = Green};

    // The drops start at 50, 80 and 110. One gives an alpha of 0.3, below the level, so nothing
    // shows at 65. Two give 1 - 0.7 * 0.7 = 0.51, within the rim from 0.4 to 0.55, so 95 is green.
    // Three give about 0.66, so 130 is blue.
    EXPECT_EQ(ColorsAt({{65, 100}, {95, 100}, {130, 100}, {130, -100}}), "000000 00ff00 0000ff 000000");
}

TEST_F(Draw, ALineTapersBetweenItsWorldPoints)
{
    // The object stands far from the line, which must have no effect, as the ends are world
    // points.
    auto& line = scene.Add("Line").At(500, 500).Add<LineRenderer>();
    line.end = {200, 0, 0};
    line.startWidth = 40;
    line.endWidth = 4;

    // The width falls from 40 to 4 over 200 units. At 5 it is about 39, so 15 above the axis is
    // inside; at 195 it is about 5, so 15 above is outside. Nothing is drawn past the end.
    EXPECT_EQ(ColorsAt({{5, 15}, {195, 0}, {195, 15}, {205, 0}}), "ffffff ffffff 000000 000000");
}

TEST_F(Draw, TextKeepsToItsBoundsAndItsOutlineKeepsItsColour)
{
    auto& text = scene.Add("Text").Add<TextRenderer>("I", 200.0F, Red);
    text.outline = {.width = 20, .color = Green};
    EXPECT_EQ(ColorsAt({{0, 0}, {25, 0}, {0, 80}, {0, -80}, {50, 0}}), "ff0000 00ff00 00ff00 00ff00 000000");

    // Aligned left, the text begins at the origin and no longer lies around it, so the letter is
    // looked for in the middle of its bounds.
    text.style.align = TextAlign::Left;
    EXPECT_EQ(text.Bounds().min, Vec2(0, -125));
    EXPECT_EQ(ColorsAt({text.Bounds().Centre()}), "ff0000");
}

TEST_F(Draw, AnOverlayPaintsShapesWithinNestedClips)
{
    AddSprite("white", {0, 0, -50}, Blue).sortingLayer = 9;
    scene.Add("Sketch").Add<Sketch>([&](Painter& painter) {
        {
            // When the scope ends, its clips end too, so the shapes below, which lie outside both
            // rectangles, are painted.
            const Painter::Scope outer(painter);
            painter.ClipTo({{-20, -20}, {20, 20}});
            // A second clip narrows the first and does not replace it. Together they leave x from
            // 0 to 20 and y from -20 to 20; the samples at -10, at 30 and at a height of 30 each
            // lie inside only one of them.
            painter.ClipTo({{0, -40}, {40, 40}});
            painter.FillRect({{-100, -100}, {100, 100}}, Red);
        }
        painter.FillRounded({{100, 0}, {200, 100}}, 30, Green);
        painter.StrokeRounded({{100, 0}, {200, 100}}, 30, 2, Red);
        painter.DrawFilled(sheet.Find("white"), {{-300, 0}, {-200, 100}}, FillFrom::Clockwise, 0.3F);
    });

    EXPECT_EQ(ColorsAt({{10, 0}, {-10, 0}, {30, 0}, {10, 30}}), "ff0000 0000ff 0000ff 0000ff");
    // The stroke lies inside the edge: 101 is red, 103 is fill again and 99 is empty. The point
    // (103, 3) is about 38 from the corner's centre (130, 30), more than the radius of 30, so it
    // is cut off.
    EXPECT_EQ(ColorsAt({{150, 50}, {103, 50}, {101, 50}, {99, 50}, {103, 3}}),
              "00ff00 00ff00 ff0000 000000 000000");
    // 0.3 of a turn is 108 degrees, clockwise from the top. Seen from the middle (-250, 50) the
    // samples lie at about 45, 102, 123 and 353 degrees, so the first two are filled.
    EXPECT_EQ(ColorsAt({{-203, 97}, {-203, 40}, {-203, 20}, {-255, 90}}), "ffffff ffffff 000000 000000");
}

TEST_F(Draw, MemoryStaysBoundedWhileWhatIsShownStaysRight)
{
    constexpr size_t Megabyte = 1 << 20;
    // The flag is in every frame below, in front of the backdrop, so its image has to survive
    // while the backdrops change.
    AddSprite("flag", {0, 0, 0}).order = 1;
    auto& backdrop = AddSprite("white", {0, 0, 0});

    for (int scenery = 0; scenery < 14; ++scenery) {
        // The sheet is a temporary, so the sprite has to keep alive by itself what it is drawn
        // from.
        backdrop.sprite =
            Sheet::Parse("backdrop", "<svg data-units='1'><svg id='a' width='2048' height='2048'/></svg>")
                .Find("a");
        phone.Screenshot();
    }

    EXPECT_LE(Graphics::Current().TextureBytes(), 160 * Megabyte);
    EXPECT_EQ(ColorsAt({{-25, 0}, {25, 0}}), "ff0000 00ff00");
}

TEST_F(Draw, ASheetReadAgainIsFoundInTheAtlasOnlyWhereItLooksTheSame)
{
    // Larger than a shared page holds, so that each raster takes a page of its own.
    const auto painted = [](const char* color, const char* rectangle = "") {
        // Sheet name, sprite id and size are the same in all variants, so none of them can tell
        // two looks apart.
        return fmt::format("<svg data-units='1'><defs><linearGradient id='paint'><stop stop-color='{}'/>"
                           "</linearGradient></defs><svg id='s' width='1100' height='1100'>"
                           "<rect width='1100' height='1100' fill='url(#paint)' {}/></svg></svg>",
                           color, rectangle);
    };
    auto& shown = scene.Add("Sprite").Add<SpriteRenderer>(Sheet::Parse("painted", painted("#f00")).Find("s"));
    EXPECT_EQ(ColorsAt({{0, 0}}), "ff0000");
    const size_t bytes = Graphics::Current().TextureBytes();

    shown.sprite = Sheet::Parse("painted", painted("#f00")).Find("s");
    EXPECT_EQ(ColorsAt({{0, 0}}), "ff0000");
    // A second raster would have added a page of its own, so equal bytes mean that the first one
    // was found.
    EXPECT_EQ(Graphics::Current().TextureBytes(), bytes);

    // The sprite's own text is the same, but what it refers to is not.
    shown.sprite = Sheet::Parse("painted", painted("#0f0")).Find("s");
    EXPECT_EQ(ColorsAt({{0, 0}}), "00ff00");

    // And what it refers to is the same, but its own text is not.
    shown.sprite = Sheet::Parse("painted", painted("#0f0", "opacity='0.5'")).Find("s");
    EXPECT_NE(ColorsAt({{0, 0}}), "00ff00");
}

/// The scenes "Large" and "Small", each of which shows the sheet's sprite of that name.
EngineOptions LargeAndSmallScenes(const Sheet& sheet)
{
    const auto showing = [&](const char* sprite) {
        // The sprite's name is copied, but the sheet is held by reference and has to outlive the
        // phone that builds the scenes.
        return [&sheet, sprite](Scene& scene) {
            scene.Add("Camera").Add<Camera>().orthographicSize = 360;
            scene.Add("Sprite").Add<SpriteRenderer>(sheet.Find(sprite));
        };
    };
    return {.scenes = {{"Large", showing("large")}, {"Small", showing("small")}},
            .display = Display::Offscreen};
}

TEST(Atlas, LetsGoOfWhatOnlyTheSceneBeforeDrew)
{
    const Sheet sheet =
        Sheet::Parse("sizes", "<svg data-units='1'><svg id='large' width='3000' height='3000'/>"
                              "<svg id='small' width='50' height='50'/></svg>");
    Phone phone(LargeAndSmallScenes(sheet));
    phone.Step();
    const size_t largeBytes = Graphics::Current().TextureBytes();

    SceneLoader::Load("Small");
    phone.Step();
    phone.Step();
    const size_t smallBytes = Graphics::Current().TextureBytes();
    SceneLoader::Load("Large");
    phone.Step();
    phone.Step();

    // The large image alone takes 3000 * 3000 * 4 = 36,000,000 bytes, so it cannot still be held
    // here.
    EXPECT_LT(smallBytes, largeBytes / 2);
    // Exactly the first figure again: the small scene left nothing behind either.
    EXPECT_EQ(Graphics::Current().TextureBytes(), largeBytes);
}

TEST(Atlas, ShowsALargeSpriteAgainFromWhatItKeptToTheSameBits)
{
    // Its rows do not split evenly into the bands that are kept apart.
    const Sheet sheet = Sheet::Parse("glow", R"svg(<svg data-units="1">
        <defs><radialGradient id="glow"><stop stop-color="#fc0"/><stop offset="1" stop-color="#06c"/></radialGradient></defs>
        <svg id="large" width="555" height="641"><circle cx="270" cy="320" r="300" fill="url(#glow)"/></svg>
        <svg id="small" width="50" height="50"/>
    </svg>)svg");
    Phone phone(LargeAndSmallScenes(sheet));
    const Bitmap first = phone.Screenshot();

    // The scene between lets go of the large one's image.
    SceneLoader::Load("Small");
    phone.Step(2);
    SceneLoader::Load("Large");
    phone.Step();

    // Every pixel has to be equal, not just close; in a gradient even a band put back one row off
    // would show.
    EXPECT_TRUE(phone.Screenshot().pixels == first.pixels);
}

TEST(Atlas, AForeseenSpriteIsRasterisedAheadOnceAndItsFirstShowingLooksTheSame)
{
    // The screenshots of a scene that shows nothing, foreseeing the sprite or not, and of the scene that
    // shows it after it, with how often it was rasterised before and after the second scene's first frame.
    const auto showings = [](bool foreseeing) {
        const auto art = std::make_shared<const CountedArt>();
        // `sprite` and `art` share one object, so the count of its paints covers both scenes.
        const Sprite sprite(art);
        const auto empty = [&](Scene& scene) {
            scene.Add("Camera").Add<Camera>().orthographicSize = 360;
            if (!foreseeing)
                return;
            // As large as the next scene's camera shows it.
            scene.Add("Sketch").Add<Sketch>([&](Painter& painter) {
                // The overlay measures in pixels, while the next camera shows 720 units over the
                // screen's height, so a unit is `Height() / 720` pixels. The size has to agree
                // with that for the image to be of use there.
                painter.Foresee(sprite, Rect::Around(Vec2(0), sprite.Size() * Screen::Height() / 720.0F));
            });
        };
        const auto showing = [&](Scene& scene) {
            scene.Add("Camera").Add<Camera>().orthographicSize = 360;
            scene.Add("Sprite").Add<SpriteRenderer>(sprite);
        };
        Phone phone(
            EngineOptions{.scenes = {{"Empty", empty}, {"Showing", showing}}, .display = Display::Offscreen});
        phone.Step(10);
        // Besides the thread's, the test holds two: `art` and `sprite`.
        StepUntilNoThreadHolds(phone, sprite, 2);
        const Bitmap before = phone.Screenshot();
        const int paintsBefore = art->Paints();
        SceneLoader::Load("Showing");
        phone.Step();
        return std::tuple(before.pixels, paintsBefore, phone.Screenshot().pixels, art->Paints());
    };

    const auto [emptyForeseeing, paintsAhead, shownForeseen, paintsForeseeing] = showings(true);
    const auto [empty, paintsNotAhead, shown, paints] = showings(false);
    EXPECT_TRUE(emptyForeseeing == empty);
    EXPECT_TRUE(shownForeseen == shown);
    // Painted once ahead and not again when shown. The second run is the control, in which the
    // same painting happens only with the showing.
    EXPECT_EQ(std::tuple(paintsAhead, paintsForeseeing), std::tuple(1, 1));
    EXPECT_EQ(std::tuple(paintsNotAhead, paints), std::tuple(0, 1));
}

TEST(Atlas, AForeseenTextIsPlacedAheadAndItsFirstShowingLooksTheSame)
{
    // The atlas's bytes once a scene that shows nothing has foreseen a text, or not, and after the first
    // frame of the text's showing later in the scene, with a screenshot of that frame.
    const auto showings = [](bool foreseeing) {
        const TextLayout text("Foreseen", {.size = 60});
        // The sketch reads this by reference. While it is false the text is only prepared, or
        // skipped in the control run; once true, it is really drawn.
        bool shown = false;
        const auto build = [&](Scene& scene) {
            scene.Add("Camera").Add<Camera>().orthographicSize = 360;
            scene.Add("Sketch").Add<Sketch>([&](Painter& painter) {
                if (!shown && !foreseeing)
                    return;
                if (!shown)
                    painter.ForeseeOnly();
                painter.DrawText(text, Rect::Around(Vec2(0), Vec2(500, 100)), Red,
                                 {.width = 4, .color = Green});
            });
        };
        Phone phone(EngineOptions{.scenes = {{"Sketch", build}}, .display = Display::Offscreen});
        phone.Step(10);
        // The text is made on another thread, and placed in a frame after.
        for (int frame = 0; foreseeing && frame < 500 && Graphics::Current().TextureBytes() == 0; ++frame) {
            phone.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const size_t bytesAhead = Graphics::Current().TextureBytes();
        shown = true;
        const Bitmap first = phone.Screenshot();
        return std::tuple(bytesAhead, first.pixels, Graphics::Current().TextureBytes());
    };

    const auto [bytesAheadForeseeing, shownForeseen, bytesForeseeing] = showings(true);
    const auto [bytesAhead, shown, bytes] = showings(false);
    EXPECT_EQ(bytesAhead, 0U);
    EXPECT_GT(bytesAheadForeseeing, 0U);
    EXPECT_EQ(bytesForeseeing, bytesAheadForeseeing) << "the showing found what was foreseen";
    EXPECT_TRUE(shownForeseen == shown);
}

TEST(Atlas, LetsGoWithinASceneOfWhatWasNotDrawnForAFewSeconds)
{
    constexpr size_t Megabyte = 1 << 20;
    std::string svg = "<svg data-units='1'>";
    for (const char* name : {"first", "second", "third"})
        svg += fmt::format("<svg id='{}' width='2048' height='2048'/>", name);
    const Sheet sheet = Sheet::Parse("large", svg + "</svg>");
    SpriteRenderer* shown = nullptr;
    // Runs when the phone builds the scene and fills in `shown`, which the test may use only after
    // that.
    const auto build = [&](Scene& scene) {
        scene.Add("Camera").Add<Camera>().orthographicSize = 360;
        shown = &scene.Add("Sprite").Add<SpriteRenderer>(sheet.Find("first"));
    };
    Phone phone(EngineOptions{.scenes = {{"Large", build}}, .display = Display::Offscreen});
    // Each step now counts as a whole second, so the six steps below are six seconds without the
    // first sprite.
    phone.frameSeconds = 1;
    phone.Step();

    // Each takes a page of 16 MB; the third is more than the scene's budget.
    shown->sprite = sheet.Find("second");
    phone.Step(6);
    shown->sprite = sheet.Find("third");
    phone.Step(2);

    // Two pages are left, the second and the third, a little over 32 MB with their margins. Had
    // the first stayed, there would be 48 MB; had the second gone after two seconds, 16 MB.
    EXPECT_LT(Graphics::Current().TextureBytes(), 40 * Megabyte);
    EXPECT_GT(Graphics::Current().TextureBytes(), 32 * Megabyte);
}

TEST(Atlas, GathersWhatANewSceneStillDrawsOntoFewerPages)
{
    // Drawn in this order, the fillers take more than a page, and red and green start on different pages.
    std::string svg =
        "<svg data-units='1'>"
        "<svg id='red' width='50' height='50'><rect width='50' height='50' fill='#f00'/></svg>"
        "<svg id='green' width='200' height='200'><rect width='200' height='200' fill='#0f0'/></svg>";
    constexpr int Fillers = 5;
    for (int filler = 0; filler < Fillers; ++filler)
        svg += fmt::format("<svg id='filler{}' width='900' height='900'/>", filler);
    const Sheet sheet = Sheet::Parse("pages", svg + "</svg>");

    const auto add = [&](Scene& scene, const std::string& sprite, Vec3 position, int order) {
        // The order decides which sprite is drawn first, and with it the order in which the images
        // get their places.
        scene.Add(sprite).SetPosition(position).Add<SpriteRenderer>(sheet.Find(sprite)).order = order;
    };
    const auto addPair = [&](Scene& scene, int greenOrder) {
        scene.Add("Camera").Add<Camera>().orthographicSize = 360;
        add(scene, "red", {-200, 0, 0}, 0);
        add(scene, "green", {200, 0, 0}, greenOrder);
    };
    const auto crowded = [&](Scene& scene) {
        // Green is drawn after the fillers and red before them, which keeps the two apart in the
        // atlas.
        addPair(scene, Fillers + 1);
        for (int filler = 0; filler < Fillers; ++filler)
            add(scene, fmt::format("filler{}", filler), {0, 0, 0}, filler + 1);
    };
    Phone phone(
        EngineOptions{.scenes = {{"Crowded", crowded}, {"Pair", [&](Scene& scene) { addPair(scene, 1); }}},
                      .display = Display::Offscreen});
    phone.Step();
    const size_t crowdedBytes = Graphics::Current().TextureBytes();

    SceneLoader::Load("Pair");
    phone.Step();

    // The pages of the fillers are no longer needed, and one step is enough to give some of them
    // back.
    EXPECT_LT(Graphics::Current().TextureBytes(), crowdedBytes);
    const Bitmap frame = phone.Screenshot();
    const Vec2 middle = Screen::Size() / 2.0F;
    // Moved images have to be drawn from their new places; a stale one would show another colour
    // here.
    EXPECT_EQ(frame.At(middle + Vec2(-200, 0)), Red);
    EXPECT_EQ(frame.At(middle + Vec2(200, 0)), Green);
}

TEST(Atlas, GathersAtTheSamePageWhetherOrNotAFrameMadeASmallImage)
{
    // Each filler takes a shared page, and the backdrop a page of its own of a little more than one.
    constexpr int Fillers = 9;
    constexpr int Staying = 6;
    std::string svg = "<svg data-units='1'><svg id='backdrop' width='1100' height='1000'/>"
                      "<svg id='small' width='200' height='100'/>";
    for (int filler = 0; filler < Fillers; ++filler)
        svg += fmt::format("<svg id='filler{}' width='900' height='900'/>", filler);
    const Sheet sheet = Sheet::Parse("pages", svg + "</svg>");

    // Six fillers stay, and a seventh changes twice: the atlas makes two pages more than it held after the
    // first frame, and gathers what it drew in the last few seconds. The small image, made or not in the
    // frame after, gets a page of its own in that frame.
    const auto bytesAfter = [&](bool smallShown) {
        SpriteRenderer* changing = nullptr;
        SpriteRenderer* small = nullptr;
        const auto build = [&](Scene& scene) {
            scene.Add("Camera").Add<Camera>().orthographicSize = 360;
            scene.Add("Backdrop").Add<SpriteRenderer>(sheet.Find("backdrop"));
            for (int filler = 0; filler < Staying; ++filler)
                scene.Add(fmt::format("Filler{}", filler))
                    .Add<SpriteRenderer>(sheet.Find(fmt::format("filler{}", filler)));
            changing =
                &scene.Add("Changing").Add<SpriteRenderer>(sheet.Find(fmt::format("filler{}", Staying)));
            small = &scene.Add("Small").Add<SpriteRenderer>(sheet.Find("small"));
            // Present in both runs but hidden, so that they differ only in whether it is shown
            // later.
            small->SetEnabled(false);
        };
        Phone phone(EngineOptions{.scenes = {{"Pages", build}}, .display = Display::Offscreen});
        // A step counts as two seconds, so the five steps at the end are ten seconds.
        phone.frameSeconds = 2;
        phone.Step();
        // Shows filler 7 and then 8 in place of 6, one frame for each change.
        for (int next = Staying + 1; next < Fillers; ++next) {
            changing->sprite = sheet.Find(fmt::format("filler{}", next));
            phone.Step();
        }
        small->SetEnabled(smallShown);
        phone.Step(5);
        return Graphics::Current().TextureBytes();
    };

    // The first changing filler, drawn only in the first frame, has gone either way: eight shared pages are
    // left, and the small image has found room on one of them.
    constexpr size_t SharedPage = 1024 * 1024 * 4;
    // An image on a page of its own takes two pixels more each way than its size: 1102 * 1002 * 4
    // = 4,416,816 bytes, against 4,194,304 for a shared page.
    constexpr size_t BackdropPage = (1100 + 2) * (1000 + 2) * 4;
    const size_t shown = bytesAfter(true);
    EXPECT_EQ(shown, bytesAfter(false));
    EXPECT_EQ(shown, 8 * SharedPage + BackdropPage);
}

TEST(Zoom, SharpensASpriteWithoutHoldingUpTheFrame)
{
    const auto build = [](Scene& scene) {
        // At 1100 wide the strip gets a page of its own, so a sharper image shows up in the byte
        // count. On a shared page it could go unseen.
        const Sheet sheet =
            Sheet::Parse("strip", "<svg data-units='1'><svg id='a' width='1100' height='9'/></svg>");
        scene.Add("Camera").Add<Camera>().orthographicSize = 360;
        scene.Add("Strip").Add<SpriteRenderer>(sheet.Find("a"));
    };
    Phone phone(EngineOptions{.scenes = {{"Test", build}}, .display = Display::Offscreen});
    phone.Step();
    const size_t bytesBefore = Graphics::Current().TextureBytes();

    // From 360 to 200 the picture grows 1.8 times.
    phone.Get<Camera>("Camera").orthographicSize = 200;
    phone.Step();

    // The frame right after the zoom adds no image, so it was drawn from the one already there.
    EXPECT_EQ(Graphics::Current().TextureBytes(), bytesBefore);
    // The sharper image needs about 1.8 * 1.8 = 3.24 times the pixels; together with the first one
    // that is more than four times the first count.
    EXPECT_TRUE(phone.Until([&] { return Graphics::Current().TextureBytes() > 4 * bytesBefore; }, 600s));
}

} // namespace
} // namespace zelmo
