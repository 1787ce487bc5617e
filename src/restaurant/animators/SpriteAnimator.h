#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <optional>

namespace zelmo {

class SpriteRenderer;

/// Plays named flip-books, one at a time, on the sprite renderer of its object. A subclass writes each of its
/// animations as a routine that shows pictures and waits.
class SpriteAnimator : public Component {
public:
    using AnimDelegate = Event<const std::string&>;

    std::string spriteResourceBasePath = "restaurant"; ///< the art folder that holds the sheets
    AnimDelegate onAnimStart;
    AnimDelegate onAnimEnd; ///< not raised for an animation that is replaced

    /// Replaces what is playing, and shows the first picture before it returns. A name that the animator does
    /// not know only stops what is playing.
    void playAnim(std::string animName);
    void stopAnim();

    /// Empty when nothing is playing.
    const std::string& CurrentAnimName() const { return currentAnimName; }

    /// A missing picture is logged and comes back empty.
    Sprite loadSprite(std::string_view textureName, std::string_view spriteName) const;

protected:
    void OnCreate() override;

    /// The routine of the animation of that name, if there is one.
    virtual std::optional<Routine> Animation(std::string_view /*name*/) { return std::nullopt; }

    void Show(std::string_view textureName, std::string_view spriteName);
    /// Shows one picture and ends a frame later.
    Routine Still(std::string textureName, std::string spriteName);
    /// Changes nothing and ends a frame later.
    Routine Hold();

    Ref<SpriteRenderer> spriteRenderer;

private:
    Routine playCurrentAnim(Routine animation);

    std::string currentAnimName;
    RoutineHandle player;
};

} // namespace zelmo
