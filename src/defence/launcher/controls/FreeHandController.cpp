/*
 * Connects a control's finger handlers to the shared gestures while it is enabled, and can look up
 * its layer. The handlers are virtual, so a derived class overrides those it needs and the empty
 * ones of the base take the rest.
 */
#include "defence/launcher/controls/FreeHandController.h"

#include "defence/level/world/DFLayer.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Log.h"

namespace zelmo {

void FreeHandController::OnEnable()
{
    Gestures& gestures = Gestures::Current();
    gestures.OnFingerDown.Add(*this, &FreeHandController::OnFingerDown);
    gestures.OnFingerStationary.Add(*this, &FreeHandController::OnFingerStationary);
    gestures.OnFingerMove.Add(*this, &FreeHandController::OnFingerMove);
    gestures.OnFingerUp.Add(*this, &FreeHandController::OnFingerUp);
}

void FreeHandController::OnDisable()
{
    // Each Add in OnEnable needs its Remove here, or a disabled control would still be called.
    Gestures& gestures = Gestures::Current();
    gestures.OnFingerDown.Remove(*this);
    gestures.OnFingerStationary.Remove(*this);
    gestures.OnFingerMove.Remove(*this);
    gestures.OnFingerUp.Remove(*this);
}

void FreeHandController::FindLayer(Ref<DFLayer>& layer, std::string_view explicitly) const
{
    // A layer that is already set is kept. If the search finds none, the reference stays empty and
    // nothing is logged.
    if (layer)
        return;
    layer = Object().GetInParents<DFLayer>();
    if (layer)
        Log::Info("!! - Found parent layer: {} (DFLayer) You should set this {} to improve load times.",
                  layer->Object().name, explicitly);
}

} // namespace zelmo
