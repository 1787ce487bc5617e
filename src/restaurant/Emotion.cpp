/*
 * Maps an Emotion to its names by using its value as an index, so both tables must keep the enum's
 * order, with the entry for MAX last.
 */
#include "restaurant/Emotion.h"

namespace zelmo {

namespace {

using Names = std::array<std::string_view, EmotionCount + 1>;

constexpr Names ValueNames{"Happy",   "Sad",       "Angry",        "Surprised",
                           "Fearful", "Disgusted", "Contemptuous", "Any"};
constexpr Names LabelKeys{"Happy", "Sad", "Angry", "Surprise", "Fear", "Disgust", "Contempt", "Any_Mood"};

} // namespace

std::string_view EmotionName(Emotion emotion)
{
    return ValueNames.at(static_cast<std::size_t>(emotion));
}

std::string_view EmotionSpriteName(Emotion emotion)
{
    // MAX has its own name here, where EmotionName would give "Any".
    return emotion == Emotion::MAX ? "AnyMood" : EmotionName(emotion);
}

std::string_view StationName(Emotion emotion)
{
    return emotion == Emotion::MAX ? "All" : EmotionName(emotion);
}

std::string_view StationLabelKey(Emotion emotion)
{
    return LabelKeys.at(static_cast<std::size_t>(emotion));
}

} // namespace zelmo
