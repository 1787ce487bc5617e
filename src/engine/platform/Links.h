#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Module.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

/// Links out of the app and into it.
class Links final : public Module<Links> {
public:
    /// Raised with a link that arrives while the app runs.
    Event<const std::string&> OnIncoming;

    /// Hands a web address to the system's browser: https, or http to this machine. Anything else is refused
    /// with a warning, because the system's opener would take it for a file, a program or another app. No
    /// shell sees the address. Returns false when it was refused, or when the system cannot be asked. With
    /// no window on a screen it is only recorded.
    static bool Open(const std::string& url);

    /// Opens a new mail to a plain address in the mail program.
    static bool OpenMail(std::string_view address, std::string_view subject, std::string_view body);

    /// Opens the store's page of an app, by its id.
    static bool OpenStorePage(std::string_view appId);

    /// Every link that was handed to the system, oldest first.
    static const std::vector<std::string>& Opened();

    /// A link comes in: the program's argument, or one dropped on the window.
    static void Receive(std::string url);

    /// The newest link that came in and was not taken yet. It waits for the screen that can deal with it.
    static const std::optional<std::string>& Incoming();

    /// Gives the waiting link and forgets it. A handler of `OnIncoming` that deals with its link calls it
    /// too.
    static std::optional<std::string> TakeIncoming();

private:
    /// Where every link leaves the app.
    static bool HandToSystem(const std::string& link);

    std::vector<std::string> opened;
    std::optional<std::string> incoming;
};

} // namespace zelmo
