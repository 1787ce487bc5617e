/*
 * Gathers log lines through a listener while the watcher lives and judges them when it is
 * destroyed. Lines are recorded under the mutex, since code on other threads may log too.
 */
#include "support/LogWatcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace zelmo {
namespace {

bool Contains(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

} // namespace

LogWatcher::LogWatcher()
{
    // This governs printing only; the listener records the lines even when nothing is printed.
    Log::PrintFrom(std::getenv("ZELMO_TEST_LOG") ? Log::Level::Info : Log::Level::Silent);
    Log::SetListener([this](Log::Level level, const std::string& text) {
        const std::scoped_lock lock(mutex);
        lines.push_back({level, text});
    });
}

LogWatcher::~LogWatcher()
{
    // The listener goes first: it holds `this`, and the loops below read the lines without the
    // lock.
    Log::SetListener(nullptr);
    // A set, so an error logged many times fails the test once.
    std::set<std::string> errors;
    for (const Line& line : lines)
        if (line.level == Log::Level::Error)
            errors.insert(line.text);

    for (const std::string& error : errors)
        if (std::ranges::none_of(expectedErrors, [&](const auto& text) { return Contains(error, text); }))
            ADD_FAILURE() << "Unexpected error in the log: " << error;
    for (const std::string& text : expectedErrors)
        if (std::ranges::none_of(errors, [&](const auto& error) { return Contains(error, text); }))
            ADD_FAILURE() << "No error in the log contains: " << text;
}

void LogWatcher::ExpectError(std::string text)
{
    // Matching waits for the destructor, so an error may be declared before or after it is logged.
    expectedErrors.push_back(std::move(text));
}

int LogWatcher::Count(std::string_view text) const
{
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const Line& line) { return Contains(line.text, text); }));
}

int LogWatcher::Errors() const
{
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count(lines, Log::Level::Error, &Line::level));
}

} // namespace zelmo
