#pragma once

#include <string>

namespace zelmo {

struct ShellOutcome {
    int status = -1;
    std::string output; ///< both streams
};

/// Runs a command with `sh` and waits for its end.
ShellOutcome RunShell(const std::string& command);

/// The text as one word of a shell command.
std::string Quoted(const std::string& text);

/// Whether any user may have a mount namespace of its own, in which it may mount as root.
bool HasMountNamespaces();

} // namespace zelmo
