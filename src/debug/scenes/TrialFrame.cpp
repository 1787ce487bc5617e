/*
 * Holds the shared pieces of the trial scenes: a camera with a sky, flat coloured slabs, and a
 * legend card with a restart button. AddLegend returns its card so that a scene can put more into
 * it, and AddRestartButton is meant for that card.
 */
#include "debug/scenes/TrialFrame.h"

#include "core/widgets/Decorations.h"
#include "core/widgets/ScreenFitting.h"
#include "debug/overlays/FrameTime.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace zelmo {

namespace {

// The sky draws first, the slabs cover it, and orders from 0 upwards are free for what stands in
// front.
constexpr int SkyOrder = -2;
constexpr int SlabOrder = -1;
constexpr Vec2 LegendOffset{24, -28};
constexpr float LegendWidth = 400;

} // namespace

void AddSkyCamera(Scene& scene, float orthographicSize)
{
    scene.Add("MainCamera").Add<Camera>().orthographicSize = orthographicSize;

    SceneObject& sky = scene.Add("Sky");
    auto& quad = sky.Add<MeshRenderer>();
    // A unit square around the origin, so scaling it to the screen keeps it centred. Its two
    // triangles share the diagonal from corner 1 to corner 2, and both run clockwise.
    quad.mesh = {.vertices = {{-0.5F, -0.5F}, {-0.5F, 0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}},
                 .triangles = {0, 1, 2, 2, 1, 3}};
    quad.order = SkyOrder;
    auto& gradient = sky.Add<GradientQuad>();
    gradient.StartColor = brand::Paper;
    gradient.EndColor = Color::Hex(0xBDE8FF);
    sky.Add<FitToScreen>();
}

// The area goes into the mesh while the object stays at the origin, so a collider added to the
// slab can use the same world coordinates.
SceneObject& AddSlab(Scene& scene, std::string name, const Rect& area, Color color)
{
    auto& quad = scene.Add(std::move(name)).Add<MeshRenderer>();
    quad.mesh = Mesh::Quad(area);
    quad.color = color;
    quad.order = SlabOrder;
    return quad.Object();
}

SceneObject& AddLegend(Scene& scene, std::string title, std::initializer_list<const char*> lines)
{
    Screen::SetOrientation(Orientation::Landscape);
    scene.Add("FPSDisplay").Add<FPSDisplay>();

    SceneObject& card = AddCard(AddCanvas(scene, Orientation::Landscape, Theme()), "Legend");
    UiRect::Of(card).Place(anchor::TopLeft, LegendOffset, {LegendWidth, 0});
    AddLabel(card, "Title", std::move(title), {.role = TextRole::Heading, .align = TextAlign::Left});
    for (const char* line : lines)
        AddLabel(card, "Line", line, {.align = TextAlign::Left});
    return card;
}

void AddRestartButton(SceneObject& legend)
{
    AddButton(legend, "Restart", "Once more", {.kind = ButtonKind::Secondary}).OnClick.Add(legend, [] {
        // The name is looked up on the press, so the button works in whichever scene holds the
        // legend.
        SceneLoader::Load(SceneLoader::CurrentName());
    });
}

} // namespace zelmo
