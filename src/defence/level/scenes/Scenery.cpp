/*
 * Builds the valley from one sprite sheet, chosen by the light. The sprites hang from layers that
 * each follow a share of the camera's movement, so the further ones seem to move less. When the
 * camera moves by 10, the sky moves by 7 and shifts only 3 in view, while the ground, at 0, shifts
 * by the full 10.
 */
#include "defence/level/scenes/Scenery.h"

#include "defence/Dimensions.h"
#include "defence/level/world/DFLayer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace zelmo::drenchford {

namespace {

/// The strips reach further to the left, where the camera's track leads.
constexpr float StripX = -6;

/// Lets a cloud wander to and fro.
class Drift final : public Component {
    // Moved in local space, so the wandering adds to the parallax of the layer above it.
    void OnStart() override { Tween::MoveLocalBy(Object(), {9, 0, 0}, 45).With(Ease::InOutSine).Yoyo(); }
};

SceneObject& AddLayer(Scene& scene, std::string name, float parallax)
{
    SceneObject& layer = scene.Add(std::move(name));
    layer.Add<DFLayer>().addedParallaxDepth = parallax;
    return layer;
}

} // namespace

void AddScenery(Scene& scene, std::string_view light)
{
    const std::string sheet = "defence/scenery_" + std::string(light);
    const auto add = [&sheet](SceneObject& layer, const char* sprite, Vec2 place,
                              int sortingLayer) -> SpriteRenderer& {
        auto& renderer =
            layer.AddChild(sprite).At(place.x, place.y).Add<SpriteRenderer>(Sprite::Load(sheet, sprite));
        renderer.sortingLayer = sortingLayer;
        return renderer;
    };

    SceneObject& sky = AddLayer(scene, "000_SkyLayer", 0.7F);
    add(sky, "sky", {0, 6.5F}, sorting::Sky).size = Vec2(66, 24);
    // The sun stands lower for any light but day.
    add(sky, "sun", {-19, light == "day" ? 9.5F : 4.5F}, sorting::Sky);
    // The z of each entry is a scale, not a depth; only x and y place the cloud.
    for (const Vec3 cloud :
         {Vec3(-31, 9, 0.8F), Vec3(-11, 11, 1.1F), Vec3(4, 7.5F, 0.7F), Vec3(19, 14, 0.9F)})
        add(sky, "cloud", cloud, sorting::Sky).Object().SetScale(cloud.z).Add<Drift>();

    add(AddLayer(scene, "010_MountainLayer", 0.5F), "mountains", {StripX, -5.5F}, sorting::Scenery);
    add(AddLayer(scene, "020_HillLayer", 0.2F), "hills", {StripX, -10}, sorting::Scenery);
    add(AddLayer(scene, "030_GroundLayer", 0), "ground", {StripX, -18.1F}, sorting::Ground);
}

} // namespace zelmo::drenchford
