#pragma once

#include "localserver/Records.h"

namespace zelmo::localserver {

/// How a server is set up. The defaults suit a test.
struct Options {
    std::string databaseFile = ":memory:";
    int port = 0;            ///< 0 takes a free one
    int passwordRounds = 10; ///< the cost of hashing a password
    /// Keep every request for inspection. Otherwise those that break the protocol are printed.
    bool recordRequests = true;

    /// The level numbers sent with a maze session.
    std::vector<int> mazeLevels = {0,  9,  11, 5,  10, 22, 23, 21, 39, 41, 7,
                                   37, 27, 43, 16, 12, 18, 6,  13, 17, 14};
    int lastRestaurantLevel = 4;
    int lastDefenceLevel = 8;

    std::vector<std::string> sampleJobGames = {MazeGame, RestaurantGame, DefenceGame};
};

} // namespace zelmo::localserver
