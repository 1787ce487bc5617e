#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class FrozenBlocker;
class Image;

/// A panel over the level with a small game on it, the winning of which opens a blocker. Its object has the
/// panel's background image and is inactive while no game runs.
class MinigameController : public Component {
public:
    Ref<Image> FadeImage; ///< a child, for the white flash

    virtual void StartMinigameTransition(FrozenBlocker& blocker);
    /// Starts an attempt.
    virtual void Begin();
    /// Closes the panel and opens the blocker.
    virtual void Complete();

private:
    void OnCreate() override;

    Routine FadeIn();
    Routine FadeOut();
    void HideChildren();

    Ref<FrozenBlocker> associatedBlocker;
    Ref<Image> background;
    Color backgroundColor;
};

} // namespace zelmo
