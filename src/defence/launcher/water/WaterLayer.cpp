/*
 * Hooks a check into the camera's render callback: when the main camera's size differs, the camera
 * takes it over and has the sibling compositor resize its quad.
 */
#include "defence/launcher/water/WaterLayer.h"

#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/platform/Log.h"

namespace zelmo {

void WaterCamera::OnCreate()
{
    Get<Camera>()->OnBeforeRender.Add(*this, &WaterCamera::MatchMainCamera);
}

void WaterCamera::MatchMainCamera()
{
    const Camera* main = Camera::Main();
    Camera& own = *Get<Camera>();
    // Exact comparison works because the size is copied unchanged, so equal sizes mean the quad
    // needs no rebuild.
    if (!main || main->orthographicSize == own.orthographicSize)
        return;
    own.orthographicSize = main->orthographicSize;
    Object().Parent()->Find<WaterCompositor>("WaterCompositor")->Refresh();
}

void WaterCompositor::OnStart()
{
    Get<MeshRenderer>()->mesh = {.vertices = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                                 .uv = {{1, 0}, {0, 0}, {0, 1}, {1, 1}},
                                 .triangles = {0, 1, 2, 2, 3, 0}};
    Refresh();
}

void WaterCompositor::Refresh()
{
    const Camera* main = Camera::Main();
    if (!main) {
        Log::Warning("WaterCompositor: No Main Camera. Cannot refresh WaterCompositor");
        return;
    }
    // The size is half the view's height: 5 gives corners at x -10 and 10, y -5 and 5. The corner
    // order must match the uv and triangles set at start.
    const float y = main->orthographicSize;
    const float x = y * Aspect;
    Get<MeshRenderer>()->mesh.vertices = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

} // namespace zelmo
