#pragma once

#include "engine/ui/UiControl.h"

namespace zelmo {

/// A check box.
class Toggle final : public UiControl {
public:
    bool checked = false;
    Ref<SceneObject> mark; ///< active while it is checked
    Event<bool> OnChanged; ///< by the player

private:
    void OnStart() override { ShowMark(); }
    void OnLateUpdate() override { ShowMark(); }
    void Tapped(Vec2 point) override;

    void ShowMark();
};

} // namespace zelmo
