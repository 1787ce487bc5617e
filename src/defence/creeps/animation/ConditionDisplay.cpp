/*
 * Drops conditions that are gone, hides the sprite when none is left, and otherwise picks one clip
 * for all of them, fire taking precedence.
 */
#include "defence/creeps/animation/ConditionDisplay.h"

#include "defence/creeps/objects/Conditions.h"
#include "engine/draw/SpriteClips.h"

namespace zelmo {

void ConditionDisplay::Follow(Condition& condition)
{
    conditions.emplace_back(condition);
}

void ConditionDisplay::OnUpdate()
{
    std::erase(conditions, nullptr);
    sprite->visible = !conditions.empty();
    if (conditions.empty())
        return;
    const auto isFire = [](Condition* condition) {
        return dynamic_cast<Condition_Burning*>(condition) != nullptr;
    };
    const std::string_view clip = std::ranges::any_of(conditions, isFire) ? "burning" : "slow";
    // Play restarts a clip, so calling it every frame would hold the animation at its beginning.
    if (!sprite->IsPlaying(clip))
        Play(clip);
}

} // namespace zelmo
