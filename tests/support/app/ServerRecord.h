#pragma once

#include "localserver/LocalServer.h"

#include <string>
#include <utility>
#include <vector>

namespace zelmo {

/// Fails the test for each batch that does not follow on from the last one of its session, so that the
/// messages of every session are numbered from 0 without a gap.
void ExpectNumberedWithoutGaps(const localserver::LocalServer& server);

/// The game of each session, oldest first, with the number of its level ends.
std::vector<std::pair<std::string, int>> LevelEndsBySession(const localserver::LocalServer& server);

} // namespace zelmo
