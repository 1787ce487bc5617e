#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Base of a service that keeps the service object alive across scene loads.
class Manager : public Component {
public:
    void OnCreate() override { Object().SurviveSceneLoads(); }
};

} // namespace zelmo
