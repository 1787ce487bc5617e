#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class Station;

/// Appears at a station while it makes a dish. The dish is done when his flip-book ends.
class Chef final : public Component {
public:
    bool isVertical = false; ///< which of the two flip-books he plays

    void init(Station& initStation);

private:
    void handleAnimEnd();

    Ref<Station> station;
};

} // namespace zelmo
