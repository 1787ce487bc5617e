#pragma once

#include "engine/ui/UiControl.h"

namespace zelmo {

/// Makes its box clickable. The look comes from the images and texts on and below its object.
class Button final : public UiControl {
public:
    Event<> OnClick;

private:
    void Tapped(Vec2) override { OnClick(); }
};

} // namespace zelmo
