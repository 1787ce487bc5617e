/*
 * Colours a mesh once at the start, swaps an image between two sprites on a timer, and moves an
 * object by a fixed step.
 */
#include "core/widgets/Decorations.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

namespace zelmo {

void GradientQuad::OnStart()
{
    Mesh& mesh = Ref(Get<MeshRenderer>())->mesh;
    mesh.colors = {StartColor, EndColor, StartColor, EndColor};
    // Makes the list as long as the vertices: six vertices get two transparent entries, three lose
    // the last colour.
    mesh.colors.resize(mesh.vertices.size(), Transparent);
}

void Controller_ImageToggle::OnStart()
{
    constexpr float SwapSeconds = 0.5F;
    Log::Info("wait and swap sprite");
    // A routine would end for good when the object is hidden.
    Every(SwapSeconds, SwapSeconds, [this] { Swap(); });
}

void Controller_ImageToggle::Swap()
{
    Log::Info("swap sprite");
    // A picture that is neither sprite changes to sprite1 first. Without an Image there is nothing
    // to swap, and the timer runs on.
    if (auto* img = Get<Image>())
        img->sprite = img->sprite == sprite1 ? sprite2 : sprite1;
    Log::Info("wait and swap sprite");
}

void Walker::OnPhysicsStep()
{
    Object().SetPosition(Object().Position() + Vec3(velocity, 0, 0));
}

} // namespace zelmo
