#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace zelmo {

class Image;

/// Stops game time and hides the board, and lets it go on again. The device's back key clicks it too.
class PauseButton final : public Component {
public:
    Ref<Image> ButtonImage;
    Sprite PauseImage;
    Sprite PlayImage;
    Ref<SceneObject> PauseBlackoutPanel;

    void OnClicked();
    void ChangeLanguage();

private:
    void OnEnable() override { ApplyState(); }
    void OnStart() override;
    void OnUpdate() override;

    void ApplyState();

    bool isPaused = false;
};

/// The play button on the pause panel.
class PauseButtonPopup final : public Component {
public:
    Ref<PauseButton> OriginalButton;

    void OnClicked() { OriginalButton->OnClicked(); }
};

} // namespace zelmo
