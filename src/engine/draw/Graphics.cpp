#include "engine/draw/Graphics.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sheet.h"
#include "engine/draw/backend/Gpu.h"
#include "engine/draw/backend/TextBlock.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Screen.h"
#include "engine/platform/backend/Texture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zelmo {
namespace {

constexpr unsigned WindowFramebuffer = 0;

void Paint(Renderer& renderer, Painter& painter, const Affine& transform)
{
    const Painter::Scope scope(painter);
    painter.Transform(transform);
    painter.Tint(renderer.Tint());
    painter.SetAdditive(renderer.additive);
    renderer.Draw(painter);
}

} // namespace

Graphics::Graphics() : gpu(std::make_unique<Gpu>())
{
    TextBlock::LoadFontsAhead();
}

/// The art is placed before the first frame, which then only draws.
void Graphics::PrepareFirstFrame()
{
    const std::vector<Camera*> cameras = CamerasAboutToRender();
    gpu->atlas.BeginRehearsal();
    PaintWithoutDrawing(cameras);
    WarmUpDriver();
    gpu->atlas.EndRehearsal();
    gpu->atlas.MakeSparePage();
}

/// The pixel drawn into goes with the first frame, which clears the whole window before it draws.
void Graphics::WarmUpDriver()
{
    Texture sample(1, 1, Texture::Use::Bitmaps);
    sample.Upload(Bitmap(1, 1), 0, 0);
    gpu->batcher.WarmUp(WindowFramebuffer, sample.Name());
}

std::vector<Camera*> Graphics::CamerasAboutToRender()
{
    std::vector<Camera*> cameras = Camera::All();
    for (Camera* camera : cameras)
        camera->OnBeforeRender();
    return cameras;
}

Graphics::~Graphics()
{
    Sheet::ReleaseAllUnused();
}

void Graphics::DrawFrame(Vec2 corner)
{
    BeginFrame(false);
    DrawScene(WindowFramebuffer, corner);
}

Bitmap Graphics::Capture()
{
    const glm::ivec2 size(Screen::Size());
    const Framebuffer picture(size.x, size.y);
    BeginFrame(true);
    DrawScene(picture.Name(), Vec2(0));
    return picture.Read();
}

size_t Graphics::TextureBytes() const
{
    return gpu->atlas.Bytes();
}

void Graphics::BeginFrame(bool patient)
{
    if (SceneLoader::Exists()) {
        const uint64_t replacements = SceneLoader::Replacements();
        if (std::exchange(scenesSeen, replacements) != replacements)
            SceneChanged();
    }
    gpu->atlas.BeginFrame(patient, Time::Current().PreciseReal());
}

void Graphics::SceneChanged()
{
    sceneIsNew = true;
    gpu->atlas.SceneChanged();
    // What the scene before used alone goes, unless another thread may be reading sheets.
    if (!SceneLoader::LoadsInBackground())
        Sheet::ReleaseUnused();
    // The scene before freed its objects, and often a game's sheets: about a millisecond.
    Memory::GiveBackFreed();
}

void Graphics::DrawScene(unsigned framebuffer, Vec2 corner)
{
    const std::vector<Camera*> cameras = CamerasAboutToRender();
    Rehearse(cameras);

    for (const Camera* camera : cameras) {
        if (camera->target) {
            gpu->BeginTarget(*camera->target);
            DrawView(*camera);
            gpu->EndTarget(*camera->target);
        }
    }

    gpu->batcher.Begin(framebuffer, {corner, corner + Screen::Size()});
    gpu->batcher.ClearAll(Black);
    for (const Camera* camera : cameras) {
        if (camera->target)
            continue;
        if (camera->clearColor)
            gpu->batcher.Clear(*camera->clearColor);
        DrawView(*camera);
    }
    DrawOverlays();
    gpu->EndFrame();
}

/// Renderers mostly come from the roster in drawing order already, and then there is nothing to sort.
template <class Test>
const std::vector<Graphics::Ranked>& Graphics::InDrawingOrder(const Test& isShown)
{
    drawingOrder.clear();
    for (const auto& [number, renderer] : Roster<Renderer>::Members()) {
        if (renderer->visible && renderer->color.a > 0 && isShown(*renderer)) {
            const float nearness = renderer->screenOverlay ? 0 : -renderer->Object().Position().z;
            drawingOrder.push_back({{renderer->sortingLayer, renderer->order, nearness}, renderer});
        }
    }
    if (!std::ranges::is_sorted(drawingOrder, {}, &Ranked::rank))
        std::ranges::stable_sort(drawingOrder, {}, &Ranked::rank);
    return drawingOrder;
}

/// A frame that shows something new gathers its art first, so that what is missing is rasterised on several
/// threads at once and placed before anything is drawn.
void Graphics::Rehearse(const std::vector<Camera*>& cameras)
{
    const bool newScene = std::exchange(sceneIsNew, false);
    const bool newShowing = std::exchange(showingsSeen, showings) != showings;
    if (!newScene && !newShowing)
        return;

    gpu->atlas.BeginRehearsal();
    PaintWithoutDrawing(newScene ? cameras : std::vector<Camera*>());
    gpu->atlas.EndRehearsal();
}

void Graphics::PaintWithoutDrawing(const std::vector<Camera*>& cameras)
{
    for (const Camera* camera : cameras)
        DrawView(*camera, true);
    DrawOverlays(true);
}

void Graphics::DrawView(const Camera& camera, bool rehearsal)
{
    const auto isSeen = [&](const Renderer& renderer) {
        return !renderer.screenOverlay && camera.Sees(renderer.Object().layer);
    };
    const Affine worldToPixels = camera.WorldToPixels();
    Painter painter(*gpu, camera.PixelSize(), rehearsal);
    for (const auto& [rank, renderer] : InDrawingOrder(isSeen))
        Paint(*renderer, painter, worldToPixels * renderer->LocalToWorld());
}

void Graphics::DrawOverlays(bool rehearsal)
{
    Painter painter(*gpu, Screen::Size(), rehearsal);
    for (const auto& [rank, overlay] :
         InDrawingOrder([](const Renderer& renderer) { return renderer.screenOverlay; }))
        Paint(*overlay, painter, {});
}

} // namespace zelmo
