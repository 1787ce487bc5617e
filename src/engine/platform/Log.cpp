/*
 * Lines from all threads meet in one static Output, whose mutex guards the threshold, the listener
 * and the error count. Write formats its line before it locks, then counts, prints and tells the
 * listener.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <mutex>

namespace zelmo {
namespace {

struct Output {
    std::mutex mutex;
    spdlog::logger logger{"zelmo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Log::Level printFrom = Log::Level::Warning;
    Log::Listener listener;
    int errorCount = 0;

    Output() { logger.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }
};

Output& TheOutput()
{
    // Built at the first use, so code that runs before main can log too.
    static Output output;
    return output;
}

spdlog::level::level_enum Translate(Log::Level level)
{
    if (level == Log::Level::Info)
        return spdlog::level::info;
    return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void Log::PrintFrom(Level level)
{
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().printFrom = level;
}

void Log::SetListener(Listener listener)
{
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

int Log::ErrorCount()
{
    const std::scoped_lock lock(TheOutput().mutex);
    return TheOutput().errorCount;
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args)
{
    const std::string line = fmt::vformat(format, args);
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (level == Level::Error)
        ++output.errorCount;
    // Relies on the order of Level: Silent is the greatest, so as the threshold it prints nothing,
    // while errors are still counted.
    if (level >= output.printFrom)
        output.logger.log(Translate(level), line);
    // Called with the mutex held; logging from here would lock it twice.
    if (output.listener)
        output.listener(level, line);
}

void Log::Abort(fmt::string_view format, fmt::format_args args)
{
    // Takes no lock, so even a listener can end the program.
    TheOutput().logger.critical(fmt::vformat(format, args));
    std::abort();
}

} // namespace zelmo
