/*
 * Small scenes are built in code for each widget, run for a known time and then measured: scales,
 * positions, sprites and the colour of a pixel. The progress bars use sprites from a tiny sheet
 * whose sizes make the expected positions easy to work out by hand. The other widgets are timed,
 * fitted to the screen or attached to a canvas, and their cases check the result after start or
 * after a given number of seconds.
 */
#include "core/widgets/CameraFader.h"
#include "core/widgets/Decorations.h"
#include "core/widgets/DestroyAfterDelay.h"
#include "core/widgets/ProgressBar_Meter.h"
#include "core/widgets/ProgressBar_ThreeSlice.h"
#include "core/widgets/ScreenFitting.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteClips.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Phone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

// Parsed once and kept for the whole run, so sprites and clips can refer to it from any test. The
// clip "inactive" shows the cap and "active" the track, which makes the two easy to tell apart.
const Sheet& BarSheet()
{
    static const Sheet sheet = Sheet::Parse("bar", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <metadata><clip name="inactive" frames="cap"/><clip name="active" frames="track"/></metadata>
        <svg id="track" width="1000" height="100"/><svg id="cap" width="100" height="100"/></svg>)");
    return sheet;
}

SceneObject& AddPart(SceneObject& parent, std::string name, const char* sprite)
{
    return parent.AddChild(std::move(name)).Add<SpriteRenderer>(BarSheet().Find(sprite)).Object();
}

void BuildMeter(Scene& scene)
{
    auto& bar = scene.Add("Bar");
    AddPart(bar, "Background", "track");
    AddPart(bar, "Meter", "track");
    bar.Add<ProgressBar_Meter>().marker = {"Marker", [](SceneObject&) {}};
}

// The caps and the centre belong to the meter, while the value marker and the indicators are its
// siblings.
void BuildThreeSlice(Scene& scene)
{
    auto& bar = scene.Add("Bar");
    auto& meter = AddPart(bar, "Meter", "track");
    for (const char* part : {"LeftCap", "RightCap", "Center"})
        AddPart(meter, part, "cap");
    AddPart(bar, "CurrentValueMarker", "cap");
    bar.AddChild("Indicators");
    // The star and its icon have clips of their own, and the tests look at both.
    const Template star("Star", [](SceneObject& object) {
        object.Add<SpriteClips>().sheet = &BarSheet();
        object.AddChild("Icon").Add<SpriteClips>().sheet = &BarSheet();
    });
    bar.Add<ProgressBar_ThreeSlice>().eventDefinitions = {{"star", star}};
}

TEST(ProgressBar_Meter, StretchesWithinItsBoundsAndPlacesItsMarkers)
{
    Phone phone(BuildMeter);
    auto& bar = phone.Get<ProgressBar_Meter>("Bar");
    bar.Initialize(8, 2, {1});
    // The second call replaces the markers of the first. The track is 10 units long, so the marker
    // for 6 of 8 stands at 7.5 and the meter is scaled to 2 / 8 = 0.25.
    bar.Initialize(8, 2, {6});
    EXPECT_FLOAT_EQ(phone.Object("Bar/Meter").Scale().x, 0.25);
    EXPECT_EQ(phone.Object("Bar/Marker").LocalPosition(), Vec3(7.5, 0, -2));

    bar.SetCurrentValue(20);
    EXPECT_EQ(bar.CurrentValue(), 8);
    // The upper bound changes the value itself, but a negative value is kept and just drawn as an
    // empty bar.
    bar.SetCurrentValue(-3);
    EXPECT_EQ(bar.CurrentValue(), -3);
    EXPECT_EQ(phone.Object("Bar/Meter").Scale().x, 0);

    phone.log.ExpectError("ProgressBar Initialize was passed a max value of <0.0f or NaN");
    // A maximum of 0 is refused with an error, and the scale and the marker must end at 0 and not
    // at the result of a division by it.
    bar.Initialize(0, 0);
    EXPECT_EQ(phone.Object("Bar/Meter").Scale().x, 0);
    EXPECT_EQ(phone.Object("Bar/Marker").LocalPosition().x, 0);
}

TEST(ProgressBar_ThreeSlice, IsFullAtItsLastMarkerAndLightsThoseItHasPassed)
{
    Phone phone(BuildThreeSlice);
    auto& bar = phone.Get<ProgressBar_ThreeSlice>("Bar");
    const auto shows = [&](const char* part) { return phone.Get<SpriteRenderer>(part).visible; };
    EXPECT_FALSE(shows("Meter/Center"));
    // An event without a definition still counts towards the maximum, which is the largest value,
    // 40, and not the one added last.
    bar.addEvent(10, "undefined");
    bar.addEvent(40, "undefined");
    bar.addEvent(20, "star");
    EXPECT_EQ(bar.MaxValue(), 40);
    EXPECT_EQ(phone.Object("Indicators/Star").LocalPosition(), Vec3(0, 0, -3));

    bar.SetCurrentValue(20);
    // The fill runs over the 8 units between the caps, from -4 to 4. A value of 20 out of 40 ends
    // it at -4 + 8 * 20 / 40 = 0, which is also where the star stands.
    EXPECT_FLOAT_EQ(phone.Get<SpriteRenderer>("Meter/Center").Bounds().min.x, -4);
    EXPECT_FLOAT_EQ(phone.Get<SpriteRenderer>("Meter/Center").Bounds().max.x, 0);
    // Reaching a marker exactly is enough to light it.
    EXPECT_EQ(phone.Get<SpriteClips>("Star/Icon").CurrentClip(), "active");
    EXPECT_FALSE(shows("Meter/RightCap"));

    // 50 lies beyond the last marker, so the value marker stops at the end, 4, and the right cap
    // appears.
    bar.SetCurrentValue(50);
    EXPECT_TRUE(shows("Meter/RightCap"));
    EXPECT_FLOAT_EQ(phone.Object("CurrentValueMarker").LocalPosition().x, 4);
    // Falling below a marker puts it out again.
    bar.SetCurrentValue(19);
    EXPECT_EQ(phone.Get<SpriteClips>("Indicators/Star").CurrentClip(), "inactive");
}

