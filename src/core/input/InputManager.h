#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace zelmo {

class InputListener;

/// Offers each gesture to the listeners, highest priority first, until one consumes it.
class InputManager final : public Component {
public:
    /// Refuses a listener whose priority is taken.
    bool RegisterListener(InputListener& listener);
    bool UnregisterListener(InputListener& listener);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Notify_PriorityUpdated(InputListener& listener);
    /// The listeners are those that were registered when the gesture came.
    void Dispatch(const std::function<bool(InputListener&)>& offer) const;

    std::vector<Ref<InputListener>> inputListeners;
};

} // namespace zelmo
