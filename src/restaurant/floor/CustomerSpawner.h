#pragma once

#include "restaurant/GameController.h"

namespace zelmo {

/// Marks the object from which customers come. Its `GameController` does the making.
class CustomerSpawner final : public Component {
public:
    Ref<GameController> gameController;

private:
    void OnStart() override { gameController = Get<GameController>(); }
};

} // namespace zelmo
