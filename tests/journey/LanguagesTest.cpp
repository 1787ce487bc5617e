#include "core/text/Languages.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "support/app/AppPhone.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <regex>

namespace zelmo {
namespace {

std::multiset<std::string> PlaceholdersIn(const std::string& text)
{
    static const std::regex placeholder(R"(\{\d\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

void ExpectTranslated(const pugi::xml_node& key, const LanguageInfo& language)
{
    const std::string text = key.child_value(std::string(language.code).c_str());
    SCOPED_TRACE(fmt::format("{} in {}", key.attribute("name").value(), language.name));
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(PlaceholdersIn(text), PlaceholdersIn(key.child_value("en")));
    EXPECT_EQ(TextRenderer(text, 1).Layout().MissingGlyphs(), 0);
}

TEST(StringTables, HoldEveryTextInEveryLanguageWithItsPlaceholdersAndGlyphs)
{
    const Phone phone;
    for (const char* table :
         {"LocalizedText", "GameLocalizedText", "ZelmosLocalizedText", "ServerMessages"}) {
        pugi::xml_document file;
        ASSERT_TRUE(file.load_string(Resources::Read(fmt::format("{}.xml", table)).value().c_str()));
        for (const pugi::xml_node& key : file.document_element().first_child().children("textkey"))
            for (const LanguageInfo& language : Languages())
                ExpectTranslated(key, language);
    }
}

/// Shows every panel and popup at once, so that all their texts are filled in and laid out.
void Reveal(SceneObject& object)
{
    object.SetActive(true);
    for (SceneObject* child : std::vector(object.Children()))
        Reveal(*child);
}

class EveryLanguage : public testing::TestWithParam<LanguageInfo> {};

/// The front end's, on its canvas of 360 units across.
constexpr float BodySize = 14;

TEST_P(EveryLanguage, FitsTheBoxesOfTheWidgets)
{
    const std::set<std::string> frontEnd = {"Intro_Vertical", "Landing", "Common_FrontEnd", "GameTips",
                                            "CombinedCredits"};
    for (const char* scene :
         {"Intro_Vertical", "Landing", "Common_FrontEnd", "GameTips", "CombinedCredits", "Level_Intro_HowTo",
          "Tutorial", "Game", "Tutorial_Flick_Flowers", "Defend_The_Gates", "000_00_Intro", "000_01_MainMenu",
          "000_02_LevelSelect", "000_05_Credits"}) {
        AppPhone phone({.scene = scene, .language = std::string(GetParam().name)});
        phone.Step(2);
        for (Canvas* canvas : Scene::FindAll<Canvas>())
            Reveal(canvas->Object());
        phone.Run(3s); // for the first panels of a level
        for (const std::string& path : phone.OverflowingTexts())
            ADD_FAILURE() << scene << ": " << path << " overflows with " << phone.TextOf(path);
        if (!frontEnd.contains(scene))
            continue;
        for (const std::string& path : phone.ShrunkTexts(BodySize))
            ADD_FAILURE() << scene << ": " << path << " shrinks below the body size with "
                          << phone.TextOf(path);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLanguage, testing::ValuesIn(Languages().begin(), Languages().end()),
                         [](const auto& language) { return std::string(language.param.name); });

/// Those that a player can reach. The debug scenes are for developers, and speak English only.
std::vector<std::pair<Product, std::string>> ScenesOfAllProducts()
{
    std::vector<std::pair<Product, std::string>> scenes;
    for (const Product product : {Product::Combined, Product::Plexaro, Product::Tepanyo, Product::Drenchford})
        for (const SceneEntry& scene : ScenesOf(product))
            if (scene.name != "Menu") // it is only ever added to another scene
                scenes.emplace_back(product, scene.name);
    return scenes;
}

/// Each phone fails the test for a text that it showed and no table holds.
TEST(StringTables, HoldEveryKeyThatAScreenShows)
{
    for (const auto& [product, scene] : ScenesOfAllProducts()) {
        SCOPED_TRACE(scene);
        AppPhone phone({.product = product, .scene = scene});
        phone.Step(2);
        for (Canvas* canvas : Scene::FindAll<Canvas>())
            Reveal(canvas->Object());
        phone.Step(2);
    }
}

} // namespace
} // namespace zelmo
