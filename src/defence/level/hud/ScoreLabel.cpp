/*
 * Shows a text that drifts upwards and removes itself when its life, counted from 1 down to 0, is
 * used up. A frame adds the same share of the height as it takes from the life.
 */
#include "defence/level/hud/ScoreLabel.h"

#include "defence/level/LevelController.h"
#include "engine/draw/TextRenderer.h"
#include "engine/scene/Time.h"

namespace zelmo {

void ScoreLabel::SetText(std::string text)
{
    Get<TextRenderer>()->text = std::move(text);
}

const std::string& ScoreLabel::GetText() const
{
    return Get<TextRenderer>()->text;
}

void ScoreLabel::OnStart()
{
    Object().SetPosition({Vec2(Object().Position()), forcedZ});
    for (const ObjectLocationPair& pair : spawnOnCreation)
        pair.SpawnUnder(Object());
    SoundManager_DF::Play(scoreSound);

    // The pause at a level's end never ends, and the label would hang there for good.
    if (auto* level = LevelController::Find()) {
        level->NotifyVictory.Add(*this, &ScoreLabel::OnResume);
        level->NotifyDefeat.Add(*this, &ScoreLabel::OnResume);
    }
}

void ScoreLabel::OnUpdate()
{
    constexpr float RemovalDelay = 0.01F;
    if (paused)
        return;

    // With a duration of 3 and a height of 5, a frame of 0.3 seconds takes 0.1 of the life and
    // lifts the label by 0.5. A duration of zero uses up the whole life at once.
    const float step = duration > 0 ? Time::Delta() / duration : life;
    life -= step;
    if (life > 0)
        Object().SetPosition(Object().Position() + Vec3(0, height * step, 0));
    else
        Object().Destroy(RemovalDelay);
}

} // namespace zelmo
