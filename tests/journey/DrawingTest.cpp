#include "engine/draw/Bitmap.h"
#include "support/app/AppPhone.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace zelmo {
namespace {

/// Enough for a fade or a slide-in to have begun, and for every start hook to have run.
constexpr int FramesBeforeThePicture = 5;
/// A picture of fewer colours than this is taken for a blank one: a single fill, or a cover and its edge.
constexpr std::size_t LeastColours = 4;

/// The scenes of one product that belong to one game (or to none), in the product's order.
struct SceneGroup {
    Product product;
    std::string name;
    std::vector<std::string> scenes;
};

struct ProductName {
    Product product;
    const char* name;
};

constexpr ProductName Products[] = {{Product::Combined, "Zelmo"},
                                    {Product::Plexaro, "Plexaro"},
                                    {Product::Tepanyo, "Tepanyo"},
                                    {Product::Drenchford, "Drenchford"},
                                    {Product::Developer, "Developer"}};

const std::map<int, ProductName> SingleProducts = {{GameInfo::GAME_NONE, {Product::Combined, "FrontEnd"}},
                                                   {GameInfo::GAME_PX, Products[1]},
                                                   {GameInfo::GAME_TY, Products[2]},
                                                   {GameInfo::GAME_DF, Products[3]}};

/// Every product builds a game's scenes with the same code, so they are drawn in the game's own product; a
/// combined product adds only its front end and the developer's scenes.
bool IsDrawnElsewhere(Product product, int game, std::string_view scene)
{
    const Product own = SingleProducts.at(game).product;
    return game != GameInfo::GAME_NONE && product != own &&
           std::ranges::count(ScenesOf(own), scene, &SceneEntry::name) > 0;
}

std::vector<SceneGroup> SceneGroups()
{
    std::vector<SceneGroup> groups;
    for (const auto& [product, productName] : Products) {
        std::map<int, SceneGroup> byGame;
        for (const SceneEntry& scene : ScenesOf(product)) {
            const int game = GameOfScene(scene.name);
            // "Menu" is only ever added to another scene.
            if (scene.name == "Menu" || IsDrawnElsewhere(product, game, scene.name))
                continue;
            const std::string name = fmt::format("{}_{}", productName, SingleProducts.at(game).name);
            byGame.try_emplace(game, SceneGroup{product, name, {}})
                .first->second.scenes.push_back(scene.name);
        }
        for (auto& [game, group] : byGame)
            groups.push_back(std::move(group));
    }
    return groups;
}

/// On its way from a game to the front end, it shows the game's logo on a black cover for half a second;
/// opened with no game under way, the cover is all there is.
bool IsACoverAlone(const SceneGroup& group, std::string_view scene)
{
    const bool combined = group.product == Product::Combined || group.product == Product::Developer;
    return combined && scene == "RotateToVertical";
}

std::size_t ColoursOf(const Bitmap& picture)
{
    return std::unordered_set<uint32_t>(picture.pixels.begin(), picture.pixels.end()).size();
}

class EverySceneOfEveryProduct : public testing::TestWithParam<SceneGroup> {};

/// The first scene opens directly, with its game set up; the others are loaded from it in turn, so that the
/// atlas keeps what they share. An error in the log fails the test, also one logged while drawing.
TEST_P(EverySceneOfEveryProduct, DrawsAPictureAndLogsNoError)
{
    const SceneGroup& group = GetParam();
    AppPhone phone({.product = group.product, .scene = group.scenes.front()});
    for (const std::string& scene : group.scenes) {
        SCOPED_TRACE(scene);
        SceneLoader::Load(scene);
        const int errorsBefore = phone.log.Errors();
        ASSERT_TRUE(phone.UntilScene(scene));
        phone.Step(FramesBeforeThePicture);

        const Bitmap picture = phone.Screenshot();

        ASSERT_GT(picture.pixels.size(), 0U) << "nothing was drawn";
        if (!IsACoverAlone(group, scene)) {
            EXPECT_GE(ColoursOf(picture), LeastColours);
        }
        EXPECT_EQ(phone.log.Errors(), errorsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(, EverySceneOfEveryProduct, testing::ValuesIn(SceneGroups()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zelmo
