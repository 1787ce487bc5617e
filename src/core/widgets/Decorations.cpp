#include "core/widgets/Decorations.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

namespace zelmo {

void GradientQuad::OnStart()
{
    Mesh& mesh = Ref(Get<MeshRenderer>())->mesh;
    mesh.colors = {StartColor, EndColor, StartColor, EndColor};
    mesh.colors.resize(mesh.vertices.size(), Transparent);
}

void Controller_ImageToggle::OnStart()
{
    Start(Blink());
}

Routine Controller_ImageToggle::Blink()
{
    constexpr float SwapSeconds = 0.5F;
    const Ref<Image> img = Get<Image>();
    while (img) {
        Log::Info("wait and swap sprite");
        co_await Seconds(SwapSeconds);
        Log::Info("swap sprite");
        img->sprite = img->sprite == sprite1 ? sprite2 : sprite1;
    }
}

void Walker::OnPhysicsStep()
{
    Object().SetPosition(Object().Position() + Vec3(velocity, 0, 0));
}

} // namespace zelmo
