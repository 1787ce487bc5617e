#pragma once

#include "defence/launcher/water/Explosion.h"

namespace zelmo {

/// The blast of a puffer's spit.
class PufferSpit final : public Explosion {};

} // namespace zelmo
