/*
 * These tests start a small phone program made of numbered, empty scenes and question the services
 * that outlive a scene. The number of scenes is an input in itself, since GameInfo derives the
 * product, its version and its special scenes from it. Other cases load a scene and step the
 * frames to see which objects survive, which managers replace each other and when a held scene
 * appears. The last case needs no phone and reads settings that are wrong in three ways.
 */
#include "app/ServiceObject.h"
#include "core/services/SceneManager_DF.h"
#include "core/sound/SoundSingletonInitializer.h"
#include "engine/scene/Time.h"
#include "support/app/AppPhone.h"

#include <gtest/gtest.h>

namespace zelmo {
namespace {

// Numbers start at 0, so two scenes are Scene0 and Scene1, and the phone starts in Scene0.
EngineOptions ProgramOf(int sceneCount)
{
    EngineOptions options;
    for (int number = 0; number < sceneCount; ++number)
        options.scenes.push_back(AsFirstScene({fmt::format("Scene{}", number), [](Scene&) {}}));
    return options;
}

TEST(GameInfo, TheNumberOfScenesChoosesTheProduct)
{
    struct Row {
        int scenes;
        const char* identity;
    };
    // The counts lie on both sides of each boundary, 10 and 11, 30 and 31, 60 and 61, so a
    // comparison that is off by one fails here.
    for (const Row& row : {Row{10, "TepanyoMobile|zb|1.23.01|Game|Tutorial|Credits"},
                           Row{11, "Drenchford4Business|df|1.23.01|Tutorial_Flick_Flowers|"
                                   "Tutorial_Flick_Flowers|000_05_Credits"},
                           Row{30, "Drenchford4Business|df|1.23.01|Tutorial_Flick_Flowers|"
                                   "Tutorial_Flick_Flowers|000_05_Credits"},
                           Row{31, "Plexaro|px|1.23.01||Level_Intro_HowTo|Credits"},
                           Row{60, "Plexaro|px|1.23.01||Level_Intro_HowTo|Credits"},
                           Row{61, "VodadideDudir||2.03.01|||CombinedCredits"}}) {
        Phone phone(ProgramOf(row.scenes));
        const auto& info = phone.Get<GameInfo>("StaticGlobals");
        // An empty field leaves two bars side by side: the row for 61 scenes has no code, no first
        // level and no title scene.
        EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}|{}", info.GameName, info.GameCode, info.Version,
                              info.FirstLevelScene, info.TitleSceneName, info.CreditsSceneName),
                  row.identity);
    }
}

TEST(GameInfo, AGameOfTheCombinedAppKeepsItsVersionPrefix)
{
    Phone phone(ProgramOf(61));
    auto& info = phone.Get<GameInfo>("StaticGlobals");

    info.switchGame(2);
    EXPECT_EQ(info.GameName + " " + info.Version, "Drenchford4Business 2.23.01");
    // 7 names no known game, so the name falls back to the combined one while the code "df" stays
    // from the switch before. The order of the two switches therefore matters.
    info.switchGame(7);
    EXPECT_EQ(info.GameName + " " + info.GameCode, "VodadideDudir df");
}

TEST(ServiceObject, IsBuiltOnceAndItsInitializersRemoveThemselves)
{
    Phone phone(ProgramOf(2));
    // The reference is taken before the scene change, so it proves that the same object lives on,
    // not that an equal one was built again.
    const Ref<SceneObject> services = phone.Object("StaticGlobals");
    SceneLoader::Load("Scene1");
    phone.Step(2);

    EXPECT_TRUE(services);
    EXPECT_EQ(Scene::FindAll<GameInfo>().size(), 1U);
    EXPECT_FALSE(phone.Shows("StaticGlobalsInitializer"));
}

TEST(SoundSingletonInitializer, KeepsOnlyTheChosenGamesManager)
{
    Phone phone(ProgramOf(2));
    auto& sounds = phone.Get<SoundSingletonInitializer>("StaticGlobals");
    sounds.mazeSounds = {"SoundManager_PX", [](SceneObject&) {}};
    sounds.restaurantSounds = {"SoundManager_TY", [](SceneObject&) {}};

    sounds.CreateSoundManager("px");
    const Ref<SceneObject> first = phone.Object("SoundManager_PX");
    // Neither a repeated "px" nor a "zb" may replace the manager that is already there, and a
    // scene change must not end it either.
    sounds.CreateSoundManager("px");
    sounds.CreateSoundManager("zb");
    SceneLoader::Load("Scene1");
    phone.Step();
    EXPECT_TRUE(first);

    sounds.CreateSoundManager("ty");
    phone.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(phone.Shows("SoundManager_TY"));
}

TEST(SceneManager_DF, HoldsASceneUntilItIsActivatedAndCountsItsLoads)
{
    Phone phone(ProgramOf(2));
    SceneManager_DF& loader = *SceneManager_DF::Get();
    int reports = 0;
    const auto report = [&](const std::string&) { ++reports; };
    // -1 marks a scene the loader has not been asked for, as opposed to the 0 below for one that
    // is requested but not yet activated.
    EXPECT_EQ(loader.GetSceneCount("Scene0"), -1);

    loader.LoadScene("Scene1", report, false, false);
    // A second request for the waiting scene changes nothing although its last flag differs:
    // Scene0 stays and there is one report, not two.
    loader.LoadScene("Scene1", report, false, true);
    phone.Run(1s);
    EXPECT_EQ(SceneLoader::CurrentName(), "Scene0");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(loader.GetSceneCount("Scene1"), 0);

    loader.ActivateScene("Scene1");
    ASSERT_TRUE(phone.UntilScene("Scene1", 0.1s));
    // Loading has to finish even while game time stands still.
    Time::SetScale(0);
    loader.LoadScene("Scene1");
    loader.LoadScene("Scene0");
    EXPECT_TRUE(phone.UntilScene("Scene0", 0.1s));
    EXPECT_EQ(loader.GetSceneCount("Scene1"), 1);
}

TEST(Settings, WhatIsWrongIsNamedInOneError)
{
    LogWatcher log;
    // Errors are announced to the watcher before the calls that log them.
    log.ExpectError("settings in broken.json are not a JSON object");
    log.ExpectError("settings in partial.json, \"hosts/accountApi\" must be a text");
    log.ExpectError("nowhere.json");

    EXPECT_FALSE(Settings::Parse("{\"hosts\": ", "broken.json"));
    EXPECT_FALSE(Settings::Parse(R"({"hosts": {"api": "https://a", "accountApi": 5}})", "partial.json"));
    EXPECT_FALSE(Settings::Load("/nowhere.json"));
    // Each of the three messages contains "json", so a total of 3 rules out a second error for the
    // same failure.
    EXPECT_EQ(log.Count("json"), 3);
}

} // namespace
} // namespace zelmo
