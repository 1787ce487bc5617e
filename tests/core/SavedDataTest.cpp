/*
 * Checks how the saved game is written, read back, split by user and rescued when its file is
 * damaged or cannot be opened. The tests change the record through GameDataManager, restart the
 * AppPhone or switch users to force a reload, and then compare the record in memory with the bytes
 * in the data folder. Errors that a test provokes are announced to the log before the step that
 * causes them.
 */
#include "core/save/GameDataManager.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Files.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view Head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<GameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

constexpr std::string_view OneLevel = R"(  <levels>
    <LevelData>
      <name>Gates &amp; Palms</name>
      <locked>false</locked>
      <complete>false</complete>
      <subObjectiveComplete>false</subObjectiveComplete>
      <score>1200</score>
      <stars>0</stars>
      <bestTime>61.3</bestTime>
      <balloonsBurst>0</balloonsBurst>
      <balloonsFlicked>0</balloonsFlicked>
      <waterGenerated>0</waterGenerated>
      <plantoidsSaved>0</plantoidsSaved>
      <stage1Balloons>0</stage1Balloons>
      <stage2Balloons>0</stage2Balloons>
      <stage3Balloons>0</stage3Balloons>
      <stage4Balloons>0</stage4Balloons>
      <stage5Balloons>4</stage5Balloons>
    </LevelData>
  </levels>
)";

constexpr std::string_view FreshFields = R"(  <vibrationEnabled>false</vibrationEnabled>
  <soundEnabled>true</soundEnabled>
  <musicEnabled>true</musicEnabled>
  <completedGameDF>false</completedGameDF>
  <completedGamePX>false</completedGamePX>
  <completedGameTY>false</completedGameTY>
  <introPanelDelay>0</introPanelDelay>
  <showIntroPanel>true</showIntroPanel>
  <loggedInUserEmail />
  <rememberMe>false</rememberMe>
  <version>0.0.0</version>
  <levelSelectChalkboardLocation>0</levelSelectChalkboardLocation>
</GameData>
)";

struct SavedData : testing::Test {
    AppPhone phone;
    // A record with nothing played has no levels element, so the head and the plain fields are the
    // whole file.
    const std::string freshFile = fmt::format("{}{}", Head, FreshFields);

    GameDataManager& Manager() { return phone.Service<GameDataManager>(); }
    std::string File(const char* name = "savegame.xml")
    {
        return Files::Read(phone.DataFolder() / name).bytes;
    }

    void RestartWithFile(std::string_view content)
    {
        // Quitting saves the game, so the content may be put in place only afterwards, or it would
        // be overwritten.
        phone.Quit();
        Files::Replace(phone.DataFolder() / "savegame.xml", content);
        phone.Restart();
    }
};

TEST_F(SavedData, IsWrittenAtTheFirstStartAndAtQuitAndReadBack)
{
    EXPECT_EQ(File(), freshFile);
    LevelData level = Manager().Data().getLevelData("Gates & Palms");
    EXPECT_EQ(level.bestTime, 999999);
    Manager().Data().updateLevelData(level);
    // Has the same name as the level stored just before and so replaces it: the file must end up
    // with one level, not two. Fields not named here return to their defaults.
    level = {.name = level.name, .locked = false, .score = 1200, .bestTime = 61.3F, .stage5Balloons = 4};
    Manager().Data().updateLevelData(level);

    phone.Restart();

    EXPECT_EQ(File(), fmt::format("{}{}{}", Head, OneLevel, FreshFields));
    EXPECT_EQ(Manager().Data().levels, std::vector{level});
}

TEST_F(SavedData, AnUnreadableFileGivesAFreshRecord)
{
    // In turn: nothing, a file cut off among its fields, binary data, another root, a word where a
    // boolean belongs, and a number beyond 32 bits. The binary row gives its length, since its
    // zero byte would otherwise end the string. The fifth row also has a valid rememberMe, which
    // must not survive: a record is taken whole or not at all.
    const std::string broken[] = {
        "",
        freshFile.substr(0, 200),
        std::string("\x1f\x8b\0\xff<", 5),
        "<Other/>",
        "<GameData><rememberMe>true</rememberMe><soundEnabled>loud</soundEnabled></GameData>",
        "<GameData><introPanelDelay>99999999999</introPanelDelay></GameData>"};
    for (const std::string& content : broken) {
        RestartWithFile(content);
        EXPECT_EQ(Manager().Data(), GameData()) << content;
        EXPECT_EQ(File(), freshFile) << content;
    }
    EXPECT_EQ(phone.log.Count("UNABLE TO LOAD GAME. DELETING SAVED FILE"), 6);
}

TEST_F(SavedData, SecretsOfAnOldFileMoveToTheKeyring)
{
    RestartWithFile("<GameData><loggedInUserEmail>ada@example.test</loggedInUserEmail>"
                    "<loggedInUserPassword>secret-1</loggedInUserPassword>"
                    "<loggedInUserJwtToken>secret-2</loggedInUserJwtToken></GameData>");
    // The secrets must outlast both a change of user and a restart, while the e-mail address stays
    // in the default file.
    Manager().SwitchToUser("42");
    phone.Restart();

    EXPECT_EQ(GameData::loggedInUserPassword(), "secret-1");
    EXPECT_EQ(GameData::loggedInUserJwtToken(), "secret-2");
    EXPECT_THAT(File(), HasSubstr("ada@example.test"));
    EXPECT_THAT(File(), Not(HasSubstr("secret")));
}

