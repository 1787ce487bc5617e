/*
 * Runs shell commands for tests and collects their exit status and text.
 */
#include "support/Shell.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace zelmo {

ShellOutcome RunShell(const std::string& command)
{
    ShellOutcome run;
    FILE* output = popen((command + " 2>&1").c_str(), "r");
    std::array<char, 4096> buffer;
    // Reads until the stream ends, so the command can't stall on a full pipe.
    for (std::size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), output)) > 0;)
        run.output.append(buffer.data(), count);
    const int status = pclose(output);
    // A shell ended by a signal has no exit code and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    // A quote closes the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (const char letter : text)
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted + "'";
}

bool HasMountNamespaces()
{
    return RunShell("unshare --user --map-root-user --mount true").status == 0;
}

} // namespace zelmo
