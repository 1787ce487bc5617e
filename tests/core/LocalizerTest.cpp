/*
 * Checks how texts are looked up, how a language is chosen, and how labels on the screen follow
 * it. The fixture starts an AppPhone, writes two small tables to files and adds them in order, so
 * that its tests work on known keys and the second table can override the first. The last two
 * tests do without the fixture.
 */
#include "core/text/Localizer.h"
#include "core/text/LocalizeComponent.h"
#include "core/widgets/Widgets.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Files.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

// The string is raw, so the \n in T_Lines is a backslash and a letter here, and the lookup has to
// turn it into a line break.
constexpr std::string_view FirstTable = R"(<?xml version="1.0" encoding="utf-8"?>
<strings><table>
  <textkey name="T_Play"><en>Play</en><fr>Jouer</fr><bg>Играй</bg><ar>العب</ar></textkey>
  <TextKey name="T_Lines"><en>one\ntwo</en><fr/></TextKey>
  <textkey name="T_LateEnglish"><fr/><en>Late</en></textkey>
  <textkey name="T_OnlyEnglish"><en>Only</en></textkey>
  <textkey name="T_Twice"><en>first</en><fr>premier</fr></textkey>
  <textkey name="T_Long"><en/><ar>أكمل 3 ألعاب في تطبيق Zelmo ثم اكتشف مواهبك وشاركها مع صاحب العمل</ar></textkey>
  <note name="T_Note"><en>ignored</en></note>
</table></strings>)";

constexpr std::string_view SecondTable =
    R"(<?xml version="1.0"?><s><t><textkey name="T_Twice"><en>second</en><fr/></textkey></t></s>)";

struct Localization : testing::Test {
    AppPhone phone;

    Localization()
    {
        Files::Replace("first.xml", FirstTable);
        Files::Replace("second.xml", SecondTable);
        Localizer::AddContent("first.xml");
        Localizer::AddContent("second.xml");
    }

    static Text& ShowLabel(const char* key, float width)
    {
        // Set while Scene::Build runs the function, which must therefore have happened before the
        // return below.
        Text* label = nullptr;
        Scene::Build([&] {
            label = &AddLabel(AddCanvas(Scene::Current(), Orientation::Portrait), "Label", key);
            label->Box().Place(anchor::Centre, {}, {width, 200});
        });
        return *label;
    }
};

TEST_F(Localization, LooksKeysUpWithTheirFallbacks)
{
    Localizer::SetLanguage("French");
    // An empty French element falls back to the English text only if that came before it: T_Lines
    // does, T_LateEnglish gives its key. T_OnlyEnglish has no French element at all and gives its
    // key too. T_Twice shows that the later table wins, even over the earlier French text. In the
    // last row the parts between "+++" are looked up one by one and joined: " 3" has no entry and
    // stays, and the empty part adds nothing.
    const std::pair<const char*, const char*> rows[] = {{"T_Play", "Jouer"},
                                                        {"T_Lines", "one\ntwo"},
                                                        {"T_LateEnglish", "T_LateEnglish"},
                                                        {"T_Twice", "second"},
                                                        {"T_Note", "T_Note"},
                                                        {"T_OnlyEnglish", "T_OnlyEnglish"},
                                                        {"", ""},
                                                        {"T_Play+++ 3++++++T_Play", "Jouer 3Jouer"}};
    for (const auto& [key, text] : rows)
        EXPECT_EQ(Localizer::LocalizeText(key), text);
}

