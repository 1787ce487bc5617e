/*
 * Fits the camera to a board in three steps that build on each other. It centres on the box around
 * the tiles, shifts if the leftmost tiles come too near the buttons, and then sets the zoom. The
 * backdrops come last, since their scale depends on the final view.
 */
#include "maze/grid/BoardFraming.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"

namespace zelmo {
namespace {

constexpr float FarOut = 100;
constexpr float ButtonZone = 0.25F; ///< of the view's width
constexpr float ButtonRoom = 0.45F;
constexpr float Margin = 0.55F; ///< from the outermost tiles' centres

Rect AroundChildren(const SceneObject& parent)
{
    // The box starts inside out, so that the first child sets both corners. This works for
    // children within 100 units of the origin.
    Rect box{Vec2(FarOut), Vec2(-FarOut)};
    for (const SceneObject* child : parent.Children()) {
        box.min = glm::min(box.min, Vec2(child->Position()));
        box.max = glm::max(box.max, Vec2(child->Position()));
    }
    return box;
}

void LookAt(Camera& camera, const Rect& box)
{
    camera.Object().SetPosition({box.Centre(), camera.Object().Position().z});
}

} // namespace

void FrameBoard(Camera& camera, const SceneObject& board, float leastHalfHeight)
{
    Rect box = AroundChildren(board);
    LookAt(camera, box);
    // The test needs the camera centred already, and uses the zoom it had on entry. Widening the
    // box by 0.45 on the left moves its centre by 0.225, which shifts the board to the right on
    // the screen.
    if (camera.WorldToViewport({box.min, 0}).x <= ButtonZone) {
        box.min.x -= ButtonRoom;
        LookAt(camera, box);
    }

    const Vec2 half = box.Size() / 2.0F;
    // The size is half the view's height, so the half width is divided by the aspect. With halves
    // of 4 and 3 and an aspect of 2, the height decides: 3 + 0.55 against 2 + 0.55.
    camera.orthographicSize = std::max({leastHalfHeight, half.y + Margin, half.x / camera.Aspect() + Margin});
    for (FitSpriteToScreen* backdrop : camera.Object().GetAllInChildren<FitSpriteToScreen>())
        backdrop->FitToScreen(camera);
}

void FitSpriteToScreen::FitToScreen(const Camera& camera)
{
    const auto* renderer = Get<SpriteRenderer>();
    if (renderer && renderer->sprite)
        Object().SetScale({camera.View().Size() / renderer->sprite.Size(), 1});
}

} // namespace zelmo
