#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class BonusFadeIn;
class Text;

/// Shows the stars that a level earned, and how far the player has come when it closes a section.
class BonusPanel final : public Component {
public:
    /// Success values.
    static constexpr int NoStars = -1;
    static constexpr int OneStar = 0;
    static constexpr int TwoStars = 1;
    static constexpr int ThreeStars = 2;

    Ref<BonusFadeIn> MiddleStarOne;
    Ref<BonusFadeIn> LeftStarTwo;
    Ref<BonusFadeIn> RightStarTwo;
    Ref<BonusFadeIn> LeftStar;
    Ref<BonusFadeIn> MiddleStar;
    Ref<BonusFadeIn> RightStar;
    Ref<SceneObject> TextCanvas;
    Ref<Text> SectionCompleteText;

    void BeginAnimation(int successValue, float delay);

private:
    void OnStart() override;

    void ShowStars(int successValue);
    void ShowSection(const std::string& level);
};

} // namespace zelmo
