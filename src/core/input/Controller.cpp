/*
 * Ties a state machine object to an `InputListener`. The listener is settled on creation, before
 * the start subscribes the handlers; a pause or the destruction takes them off, and a resume puts
 * them back.
 */
#include "core/input/Controller.h"

#include "engine/draw/Camera.h"

namespace zelmo {

Vec3 Controller::ScreenToWorldVector(Vec2 delta)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return Vec3(0);
    // The view is twice the orthographic size high. With size 5 on 1000 by 500 pixels it is 20 by
    // 10 units, so 100 pixels are 2 units.
    const Vec2 viewSize = 2 * camera->orthographicSize * Vec2(camera->Aspect(), 1);
    return {delta / camera->PixelSize() * viewSize, 0};
}

void Controller::OnCreate()
{
    StateMachineObject::OnCreate();
    if (!inputListener)
        inputListener = Get<InputListener>();
}

void Controller::OnStart()
{
    RegisterInputEvents();
}

void Controller::OnDestroy()
{
    UnRegisterInputEvents();
}

void Controller::OnPause()
{
    StateMachineObject::OnPause();
    UnRegisterInputEvents();
}

void Controller::OnResume()
{
    StateMachineObject::OnResume();
    RegisterInputEvents();
}

void Controller::UnRegisterInputEvents()
{
    if (inputListener)
        inputListener->RemoveHandlers(*this);
}

} // namespace zelmo
