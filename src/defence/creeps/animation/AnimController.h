#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

class SpriteClips;

/// Plays the clips of its object's animated sprite, and reports the end of the one that it started last.
/// A subclass that overrides a hook must call this class's.
class AnimController : public StateMachineObject {
public:
    /// With the name of the clip that ended. Every `Play` drops the listeners, so subscribe after it.
    Event<const std::string&> OnAnimComplete;

    /// Starts the clip from its beginning.
    virtual void Play(std::string_view animName);

    /// The same, with a listener for its end: a method of `owner` or a callable, taking the name or nothing.
    template <class Owner, class Handler>
    void Play(std::string_view animName, Owner& owner, Handler completionDelegate)
    {
        Play(animName);
        OnAnimComplete.Add(owner, std::move(completionDelegate));
    }

    /// Mirrors the sprite; a second call undoes it.
    virtual void FlipX();

    void OnCreate() override;
    void OnPause() override;
    void OnResume() override;

protected:
    /// Makes this the sprite that is played, for a controller whose sprite is not on its own object.
    void UseSprite(SpriteClips* mainSprite);
    /// The sprite of a child, which from now on is paused and mirrored with the main one. Null if missing.
    SpriteClips* AddLayer(std::string_view childName);

    Ref<SpriteClips> sprite;

private:
    void OnAnimClipComplete(std::string animName) { OnAnimComplete(animName); }
    std::vector<SpriteClips*> AllSprites() const;

    std::vector<Ref<SpriteClips>> layers;
};

/// An actor of a level's intro. It is invisible until its first clip is played.
class AnimController_Puppet final : public AnimController {
public:
    using AnimController::Play;
    void Play(std::string_view animName) override;

private:
    void OnStart() override;

    bool hasPlayed = false;
};

} // namespace zelmo
