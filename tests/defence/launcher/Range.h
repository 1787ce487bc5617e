/*
 * Gives the launcher tests a phone that is already in play on the practice ground, with a hand to
 * touch it. One constructor lets the test furnish the gameplay layer itself; the other builds on
 * it, adds the launcher and waits for a balloon. The remaining methods find the objects that tests
 * ask about, stand units on the track and read values out of the messages sent.
 */
#pragma once

#include "debug/scenes/LauncherYard.h"
#include "defence/creeps/objects/TrackObject.h"
#include "defence/creeps/scenes/Battlefield.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/contraption/Contraption.h"
#include "defence/launcher/scenes/LauncherScene.h"
#include "defence/launcher/water/Droplet.h"
#include "support/app/AppPhone.h"
#include "support/players/LauncherHand.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zelmo {

/// A phone on the practice ground, in play. The test furnishes the gameplay layer.
class Range : public AppPhone {
public:
    // It is built after the AppPhone base that it refers to, so the constructor bodies below can
    // already use it.
    LauncherHand hand{*this};

    explicit Range(Template::Builder furnish)
        : AppPhone([furnish](Scene& scene) { furnish(BuildPracticeGround(scene)); }, GameInfo::GAME_DF)
    {
        // A constructor cannot use the fatal ASSERT macros, so a level that never reaches play is
        // recorded as a failure and the test still goes on.
        EXPECT_TRUE(
            Until([] { return LevelController::Find()->IsInState(LevelController::States::Gameplay); }));
    }

    /// With the launcher, and a balloon hanging ready.
    explicit Range(launcher::Options launcherOptions = {}, std::function<void(Contraption&)> adjust = nullptr)
        : Range([launcherOptions, adjust](SceneObject& layer) {
              Contraption& contraption = launcher::AddLauncher(layer, launcherOptions);
              if (adjust)
                  adjust(contraption);
          })
    {
        EXPECT_TRUE(hand.WaitForBalloon());
    }

    Contraption& Launcher() const { return Get<Contraption>("LiquidContraption"); }
    // Needs a loaded balloon: between a throw and the next loading there is none to dereference.
    Balloon& Loaded() const { return *Launcher().Balloon_loaded(); }
    static LevelController& Level() { return *LevelController::Find(); }
    static std::vector<Droplet*> Droplets() { return Scene::FindAll<Droplet>(); }

    /// Stands a unit on the track, where it stays.
    TrackObject& Stand(const Template& unit, float x)
    {
        TrackObject* placed = nullptr;
        // The pointer is set inside the callback, so it is valid only once Build has run it.
        Scene::Build([&] { placed = &StandOn(Object("100_GameplayLayer"), unit, x); });
        Step();
        return *placed;
    }

    // For use while a scene is being built, when no step can be run; Stand wraps it for a level
    // already in play.
    static TrackObject& StandOn(SceneObject& layer, const Template& unit, float x)
    {
        auto& placed = *PlaceOnTrack(layer, unit, x).Get<TrackObject>();
        // Without speed the unit keeps its x, so the distances that a test relies on do not
        // change.
        placed.trackAttributes.speed = 0;
        return placed;
    }

    /// The values of one key in the messages of one type.
    template <class Value>
    std::vector<Value> Sent(const std::string& eventType, const char* key)
    {
        std::vector<Value> values;
        for (const nlohmann::json& message : Messages(eventType))
            values.push_back(message.at(key).get<Value>());
        return values;
    }

    std::vector<std::string> SentTypes() { return Sent<std::string>({}, "eventType"); }
};

} // namespace zelmo
