#pragma once

#include "core/state/StateMachineObject.h"
#include "defence/level/ObjectLocationPair.h"
#include "defence/level/SoundManager_DF.h"

namespace zelmo {

/// A text that rises for a while and then removes itself. Its object needs a `TextRenderer`.
class ScoreLabel final : public StateMachineObject {
public:
    float duration = 3; ///< seconds
    float height = 5;   ///< world units that it rises in all
    float forcedZ = -60;
    DefenceSound scoreSound = DefenceSound::NONE;
    std::vector<ObjectLocationPair> spawnOnCreation;

    void SetText(std::string text);
    const std::string& GetText() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    float life = 1;
};

} // namespace zelmo
