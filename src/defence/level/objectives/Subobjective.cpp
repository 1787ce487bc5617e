/*
 * Judges a level's optional goal once, at victory. During play the goals only gather evidence,
 * such as counts and flags, from events of balloons, characters, trigger zones and attributes. The
 * base OnStart finds the level controller and subscribes handleVictory, which calls the goal's
 * IsMet and passes on the result and the score. A goal that overrides OnStart must therefore call
 * the base version, or it is never judged.
 */
#include "defence/level/objectives/Subobjective.h"

#include "core/text/Localizer.h"
#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/contraption/Contraption.h"
#include "defence/launcher/water/Droplet.h"
#include "defence/level/LevelController.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"

namespace zelmo {

std::string Subobjective::GetDescription() const
{
    return Localizer::LocalizeText(description);
}

std::string Subobjective::DescribeWith(const std::string& number, const std::string& descriptionTwo) const
{
    // With "A", "3" and "B" the localizer receives "A+++ 3 +++B", so the blanks around the number
    // belong to the middle piece.
    return Localizer::LocalizeText(fmt::format("{}+++ {} +++{}", description, number, descriptionTwo));
}

void Subobjective::OnStart()
{
    levelController = LevelController::Find();
    if (levelController)
        levelController->NotifyVictory.Add(*this, &Subobjective::handleVictory);
    else
        Log::Error("No Level Controller found!");
}

void Subobjective::handleVictory()
{
    levelController->SubobjectiveComplete = IsMet();
    if (levelController->SubobjectiveComplete)
        levelController->AddScore(scoreAwarded, LevelController::ScoreType::SUB_OBJECTIVE);
}

void Subobjective_Launches::OnStart()
{
    Subobjective::OnStart();
    const SceneObject* holder = Scene::Find(contraptionName);
    // HandleLaunch is virtual, so a goal that overrides it receives the launches in place of the
    // counter. If no contraption is found, nothing is subscribed and the count stays at 0.
    if (auto* contraption = holder ? holder->GetInChildren<Contraption>() : nullptr)
        contraption->NotifyBalloonLaunch.Add(*this, &Subobjective_Launches::HandleLaunch);
}

void SubobjectiveTriggerZone::OnStart()
{
    Get<Collider>()->isTrigger = true;
}

void SubobjectiveTriggerZone::OnTriggerEnter(Collider& other)
{
    NotifyTrigger(*Get<Collider>(), other);
}

std::string Subobjective_BalloonPassthrough::GetDescription() const
{
    // The fraction is shown as a rounded percentage: 0.75 gives 75, and 0.666 gives 67.
    return Localizer::LocalizeFormat("DF_Goal_Lob",
                                     {std::to_string(std::lround(requiredPassthroughPerc * 100))});
}

void Subobjective_BalloonPassthrough::OnStart()
{
    Subobjective_Launches::OnStart();
    // A balloon brings a trigger along with its skin, and must not count twice.
    if (triggerZone)
        triggerZone->NotifyTrigger.Add(
            *this, [this](Collider&, Collider& other) { triggerCount += other.isTrigger ? 0 : 1; });
}

bool Subobjective_BalloonPassthrough::IsMet() const
{
    // With no balloon thrown the share is 0, which also avoids a division by zero. Otherwise 3
    // entries from 4 launches give 0.75. Balloons count from their launch, so one still in the air
    // at victory lowers the share.
    const float share = thrownBalloonCount > 0
                            ? static_cast<float>(triggerCount) / static_cast<float>(thrownBalloonCount)
                            : 0;
    return share >= requiredPassthroughPerc;
}

void Subobjective_BalloonStrikes::HandleLaunch(Balloon& balloon)
{
    // A balloon is judged when it is destroyed, not when it is launched, because its strikes are
    // known only then. One miss settles the goal for good. A balloon still in flight at victory is
    // no miss.
    balloon.NotifyDestruction.Add(
        *this, [this](const Balloon& spent) { missed = missed || spent.NumCharactersStruck == 0; });
}

std::string Subobjective_BalloonsThrown::GetDescription() const
{
    if (maxBalloons == 1)
        return Localizer::LocalizeText("DF_Goal_SingleBalloon");
    // IsMet accepts maxBalloons itself, so a limit of 3 is worded with the number 4: fewer than 4
    // means at most 3.
    return Localizer::LocalizeFormat("DF_Goal_FewerBalloons", {std::to_string(maxBalloons + 1)});
}

void Subobjective_DeathByWaterPool::OnStart()
{
    Subobjective::OnStart();
    Character::OnCharacterDeath->Add(*this, &Subobjective_DeathByWaterPool::HandleDeath);
}

void Subobjective_DeathByWaterPool::HandleDeath(Character&, SceneObject* killer)
{
    // Only a droplet that is stationary at the moment of the death counts as a pool. A death
    // without a killer is ignored.
    if (const auto* droplet = killer ? killer->Get<Droplet>() : nullptr; droplet && droplet->isStationary())
        ++numKilledByPool;
}

void Subobjective_Flowers::OnCreate()
{
    // Flowers created before this subscription would be missing from flowerCount, so it must not
    // move to the later OnStart.
    Character::OnCharacterCreate->Add(*this, &Subobjective_Flowers::HandleCreation);
}

void Subobjective_Flowers::HandleCreation(Character& character)
{
    if (auto* flower = dynamic_cast<Character_FlowerPlantoid*>(&character)) {
        ++flowerCount;
        flower->NotifyGrowth.Add(*this, [this] { ++flowersGrown; });
    }
}

bool Subobjective_Flowers::IsMet() const
{
    // Grown flowers and those now idle are added up and must equal all that were created. Of 5
    // flowers, 2 grown and 3 idle meet the goal; if one of those 3 burns, the sum is 4 and it
    // fails. A level without flowers fails too.
    int flowersSaved = flowersGrown;
    if (const SceneObject* layer = Scene::Find(levelController->gameplayLayerName))
        for (const auto* flower : layer->GetAllInChildren<Character_FlowerPlantoid>())
            flowersSaved += flower->IsInState(Character_FlowerPlantoid::States::Idle) ? 1 : 0;
    return flowerCount > 0 && flowersSaved == flowerCount;
}

std::string Subobjective_Time::GetDescription() const
{
    return DescribeWith(fmt::format("{}", targetTime), descriptionTwo);
}

bool Subobjective_Time::IsMet() const
{
    // The limit is strict: a win at exactly targetTime is too late.
    return levelController->TimeInGameplay() < targetTime;
}

void Subobjective_Untouchable::OnStart()
{
    Subobjective::OnStart();
    const SceneObject* object = Scene::Find(targetName);
    if (!object) {
        Log::Warning("No Object of name: {} found. Subobjective_Untouchable needs this to funciton properly",
                     targetName);
        return;
    }
    const auto* target = object->Get<TrackObject>();
    if (!target) {
        Log::Error("Object named: {} exists but has no component of type TrackObject attached. "
                   "Subobjective_Untouchable needs this to function properly",
                   targetName);
        return;
    }
    // The flag starts false and is raised only here, so a missing target leaves the goal unmet.
    // Afterwards a single negative change clears it, and later healing does not bring it back.
    unharmed = true;
    target->Attr_character().NotifyHealthUpdate.Add(
        *this, [this](Attribute_Basic&, float, float change) { unharmed = unharmed && change >= 0; });
}

} // namespace zelmo
