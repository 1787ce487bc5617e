#pragma once

#include "shell/landing/Controller_Landing.h"

namespace zelmo {

/// Base of the components that do the work of the landing screen's views, beside its controller.
class LandingPart : public Component, protected ShellPart {
protected:
    Controller_Landing& Landing() const { return *Get<Controller_Landing>(); }
};

} // namespace zelmo
