#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace zelmo {

/// Removes its object after it has been switched on for so long.
class DestroyAfterDelay final : public Component {
public:
    float destroyDelay; ///< seconds

    explicit DestroyAfterDelay(float destroyDelay = 1) : destroyDelay(destroyDelay) {}

private:
    void OnStart() override { timer = destroyDelay; }

    void OnUpdate() override
    {
        timer -= Time::Delta();
        if (timer < 0)
            Object().Destroy();
    }

    float timer = 0;
};

} // namespace zelmo