TEST_F(SavedData, EachUserHasAFileInsideTheDataFolder)
{
    Manager().SwitchToUser("u-42");
    Manager().SwitchToUser("u-42");
    Manager().Data().completedGamePX = true;
    Manager().saveGame();
    // Dots and slashes in an id are escaped, "." as %2E and "/" as %2F, so that the file name
    // cannot lead out of the data folder.
    Manager().SwitchToUser("../x");
    Manager().SwitchToDefault();

    EXPECT_FALSE(Manager().Data().completedGamePX);
    EXPECT_THAT(File("u-42savegame.xml"), HasSubstr("<completedGamePX>true<"));
    EXPECT_EQ(File("%2E%2E%2Fxsavegame.xml"), freshFile);
}

TEST_F(SavedData, AnIdTooLongForAFileNameIsNamedByItsHash)
{
    const std::string longId(5000, '7');
    Manager().SwitchToUser(longId);
    Manager().Data().completedGamePX = true;
    Manager().saveGame();
    phone.Restart();
    // Another id of the same length must get a file of its own, so the name has to depend on the
    // content of the id. The hash also has to be the same after the restart for the first id to
    // find its record again.
    Manager().SwitchToUser(std::string(5000, '8'));
    EXPECT_FALSE(Manager().Data().completedGamePX);
    Manager().SwitchToUser(longId);
    EXPECT_TRUE(Manager().Data().completedGamePX);
    EXPECT_THAT(File("~c636cf9e9280d16194b476899bdd3580275d8763c28806c970e5345013d78ea7savegame.xml"),
                HasSubstr("<completedGamePX>true<"));

    // The longest id that still fits keeps its name as it is.
    const std::string longestPlainId(212, '7');
    // With the 12 characters of "savegame.xml" the name is 224 long.
    Manager().SwitchToUser(longestPlainId);
    EXPECT_EQ(File(fmt::format("{}savegame.xml", longestPlainId).c_str()), freshFile);
}

TEST_F(SavedData, AFailedWriteIsAnErrorAndTheRecordStaysUsable)
{
    // Directories that are not empty stand where the save and its substitute would go, so neither
    // can be written as a file.
    std::filesystem::create_directories(phone.DataFolder() / "blockedsavegame.xml" / "inside");
    std::filesystem::create_directories(phone.DataFolder() / "blockedsavegame.xml.unopened-run" / "inside");
    phone.log.ExpectError("The saved game was not loaded");
    phone.log.ExpectError("The game was not saved");

    Manager().SwitchToUser("blocked");
    Manager().Data().rememberMe = true;
    Manager().saveGame();

    EXPECT_TRUE(Manager().Data().rememberMe);
    EXPECT_EQ(File(), freshFile);
}

TEST_F(SavedData, AFileThatCannotBeOpenedIsKeptWholeAndThePlayIsSavedBesideIt)
{
    const std::filesystem::path saved = phone.DataFolder() / "u-7savegame.xml";
    std::filesystem::create_directories(saved / "progress");
    phone.log.ExpectError("The saved game was not loaded");

    Manager().SwitchToUser("u-7");
    phone.Step();
    Manager().Data().completedGameTY = true;
    Manager().saveGame();
    // Leaving and returning forces a reload while the directory is still in the way, so the
    // progress can only come from the file beside it. The second visit must not alert the player
    // again.
    Manager().SwitchToDefault();
    Manager().SwitchToUser("u-7");
    phone.Step();

    EXPECT_TRUE(std::filesystem::is_directory(saved / "progress"));
    EXPECT_THAT(File("u-7savegame.xml.unopened-run"), HasSubstr("<completedGameTY>true<"));
    EXPECT_TRUE(Manager().Data().completedGameTY) << "what was kept apart goes on";
    EXPECT_EQ(ShownAlerts().size(), 1U) << "the player is told once";
    EXPECT_THAT(ShownAlerts().at(0), HasSubstr("could not be opened"));

    // With the obstacle gone, the next switch and save use the ordinary file name again.
    std::filesystem::remove_all(saved);
    Manager().SwitchToUser("u-7");
    Manager().Data().completedGamePX = true;
    Manager().saveGame();
    EXPECT_THAT(File("u-7savegame.xml"), HasSubstr("<completedGamePX>true<"));
}

TEST_F(SavedData, ALongIdIsSavedBesideAFileThatCannotBeOpened)
{
    // The suffix ".unopened-run" adds 13 characters. An id of 212 gives a name of 237, still under
    // the 255 that common file systems allow; one of 225 is past the limit for plain names, so the
    // suffix follows the hashed name.
    const std::pair<std::string, std::string> rows[] = {
        {std::string(212, '7'), std::string(212, '7')},
        {std::string(225, '7'), "~765d20b062e651a7c4cf7d55a0110d03ae097a73504029c0ac4229b0d186ec8a"},
    };
    for (const auto& [userId, prefix] : rows) {
        const std::string saved = prefix + "savegame.xml";
        std::filesystem::create_directories(phone.DataFolder() / saved / "progress");
        phone.log.ExpectError("The saved game was not loaded");
        Manager().SwitchToUser(userId);
        phone.Step();
        Manager().Data().completedGameTY = true;
        Manager().saveGame();
        EXPECT_THAT(File((saved + ".unopened-run").c_str()), HasSubstr("<completedGameTY>true<")) << saved;
    }
}

} // namespace
} // namespace zelmo
