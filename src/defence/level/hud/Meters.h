#pragma once

#include "core/state/StateMachineObject.h"

#include <array>

namespace zelmo {

class SpriteClips;

/// A value that a visible one follows smoothly. It draws nothing itself; its children "background" and
/// "foreground" have an `AnimController` each.
class UI_ProgressBar : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Interp{"interp"};
    };

    float interpSpeed = 4; ///< the share of the gap that is closed per second
    float VisibleValue = 0;
    float Minimum = 0;
    float Maximum = 0;
    float BarWidth = 0;

    float Value() const { return value; }
    void SetValue(float newValue);

private:
    void InitStates() override;
    void OnStart() override;
    void InterpUpdate();

    float value = 0;
};

class UI_FillBar final : public UI_ProgressBar {};

/// Three stars, of which its states "0Stars" to "3Stars" light so many. It begins with all three.
class AnimController_StarMeter final : public StateMachineObject {
public:
    /// One for each number of stars lit.
    struct States {
        static constexpr std::array<StateName, 4> Stars{StateName{"0Stars"}, StateName{"1Stars"},
                                                        StateName{"2Stars"}, StateName{"3Stars"}};
    };

    /// They have the clips "enabled" and "disabled".
    std::array<Ref<SpriteClips>, 3> stars;

private:
    void InitStates() override;
    void Light(std::size_t count);
};

} // namespace zelmo
