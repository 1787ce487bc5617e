#pragma once

#include <string_view>

namespace zelmo {

/// What the games may know of the developer tools, which are built on top of them.
class DebugService {
public:
    enum class DebugMode { OFF, MISC, PHYSICS, AI, END_DEBUG_MODE };

    virtual ~DebugService() = default;
};

/// A label that shows lines about its object.
class DebugTextSink {
public:
    virtual ~DebugTextSink() = default;

    virtual void AppendDebugText(std::string_view text, DebugService::DebugMode mode) = 0;
};

} // namespace zelmo
