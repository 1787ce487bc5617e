#pragma once

#include "engine/platform/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

/// Records the log. When it goes, it fails the test for each error that was not expected, and for each
/// expected one that did not come. Set ZELMO_TEST_LOG to see the lines as they are written.
class LogWatcher {
public:
    LogWatcher();
    ~LogWatcher();

    /// One or more errors that contain this text must be logged.
    void ExpectError(std::string text);
    /// How many lines of any level contain this text.
    int Count(std::string_view text) const;
    /// How many errors were logged, expected or not.
    int Errors() const;

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    mutable std::mutex mutex;
    std::vector<Line> lines;
    std::vector<std::string> expectedErrors;
};

} // namespace zelmo
