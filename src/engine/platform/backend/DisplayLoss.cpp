/*
 * Replaces Xlib's two process-wide error handlers while a window is watched, and records what they
 * hear in one shared flag. A failed request that names the watched window sets the flag and queues
 * a quit, so the app can wind down through its events. A broken connection runs the stored
 * callback and ends the process from inside the handler.
 */
#include "engine/platform/backend/DisplayLoss.h"

#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace zelmo {
namespace {

std::atomic<bool> lost = false;
unsigned long watchedWindow = 0;
std::function<void()> whenConnectionLost;
XErrorHandler requestHandlerBefore = nullptr;
XIOErrorHandler connectionHandlerBefore = nullptr;

/// A request about a window that is gone fails; the app cannot go on without it.
int OnRequestFailed(::Display*, XErrorEvent* error)
{
    const bool aboutTheWindow = error->resourceid == watchedWindow;
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) && aboutTheWindow) {
        // Many requests may fail for one dead window; the exchange lets just the first of them log
        // and ask to quit.
        if (!lost.exchange(true)) {
            Log::Warning("The window was destroyed by another program. The app quits.");
            device::Add(device::QuitAsked{});
        }
    } else if (!lost) {
        Log::Warning("The display refused a request: error {}, request {}.", error->error_code,
                     error->request_code);
    }
    return 0;
}

/// Xlib ends the process when this returns, so the saving happens here.
int OnConnectionLost(::Display*)
{
    // If the callback itself touches the display and fails, this second entry exits at once
    // instead of recursing.
    if (lost.exchange(true))
        _exit(EXIT_FAILURE);
    Log::Warning("The connection to the display is lost. The app saves and quits.");
    if (whenConnectionLost)
        whenConnectionLost();
    _exit(EXIT_FAILURE);
}

} // namespace

void DisplayLoss::Watch(SDL_Window* window, std::function<void()> onConnectionLost)
{
    SDL_SysWMinfo info;
    // SDL compares this version with its own before it fills in the struct, so it must be set
    // first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    lost = false;
    watchedWindow = info.info.x11.window;
    whenConnectionLost = std::move(onConnectionLost);
    requestHandlerBefore = XSetErrorHandler(OnRequestFailed);
    connectionHandlerBefore = XSetIOErrorHandler(OnConnectionLost);
}

void DisplayLoss::StopWatching()
{
    // An empty callback means that Watch installed nothing, as on Wayland, or that watching has
    // stopped already. Watch therefore needs a callback that is not empty.
    if (!whenConnectionLost)
        return;
    XSetErrorHandler(requestHandlerBefore);
    XSetIOErrorHandler(connectionHandlerBefore);
    whenConnectionLost = nullptr;
    watchedWindow = 0;
}

bool DisplayLoss::Happened()
{
    return lost;
}

} // namespace zelmo
