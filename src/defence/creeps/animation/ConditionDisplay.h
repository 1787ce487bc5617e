#pragma once

#include "defence/creeps/animation/AnimController.h"

namespace zelmo {

class Condition;

/// On a child of a unit: shows flames while the unit burns, and otherwise drips while it is slowed.
class ConditionDisplay final : public AnimController {
public:
    void Follow(Condition& condition);

private:
    void OnUpdate() override;

    std::vector<Ref<Condition>> conditions;
};

} // namespace zelmo
