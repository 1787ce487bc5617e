#include "defence/level/buttons/BackKeyButton.h"

#include "core/input/InputListener.h"
#include "defence/level/buttons/SpriteButton.h"
#include "engine/input/Input.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"

namespace zelmo {

namespace {

/// A press can close a window and so let another button answer: one press of the key presses one button.
PerRun<std::int64_t> answeredInFrame{-1};

} // namespace

void BackKeyButton::OnUpdate()
{
    if (!Input::BackWentDown() || *answeredInFrame == Time::Frame() || !Answers())
        return;
    for (const BackKeyButton* other : Scene::FindAll<BackKeyButton>())
        if (other->Answers() && other->Priority() > Priority())
            return;
    *answeredInFrame = Time::Frame();
    Get<SpriteButton>()->Press();
}

bool BackKeyButton::Answers() const
{
    const auto* button = Get<SpriteButton>();
    return IsOn() && button && button->IsOn();
}

float BackKeyButton::Priority() const
{
    return Get<InputListener>()->InputPriority();
}

} // namespace zelmo
