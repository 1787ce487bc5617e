#pragma once

#include "defence/creeps/animation/AnimController.h"

namespace zelmo {

class Character_BlockerPlantoid;
class Character_FlowerPlantoid;
class StagedPlantoid;

/// Follows the flower's events. The child "FireLayer" shows while it burns.
class AnimController_FlowerPlantoid final : public AnimController {
    void OnStart() override;

    void Show(std::string_view clip, bool onFire = false);
    void HandleWaterAdded();
    void HandleCheerComplete();

    Ref<Character_FlowerPlantoid> plantoid;
    Ref<SpriteClips> fireSprite;
};

/// Base of the controllers of plants that grow by stages and wilt when they are knocked out or die.
class AnimController_StagedPlantoid : public AnimController {
protected:
    void OnStart() override;

    /// Shows the plant at rest in its current stage.
    virtual void ShowStage() = 0;
    virtual void ShowGrowth() { ShowStage(); }
    virtual void ShowWilted() = 0;

    /// The plant's stage between the two texts.
    std::string StageClip(std::string_view before, std::string_view after = {}) const;

private:
    void FollowState();

    Ref<StagedPlantoid> plantoid;
    bool wilted = false;
};

class AnimController_LeafyPlantoid final : public AnimController_StagedPlantoid {
    void OnStart() override;
    void ShowStage() override { Play(StageClip("", " idle")); }
    void ShowGrowth() override;
    void ShowWilted() override { Play(StageClip("", " wilted")); }
};

/// Also plays the children "RootsMidPlane" and "RootsBackPlane".
class AnimController_PalmPlantoid final : public AnimController_StagedPlantoid {
    void OnCreate() override;
    void ShowStage() override;
    void ShowWilted() override { Play(StageClip("FrontSprite_Wilted")); }

    Ref<SpriteClips> midPlane;
    Ref<SpriteClips> backPlane;
};

class AnimController_PalmPlantoidTree final : public AnimController_StagedPlantoid {
    void ShowStage() override;
    void ShowWilted() override { Play(StageClip("wilted")); }
};

/// Has the blocker rise out of the ground.
class AnimController_Blocker final : public AnimController {
    void OnStart() override;
};

/// Has the blocker's plant beckon whenever a touch would raise a blocker.
class AnimController_BlockerPlantoid final : public AnimController {
    void OnStart() override;
    void OnUpdate() override;

    Ref<Character_BlockerPlantoid> plantoid;
};

} // namespace zelmo
