#pragma once

#include <array>
#include <string_view>

namespace zelmo {

/// The mood of a customer, and the mood that a station or a dish is for.
enum class Emotion {
    Happy,
    Sad,
    Angry,
    Surprised,
    Fearful,
    Disgusted,
    Contemptuous,
    MAX, ///< on a station or a dish: any mood
};

inline constexpr int EmotionCount = static_cast<int>(Emotion::MAX);

/// The emotions that a customer can show, in the order in which the levels bring them in.
inline constexpr std::array<Emotion, EmotionCount> RealEmotions{
    Emotion::Happy,   Emotion::Sad,       Emotion::Angry,       Emotion::Surprised,
    Emotion::Fearful, Emotion::Disgusted, Emotion::Contemptuous};

/// The name that the server is told: "Happy" and so on, and "Any".
std::string_view EmotionName(Emotion emotion);
/// The name in the sprite sheets.
std::string_view EmotionSpriteName(Emotion emotion);
/// The name of the scene object of the emotion's station.
std::string_view StationName(Emotion emotion);
/// The string-table key of the station's label.
std::string_view StationLabelKey(Emotion emotion);

} // namespace zelmo
