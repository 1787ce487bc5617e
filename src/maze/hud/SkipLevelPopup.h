#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace zelmo {

class Toggle;

/// Offers, once, to skip a level that is taking long. Its object waits active and at scale 0.
class SkipLevelPopup final : public Component {
public:
    /// The player has asked not to be offered it again.
    static inline PerRun<bool> doNotShow{false};

    Ref<Toggle> DoNotShowToggle;

    static void ChangeLanguage();

    void Open();
    void SkipLevel();
    void StayOnLevel() { Close(false); }

private:
    void OnStart() override { ChangeLanguage(); }
    void OnUpdate() override;

    void Close(bool skipped);
    void Dismiss(bool skipped);

    bool triggeredThisLevel = false;
};

} // namespace zelmo
