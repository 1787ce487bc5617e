/*
 * Builds the score table from a JSON rules file, given as text or found in a level folder. Both
 * entries use the same reading function, so they apply the same checks.
 */
#include "restaurant/RestaurantRules.h"

#include "core/rules/RuleReader.h"

namespace zelmo {

namespace {

constexpr int Wrong = 0;
constexpr int Great = 3;

/// The file names the moods as the server does, and the column of the any-mood station "Any".
RestaurantRules::EmotionScore ReadRow(RuleReader& row)
{
    RestaurantRules::EmotionScore scores{};
    // Runs one past the real emotions to include the any-mood column.
    for (int column = 0; column <= EmotionCount; ++column)
        scores.at(column) = row.Whole(EmotionName(Emotion(column)), Wrong, Great);
    return scores;
}

RestaurantRules ReadFile(RuleReader& file)
{
    RestaurantRules rules;
    file.Object("scores", [&rules](RuleReader& rows) {
        // Only real emotions have a row in the file; the any-mood row keeps its zeros.
        for (const Emotion emotion : RealEmotions)
            rules.scores.at(static_cast<std::size_t>(emotion)) = rows.Object(EmotionName(emotion), ReadRow);
    });
    return rules;
}

} // namespace

std::optional<RestaurantRules> RestaurantRules::Parse(std::string_view path, std::string_view json)
{
    return ReadRules(path, json, ReadFile);
}

std::optional<RestaurantRules> RestaurantRules::Load(std::string_view levelFolder)
{
    return LoadRules(std::string(levelFolder) + "/" + FileName, ReadFile);
}

} // namespace zelmo
