/*
 * Builds the parts of menus and panels out of a few small helpers. Pictures, panels, covers and
 * buttons go through AddPicture, and written parts go through AddText, so they share one sorting
 * layer. AddText shows its string as it is, while AddCaption takes a text key and localizes it
 * first. The larger pieces, such as the settings row and the slide panel, are put together from
 * these helpers.
 */
#include "defence/level/scenes/GuiParts.h"

#include "core/input/InputListener.h"
#include "core/text/Localizer.h"
#include "defence/Dimensions.h"
#include "defence/level/buttons/SwitchButtons.h"
#include "defence/level/director/Controller_TutorialPanel.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"

namespace zelmo::drenchford {

namespace {

// One layer above the labels, which the water meter's tick also uses.
constexpr int GuiSorting = sorting::Labels + 1;
/// Buttons hear of a touch before anything in the world does.
constexpr float LeastButtonPriority = 100;

Template SlideTemplate(const Slide& slide)
{
    // The slide is captured by value, as the page is built after this function has returned.
    const auto build = [slide](SceneObject& page) {
        constexpr Vec2 Frame{11, 10};
        constexpr Vec2 FrameCentre{-10, 0};
        constexpr float MostZoom = 1.5F;
        SpriteClips& picture = AddClips(page.AddChild("Picture"), slide.sheet, slide.clip);
        picture.Play(slide.clip);
        const Rect bounds = picture.LocalBounds();
        // The smallest factor wins, so the picture fits the frame both ways and is never enlarged
        // beyond 1.5. A clip of 22 by 10 gets 0.5 from its width, while one of 2 by 2 stops at
        // 1.5.
        const float zoom = std::min({Frame.x / bounds.Width(), Frame.y / bounds.Height(), MostZoom});
        // Subtracting the scaled centre puts the middle of the picture, not its origin, on the
        // frame's centre. With a centre at x 2 and a zoom of 0.5 the origin goes to -11, and the
        // middle lands on -10.
        picture.Object().SetScale(zoom).SetLocalPosition({FrameCentre - bounds.Centre() * zoom, 0});
        AddCaption(page, slide.text, {5.8F, 0}, BodySize, {18.5F, 11});
    };
    return {"Slide", build};
}

} // namespace

SceneObject& AddMainCamera(Scene& scene)
{
    SceneObject& object = scene.Add("Main Camera").At(0, 0, dimensions::CameraZ);
    object.Add<Camera>().orthographicSize = dimensions::CameraSize;
    return object;
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vec2 place)
{
    auto& picture =
        parent.AddChild(std::move(name)).At(place.x, place.y).Add<SpriteRenderer>(MenuSprite(sprite));
    picture.sortingLayer = GuiSorting;
    return picture;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, std::string_view sprite, Vec2 place, Vec2 size)
{
    SpriteRenderer& panel = AddPicture(parent, std::move(name), sprite, place);
    panel.size = size;
    return panel.Object();
}

SceneObject& AddCover(SceneObject& parent, std::string name, float opacity)
{
    // Large enough to cover the view all the while that a screen slides in.
    SceneObject& cover = AddPanel(parent, std::move(name), "cover", {0, 0}, {70, 110});
    cover.Get<SpriteRenderer>()->color.a = opacity;
    return cover;
}

SpriteClips& AddClips(SceneObject& object, std::string_view sheet, std::string_view clip)
{
    auto& clips = object.Add<SpriteClips>("defence/" + std::string(sheet), clip);
    clips.sortingLayer = GuiSorting;
    return clips;
}

SpriteClips& AddProfessor(SceneObject& parent, Vec2 place, std::string_view clip)
{
    return AddClips(parent.AddChild("Professor").At(place.x, place.y), "professor", clip);
}

TextRenderer& AddText(SceneObject& object, std::string text, float size, Vec2 box)
{
    auto& display = object.Add<TextRenderer>(std::move(text), size, Chalk);
    display.sortingLayer = GuiSorting;
    // The box width sets where lines wrap, and the whole box is the space the text has to fit
    // into.
    display.style.wrapWidth = box.x;
    display.style.fitInto = box;
    return display;
}

TextRenderer& AddText(SceneObject& parent, std::string name, Vec2 place, std::string text, float size,
                      Vec2 box)
{
    return AddText(parent.AddChild(std::move(name)).At(place.x, place.y), std::move(text), size, box);
}

TextRenderer& AddCaption(SceneObject& parent, std::string_view key, Vec2 place, float size, Vec2 box)
{
    return AddText(parent, "Caption", place, Localizer::LocalizeText(key), size, box);
}

TextRenderer& Outlined(TextRenderer& text)
{
    constexpr float WidthPerSize = 0.09F;
    // The width is worked out once from the present size: size 2 gives 0.18. Set the size before
    // calling this.
    text.outline = {.width = text.style.size * WidthPerSize, .color = Ink};
    return text;
}

SpriteButton& MakeTouchable(SceneObject& object, Vec2 size)
{
    object.Add<BoxCollider>(Vec3(size, 1)).isTrigger = true;
    // Adding the serial number gives every button its own priority, so overlapping buttons have a
    // fixed order. Serial 7 gives 107.
    auto& listener = object.Add<InputListener>(LeastButtonPriority + static_cast<float>(object.Serial()));
    // The camera is searched for among the parents right now, so the object must already hang
    // below its camera when this is called.
    listener.inputCamera = object.GetInParents<Camera>();
    return object.Add<SpriteButton>();
}

SceneObject& AddButton(SceneObject& parent, std::string name, std::string_view sprite, Vec2 place)
{
    SpriteRenderer& picture = AddPicture(parent, std::move(name), sprite, place);
    // The touch area is taken from the sprite's own size, so it matches the picture.
    return MakeTouchable(picture.Object(), picture.sprite.Size()).Object();
}

SceneObject& AddWideButton(SceneObject& parent, std::string name, std::string_view textKey, Vec2 place,
                           std::string_view sprite)
{
    SceneObject& button = AddButton(parent, std::move(name), sprite, place);
    AddCaption(button, textKey, {0, 0.2F}, 1.9F, {14.5F, 3});
    return button;
}

SceneObject& AddRollout(SceneObject& owner, const std::string& name, std::string_view sprite, Vec2 place)
{
    constexpr float Behind = 0.1F;
    constexpr float HiddenByOwner = 0.93F;
    // The button is a child of its owner, a little behind it and slightly smaller, so that it is
    // covered when the two line up. The place given here is the rolled-out one.
    return AddButton(owner, name + "Rollout", sprite, place)
        .At(place.x, place.y, Behind)
        .SetScale(HiddenByOwner);
}

void AddSettings(SceneObject& parent, Vec2 place)
{
    SceneObject& settings = AddButton(parent, "Settings", "settings", place);
    settings.Add<ButtonController_Settings>();
    // The three rollouts stand one, two and three spacings to the right of the settings button.
    AddRollout(settings, "Sound", "settings_btns_sfx_on", {ButtonSpacing, 0}).Add<ButtonController_Sound>();
    AddRollout(settings, "Music", "settings_btns_music_on", {2 * ButtonSpacing, 0})
        .Add<ButtonController_Music>();
    AddRollout(settings, "Vibrate", "settings_btns_vibe_on", {3 * ButtonSpacing, 0})
        .Add<ButtonController_Vibrate>();
}

SceneObject& AddSlidePanel(SceneObject& parent, std::string name, Vec2 place,
                           const std::vector<Slide>& slides)
{
    constexpr Vec2 ButtonPlace{13.5F, -8};
    SceneObject& board = AddPanel(parent, std::move(name), "chalkboard", place, {35, 17});
    auto& panel = board.Add<Controller_TutorialPanel>();
    panel.slidePosition = board.AddChild("SlidePosition").At(0, 0.5F);
    // The slides are stored as templates in the order given; no page is built here.
    std::ranges::transform(slides, std::back_inserter(panel.slides), SlideTemplate);
    AddButton(board, "PreviousButton", "back", ButtonPlace - Vec2(ButtonSpacing, 0));
    // This button and EndButton share one place, so they would cover each other if both were
    // shown. PreviousButton stands one spacing to their left.
    AddButton(board, "NextButton", "lc_nextlevel_btn", ButtonPlace);
    AddButton(board, "EndButton", "done", ButtonPlace);
    return board;
}

} // namespace zelmo::drenchford
