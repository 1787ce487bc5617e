#include "engine/platform/Alert.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <mutex>
#include <string_view>

namespace zelmo {
namespace {

std::mutex shownMutex;
std::vector<std::string> shown;

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

/// A run that draws for nobody, as the tests do, must not wait for a button that nobody can press.
bool SomebodyCanSee()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return false;
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

} // namespace

void ShowAlert(const std::string& title, const std::string& text)
{
    Log::Warning("{}: {}", title, text);
    {
        const std::lock_guard lock(shownMutex);
        shown.push_back(text);
    }
    if (SomebodyCanSee() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) != 0)
        Log::Warning("The message could not be shown: {}", SDL_GetError());
}

std::vector<std::string> ShownAlerts()
{
    const std::lock_guard lock(shownMutex);
    return shown;
}

} // namespace zelmo
