#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/scene/Module.h"

#include <memory>
#include <tuple>
#include <vector>

namespace zelmo {

class Camera;
class Gpu;
class Renderer;

/// Draws frames: each camera's view, then the screen overlays. An OpenGL ES 3 context must be current for as
/// long as it lives. Nothing else in this folder needs one.
class Graphics : public Module<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// Rasterises and places what the scene's first frame shows, while the driver makes its code for drawing,
    /// so that neither waits for the other. The scene is as its starts left it: art whose size its first
    /// update changes is made again on another thread, and shown meanwhile at the size before.
    void PrepareFirstFrame();
    /// Draws into the window, with the picture's bottom left at `corner` (pixels) and black around it.
    void DrawFrame(Vec2 corner);
    /// Draws a frame of the screen's size away from the window and returns it.
    Bitmap Capture();

    /// The memory that rasterised sprites and texts hold.
    size_t TextureBytes() const;

    /// Something that is drawn over the cameras' views was switched on, and may need art that was never
    /// drawn before.
    static void NoteShowing() { ++showings; }

private:
    /// A renderer, and what decides where it comes in the drawing order.
    struct Ranked {
        std::tuple<int, int, float> rank;
        Renderer* renderer;
    };

    /// The visible renderers that pass a test, from the back to the front, until the next call.
    template <class Test>
    const std::vector<Ranked>& InDrawingOrder(const Test& isShown);
    void WarmUpDriver();
    /// Every camera, told that it is about to render.
    static std::vector<Camera*> CamerasAboutToRender();
    void BeginFrame(bool patient);
    void SceneChanged();
    void DrawScene(unsigned framebuffer, Vec2 corner);
    void Rehearse(const std::vector<Camera*>& cameras);
    /// Starts the art of the views of `cameras` and of the overlays that is missing.
    void PaintWithoutDrawing(const std::vector<Camera*>& cameras);
    void DrawView(const Camera& camera, bool rehearsal = false);
    void DrawOverlays(bool rehearsal = false);

    static inline uint64_t showings = 0;

    std::unique_ptr<Gpu> gpu;
    std::vector<Ranked> drawingOrder; ///< kept from frame to frame for its memory
    uint64_t scenesSeen = 0;          ///< the scene loader's count of replaced scenes at the last frame
    uint64_t showingsSeen = 0;
    bool sceneIsNew = false;
};

} // namespace zelmo
