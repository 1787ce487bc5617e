#pragma once

#include <functional>

struct SDL_Window;

namespace zelmo {

/// Hears of the display going away under the window: the connection to it breaking, or the window being
/// destroyed by another program. A lost window asks the app to quit; a broken connection calls
/// `onConnectionLost`, which must save what the app holds, since the process ends as soon as it returns. Only
/// X displays are watched.
class DisplayLoss {
public:
    static void Watch(SDL_Window* window, std::function<void()> onConnectionLost);
    /// Before the window is closed.
    static void StopWatching();

    /// The window has been lost, and nothing may be drawn or asked of it any more.
    static bool Happened();
};

} // namespace zelmo
