#pragma once

#include "defence/level/scenes/LevelFile.h"

namespace zelmo::drenchford {

void BuildLevel(Scene& scene, const LevelFile& level);

/// The subobjective in the player's language.
std::string DescribeGoal(const LevelFile::Goal& goal);

} // namespace zelmo::drenchford
