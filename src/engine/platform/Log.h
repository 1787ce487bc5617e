#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace zelmo {

/// Diagnostic lines on the standard error stream, from any thread. Never pass it a secret.
class Log {
public:
    enum class Level { Info, Warning, Error, Silent };
    using Listener = std::function<void(Level, const std::string&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// For a mistake in the program: prints the line and aborts.
    template <class... Args>
    [[noreturn]] static void Fatal(fmt::format_string<Args...> format, Args&&... args)
    {
        Abort(format, fmt::make_format_args(args...));
    }

    /// The least level that is printed; `Warning` at first.
    static void PrintFrom(Level level);
    /// The one listener hears every line, printed or not. It must not log.
    static void SetListener(Listener listener);
    /// Errors logged by this process.
    static int ErrorCount();

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
    [[noreturn]] static void Abort(fmt::string_view format, fmt::format_args args);
};

} // namespace zelmo
