#pragma once

#include "defence/creeps/objects/Countdown.h"
#include "defence/level/buildings/Building.h"

namespace zelmo {

class SpriteClips;
class TextRenderer;

/// Base of the buckets, whose child "AnimatedSprite" has the clips "idle" and "cheer".
class Building_Bucket : public Building {
public:
    void OnStart() override;

protected:
    void Show(std::string_view clip);

private:
    Ref<SpriteClips> sprite;
};

/// Has to be filled against a leak. Once full it leaks no more.
class Building_LeakyBucket final : public Building_Bucket {
public:
    float waterLeakFrequency = 1; ///< seconds between two leaks
    int waterLeakAmount = 0;
    std::string progressMeterName; ///< of a bar elsewhere that takes the place of its own
    Event<Building_LeakyBucket&> NotifyBucketFull;

    bool IsFull() const { return Attr_character().Water() >= Attr_character().waterMax; }
    LogList GetTypeInfo() const override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;

    float waterLeakTimer = 0;
};

/// Turns the water that it catches into points.
class Building_ScoreBucket final : public Building_Bucket {
public:
    std::string LevelControllerObjectName = LevelController::ObjectName;
    int scoreMultiplier = 1;
    Ref<TextRenderer> multiplierDisplay;
    float idleDelay = 1.5F; ///< seconds that it cheers

    LogList GetTypeInfo() const override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;

    Ref<LevelController> scoreKeeper;
    Countdown idleCountdown;
};

} // namespace zelmo
