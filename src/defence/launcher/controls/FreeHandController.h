#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class DFLayer;

/// Base of the controls that hear every finger on the screen while they are enabled, whatever the priorities
/// of the input listeners.
class FreeHandController : public Component {
protected:
    virtual void OnFingerDown(int /*fingerIndex*/, Vec2 /*fingerPos*/) {}
    virtual void OnFingerStationary(int /*fingerIndex*/, Vec2 /*fingerPos*/, float /*elapsedTime*/) {}
    virtual void OnFingerMove(int /*fingerIndex*/, Vec2 /*fingerPos*/) {}
    virtual void OnFingerUp(int /*fingerIndex*/, Vec2 /*fingerPos*/, float /*timeHeldDown*/) {}

    /// Fills an empty reference with the nearest layer at or above its object, and says how to spare the
    /// search. The word differs between the controls, and the log keeps each one's own.
    void FindLayer(Ref<DFLayer>& layer, std::string_view explicitly = "explicitly") const;

private:
    void OnEnable() final;
    void OnDisable() final;
};

} // namespace zelmo
