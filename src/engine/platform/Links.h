#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Module.h"

#include <optional>
#include <string>
#include <vector>

namespace zelmo {

/// Links out of the app and into it.
class Links final : public Module<Links> {
public:
    /// Raised with a link that arrives while the app runs.
    Event<const std::string&> OnIncoming;

    /// Hands the link to the system's browser, mail program or store; no shell sees it. Returns false for
    /// text that is no link, or when the system cannot be asked. With no window on a screen it is only
    /// recorded.
    static bool Open(const std::string& url);

    /// Every link that `Open` accepted, oldest first.
    static const std::vector<std::string>& Opened();

    /// A link comes in: the program's argument, or one dropped on the window.
    static void Receive(std::string url);

    /// The newest link that came in and was not taken yet. It waits for the screen that can deal with it.
    static const std::optional<std::string>& Incoming();

    /// Gives the waiting link and forgets it. A handler of `OnIncoming` that deals with its link calls it
    /// too.
    static std::optional<std::string> TakeIncoming();

private:
    std::vector<std::string> opened;
    std::optional<std::string> incoming;
};

} // namespace zelmo
