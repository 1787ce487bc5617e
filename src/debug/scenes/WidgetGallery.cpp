/*
 * Builds a scene that shows small widget and fitting components side by side, some in the world
 * and some on the canvas. `BuildWidgetGallery` first sets up the camera, a tiled floor and a
 * walking figure, then the pieces that attach themselves to the canvas. The legend has to come
 * before the buttons and the paired texts, because the buttons and their controllers are added to
 * it and the canvas text goes under its parent.
 */
#include "debug/scenes/TrialScenes.h"

#include "core/text/LocalizeComponent.h"
#include "core/widgets/Decorations.h"
#include "core/widgets/ScreenFitting.h"
#include "debug/scenes/TrialFrame.h"
#include "engine/draw/Sheet.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "shell/common/ShellButtons.h"

namespace zelmo {

namespace {

constexpr float CameraSize = 18;
constexpr float TileSize = 4;
// The view reaches from -18 to 18, so a tile 4 high that rests on the lower edge has its top at 4
// - 18 = -14.
constexpr float FloorY = TileSize - CameraSize;

void AddTiledFloor(Scene& scene)
{
    auto& tiler = scene.Add("Floor").At(-30, FloorY - TileSize / 2).Add<SpriteTiler>();
    tiler.tileSprite = Sheet::Load("maze/tiles").Find("plate");
    tiler.numTiles = 16;
    for (int index = 0; index < tiler.numTiles; ++index) {
        // Positions count from the floor object at x -30. The last of the 16 tiles is centred on
        // -30 + 15 * 4 = 30, so the row covers x from -32 to 32.
        SceneObject& tile = tiler.Object().AddChild("Tile").At(static_cast<float>(index) * TileSize, 0);
        tile.Add<SpriteRenderer>(tiler.tileSprite).size = Vec2(TileSize);
    }
}

void AddWalker(Scene& scene)
{
    SceneObject& imp = scene.Add("Walker").At(-26, FloorY);
    imp.Add<SpriteClips>("defence/imp", "walk");
    imp.Add<Walker>().velocity = 0.04F;
}

// `text` must have a parent, since the component goes on a new sibling and finds the text by name
// and type. Each caller therefore wraps its text in a "Greeting" object.
void LocalizeBySibling(const SceneObject& text, std::string type)
{
    auto& localize = text.Parent()->AddChild("Localize").Add<LocalizeComponent>();
    localize.TextObjectName = text.name;
    localize.TextObjectType = std::move(type);
}

/// One of the two shows, by the script of the language.
void AddPairedTexts(Scene& scene, SceneObject& canvas)
{
    constexpr auto TextKey = "Great";
    SceneObject& worldText = scene.Add("Greeting").AddChild("WorldText");
    worldText.Add<TextRenderer>(TextKey, 3.0F, brand::Ink);
    LocalizeBySibling(worldText, "TextMesh");

    SceneObject& uiText = canvas.AddChild("Greeting").AddChild("UiText");
    uiText.Add<Text>(TextKey, 60.0F, brand::Ink);
    LocalizeBySibling(uiText, "Text");
}

/// These begin outside the canvas and find their own way onto it.
void AddSelfFittingPieces(Scene& scene)
{
    scene.Add("CanvasScaler").Add<AutoAddCanvasScaler>();

    SceneObject& frame = scene.Add("Frame");
    frame.Add<Image>(Transparent).border = {.width = 6, .color = brand::Teal};
    frame.Add<AutoCanvasImageScaler>();

    SceneObject& blinker = scene.Add("Blinker");
    // The anchors are fractions of the parent. On a canvas of 1280 by 720 they span about 102 by
    // 101, which is nearly square.
    UiRect::Of(blinker).anchorMin = {0.88F, 0.8F};
    UiRect::Of(blinker).anchorMax = {0.96F, 0.94F};
    blinker.Add<AutoAttachToCanvas>();
    auto& toggle = blinker.Add<Controller_ImageToggle>();
    toggle.sprite1 = CommonIcon("eye");
    toggle.sprite2 = CommonIcon("eye_off");
    blinker.Add<Image>(toggle.sprite1, brand::Indigo);
}

} // namespace

void BuildWidgetGallery(Scene& scene)
{
    AddSkyCamera(scene, CameraSize);
    AddTiledFloor(scene);
    AddWalker(scene);
    AddSelfFittingPieces(scene);

    SceneObject& legend = AddLegend(scene, "Small components", {"Both buttons lead to Tepanyo's tutorial."});
    AddButton(legend, "Button_Zelmo", "Open it directly")
        .OnClick.Add(legend.Add<ButtonController_Zelmo>(), &ButtonController_Zelmo::ZelmoButtonClicked);
    AddButton(legend, "Button_Play", "Load it in the background")
        .OnClick.Add(legend.Add<ButtonController_Play>(), &ButtonController_Play::PlayButtonClicked);
    AddPairedTexts(scene, *legend.Parent());
}

} // namespace zelmo
