#pragma once

namespace zelmo {

/// How a tween's progress follows its time. "In" starts gently, "Out" ends gently. Each family has its three
/// forms in the same order.
enum class Ease {
    // clang-format off
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    // clang-format on
    Linear,
    Punch, ///< springs out to 1 and rings back to 0
};

/// The progress at a fraction of the time, which is clamped to 0..1. Some eases overshoot.
float Eased(Ease ease, float fraction);

} // namespace zelmo