TEST(CameraFader, StaysBlackBetweenItsTwoReports)
{
    Phone phone([](Scene& scene) {
        // A white background makes the brightness of the pixel depend on the fader alone.
        scene.Add("Camera").Add<Camera>().clearColor = White;
        scene.Add("Fader").Add<CameraFader>();
    });
    auto& fader = phone.Get<CameraFader>("Fader");
    const auto brightness = [] { return Engine::Current().Capture().At({9, 9}).r; };
    int reports = 0;
    fader.NotifyFadeComplete.Add(phone, [&] { ++reports; });

    fader.fadeOut();
    // The fade takes one second, so half of the light is left at this point.
    phone.Run(0.5s);
    EXPECT_NEAR(brightness(), 0.5, 0.02);
    // The screen stays black long after the fade, and the report is not repeated.
    phone.Run(2s);
    EXPECT_EQ(brightness(), 0);
    EXPECT_EQ(reports, 1);

    fader.fadeIn();
    phone.Run(2s);
    EXPECT_EQ(brightness(), 1);
    EXPECT_EQ(reports, 2);
}

TEST(ScreenFitting, FitsObjectsToTheViewAndTheRootCanvas)
{
    Phone phone([](Scene& scene) {
        scene.Add("Camera").Add<Camera>();
        scene.Add("Canvas").Add<Canvas>().Object().AddChild("Front");
        scene.Add("Quad").Add<FitToScreen>();
        // The height decides the scale: 720 / 360 = 2, so the canvas measures 1280 / 2 = 640 by
        // 360. The width of 100 has no influence.
        scene.Add("Scaler").Add<AutoAddCanvasScaler>().ReferenceResolution = {100, 360};
        // The offset must be gone at the end, when the image covers the screen exactly.
        scene.Add("Backdrop").At(5, 5).Add<AutoCanvasImageScaler>();
        scene.Add("Panel").Add<AutoAttachToCanvas>();
    });

    EXPECT_LT(glm::distance(phone.Object("Quad").Scale(), Vec3(17.7778F, 10, 1)), 1e-3);
    EXPECT_FALSE(phone.Shows("Scaler"));
    EXPECT_EQ(phone.Get<UiRect>("Canvas/Panel").CurrentSize(), Vec2(640, 360));
    // As the first child the backdrop is drawn behind "Front", which was there before it.
    EXPECT_EQ(phone.Object("Canvas").Children().front()->name, "Backdrop");
    EXPECT_EQ(phone.Get<UiRect>("Backdrop").ScreenBounds(), (Rect{{0, 0}, {1280, 720}}));
}

TEST(Decorations, MoveBlinkAndGoInTheirOwnTime)
{
    Phone phone([](Scene& scene) {
        scene.Add("Cloud").Add<Walker>();
        scene.Add("Spark").Add<DestroyAfterDelay>(0.6F);
        auto& toggle =
            scene.Add("Lamp").Add<Image>(BarSheet().Find("cap")).Object().Add<Controller_ImageToggle>();
        toggle.sprite1 = BarSheet().Find("cap");
        toggle.sprite2 = BarSheet().Find("track");
    });

    // At 0.5 s the lamp has changed once and the spark has 0.1 s left; at 1 s the lamp has changed
    // back and the spark is gone.
    phone.Run(0.5s);
    EXPECT_EQ(phone.Get<Image>("Lamp").sprite.Name(), "track");
    EXPECT_TRUE(phone.Shows("Spark"));
    phone.Run(0.5s);
    EXPECT_EQ(phone.Get<Image>("Lamp").sprite.Name(), "cap");
    EXPECT_FALSE(phone.Shows("Spark"));
    // The cloud covers 5 units in its one second.
    EXPECT_NEAR(phone.Object("Cloud").Position().x, 5, 1e-4);

    SceneObject& lamp = phone.Object("Lamp").SetActive(false);
    phone.Run(1s);
    lamp.SetActive(true);
    phone.Run(0.5s);
    EXPECT_EQ(phone.Get<Image>("Lamp").sprite.Name(), "track") << "it blinks on after it was hidden";
}

} // namespace
} // namespace zelmo
