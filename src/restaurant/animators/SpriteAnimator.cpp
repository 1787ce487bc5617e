/*
 * Runs one named animation at a time and reports its start and end. A subclass supplies the
 * routine, which is wrapped so that the end is announced only after it has run through.
 */
#include "restaurant/animators/SpriteAnimator.h"

#include "engine/draw/Sheet.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Log.h"

namespace zelmo {

void SpriteAnimator::OnCreate()
{
    spriteRenderer = Get<SpriteRenderer>();
}

void SpriteAnimator::playAnim(std::string animName)
{
    stopAnim();
    auto animation = Animation(animName);
    if (!animation)
        return;
    // Set before the routine starts, because the routine clears the name when it ends.
    currentAnimName = animName;
    player = Start(playCurrentAnim(std::move(*animation)));
    onAnimStart(animName);
}

void SpriteAnimator::stopAnim()
{
    // Stopping the wrapper keeps it from reaching its last line, so no end event follows.
    player.Stop();
    currentAnimName.clear();
}

Routine SpriteAnimator::playCurrentAnim(Routine animation)
{
    co_await std::move(animation);
    // The name is cleared first, because a handler may start the next animation.
    const std::string ended = std::exchange(currentAnimName, {});
    onAnimEnd(ended);
}

Sprite SpriteAnimator::loadSprite(std::string_view textureName, std::string_view spriteName) const
{
    const Sheet& sheet = Sheet::Load(fmt::format("{}/{}", spriteResourceBasePath, textureName));
    if (sheet.Has(spriteName))
        return sheet.Find(spriteName);
    // The caller gets an empty sprite, so `Show` replaces the old picture with nothing.
    Log::Error("COULD NOT LOAD SPRITE at {} | {}", textureName, spriteName);
    return {};
}

void SpriteAnimator::Show(std::string_view textureName, std::string_view spriteName)
{
    spriteRenderer->sprite = loadSprite(textureName, spriteName);
}

// Takes its strings by value, since a coroutine that held views could outlast the caller's
// temporaries.
Routine SpriteAnimator::Still(std::string textureName, std::string spriteName)
{
    Show(textureName, spriteName);
    co_await NextFrame();
}

Routine SpriteAnimator::Hold()
{
    co_await NextFrame();
}

} // namespace zelmo
