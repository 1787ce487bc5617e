/*
 * Fits objects to the root canvas or to the main camera, once each, as they start; a later change
 * of the screen is not followed here.
 */
#include "core/widgets/ScreenFitting.h"

#include "engine/draw/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace zelmo {

Canvas* RootCanvas()
{
    // Canvases nested in other objects are passed over; of several at the top the first one found
    // wins.
    for (Canvas* canvas : Scene::FindAll<Canvas>())
        if (!canvas->Object().Parent())
            return canvas;
    return nullptr;
}

void AutoAddCanvasScaler::OnStart()
{
    if (Canvas* canvas = RootCanvas()) {
        canvas->referenceSize = ReferenceResolution;
        canvas->scaling = CanvasScaling::MatchHeight;
    }
    // Outside the condition, so the object goes even when there was no canvas to set up.
    Object().Destroy();
}

void AutoAttachToCanvas::OnStart()
{
    Canvas* canvas = RootCanvas();
    if (!canvas)
        return;
    Object().SetParent(&canvas->Object());
    UiRect& box = UiRect::Of(Object());
    // Cleared after the move, so that nothing is left of the box's earlier size and offset.
    box.size = Vec2(0);
    box.position = Vec2(0);
}

void AutoCanvasImageScaler::OnStart()
{
    Canvas* canvas = RootCanvas();
    if (!canvas)
        return;
    Object().SetParentKeepingLocal(&canvas->Object());
    Object().SetSiblingIndex(0);
    Object().At(0, 0).SetScale({1, 1, 0}).SetLocalAngle(0);
    UiRect::Of(Object()).Stretch();
}

void FitToScreen::OnStart()
{
    if (const Camera* camera = Camera::Main()) {
        // The orthographic size is half the height of the view: 5 gives a height of 10 and, on a
        // screen of 1920 by 1080, a width of about 17.8.
        const float height = 2 * camera->orthographicSize;
        Object().SetScale({height * Screen::Width() / Screen::Height(), height, 1});
    }
}

} // namespace zelmo
