#pragma once

#include <string>

namespace zelmo::localserver {

struct SampleTalent;

/// A round badge with the talent's emblem, as a PNG file. A super talent's has a golden, scalloped rim.
std::string DrawTalentPicture(const SampleTalent& talent);

} // namespace zelmo::localserver