TEST_F(Localization, LanguagesAreChosenByNameAndAnythingElseIsEnglish)
{
    int changes = 0;
    Localizer::OnChangeLanguage.Add(phone, [&] { ++changes; });
    // Each outcome lists the language code, whether its script is Latin, whether the request was
    // unsupported, and the text of T_Play. Chinese is supported but absent from the table, so the
    // key comes back; "fr" is not accepted as a name and gives English.
    const std::pair<const char*, const char*> rows[] = {{"bulgarian", "BG false false Играй"},
                                                        {"BG", "BG false false Играй"},
                                                        {"en-UK", "en true false Play"},
                                                        {"Chinese", "zh-Hans false false T_Play"},
                                                        {"fr", "en true true Play"}};
    for (const auto& [input, outcome] : rows) {
        Localizer::SetLanguage(input);
        EXPECT_EQ(fmt::format("{} {} {} {}", Localizer::Language(), Localizer::latinLanguage(),
                              Localizer::UnsupportedLanguage(), Localizer::GetText("T_Play")),
                  outcome);
    }
    // One change for each call, although the first two rows choose the same language.
    EXPECT_EQ(changes, 5);
}

TEST_F(Localization, ALabelFollowsTheLanguageAlsoWhileHidden)
{
    Text& label = ShowLabel("T_Play", 200);
    EXPECT_EQ(label.text, "Play");

    // The language must change while the label is inactive, so that only its return can show the
    // new text.
    label.Object().SetActive(false);
    Localizer::SetLanguage("French");
    label.Object().SetActive(true);
    EXPECT_EQ(label.text, "Jouer");
}

TEST_F(Localization, WrappedArabicReadsFromTheTopRight)
{
    Localizer::SetLanguage("Arabic");
    Text& label = ShowLabel("T_Long", 200);

    std::vector<std::string> lines;
    for (const TextRange line : label.WrappedLines())
        lines.push_back(label.text.substr(line.begin, line.end - line.begin));
    ASSERT_EQ(lines.size(), 3U);
    // The text is stored in the order in which it is drawn, left to right, so the sentence's first
    // word stands at the end of the top line, with its letters reversed and in their joined forms.
    EXPECT_THAT(lines.front(), testing::EndsWith(" 3 \uFEDE\uFEE4\uFEDB\uFE83"));
    EXPECT_THAT(lines[1], testing::HasSubstr("Zelmo"));
    // For the same reason the lines give the whole text again only when joined from the bottom up.
    EXPECT_EQ(fmt::format("{} {} {}", lines[2], lines[1], lines[0]), Localizer::LocalizeText("T_Long"));
}

TEST_F(Localization, OfAPairOfTextsOnlyTheOneForTheScriptShows)
{
    for (const auto& [language, shown] : {std::pair("French", "Jouer|"), std::pair("Bulgarian", "|Играй")}) {
        Localizer::SetLanguage(language);
        auto& sign = Scene::Current().Add("sign");
        const auto& world = sign.AddChild("World").Add<TextRenderer>("T_Play", 1);
        const auto& field = sign.AddChild("Field").Add<Text>("T_Play", 16);
        // Without a TextObjectType the component looks after the world text, which shows for Latin
        // script; the one of type "Text" shows its field for the others.
        sign.AddChild("First").Add<LocalizeComponent>().TextObjectName = "World";
        auto& second = sign.AddChild("Second").Add<LocalizeComponent>();
        second.TextObjectName = "Field";
        second.TextObjectType = "Text";
        phone.Step();
        EXPECT_EQ(world.text + "|" + field.text, shown);
    }
}

TEST(Localizer, TheFirstSceneInstallsTheTablesInTheSystemsLanguage)
{
    AppPhone phone([](Scene&) {}, GameInfo::GAME_NONE, {.language = "German"});

    EXPECT_EQ(Localizer::Language(), "de");
    EXPECT_FALSE(Localizer::Content().empty());
    for (const char* table :
         {"LocalizedText.xml", "GameLocalizedText.xml", "ZelmosLocalizedText.xml", "ServerMessages.xml"})
        EXPECT_TRUE(Files::Exists(table)) << table;
}

TEST(Localizer, AKeyIsTheFirstThirtyCharacters)
{
    // Characters are counted, not bytes: the result has 30 characters but 32 bytes, as é and à
    // take two each in UTF-8. Spaces become underscores.
    EXPECT_EQ(Localizer::MakeKey("Déjà vu: this sentence is far too long"), "Déjà_vu:_this_sentence_is_far_");
}

} // namespace
} // namespace zelmo
