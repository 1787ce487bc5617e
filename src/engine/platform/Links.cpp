/*
 * Every link out goes through one function that passes it to SDL and records it, and the newest
 * link in waits in a single slot. The openers check or encode what they are given before
 * HandToSystem, which checks nothing itself. Receiving fills the slot, then raises the event.
 */
#include "engine/platform/Links.h"

#include "engine/net/Url.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <utility>

namespace zelmo {

bool Links::Open(const std::string& url)
{
    if (!Url::IsSecure(url)) {
        Log::Warning("An address that is neither https nor http to this machine was not opened.");
        return false;
    }
    return HandToSystem(url);
}

bool Links::OpenMail(std::string_view address, std::string_view subject, std::string_view body)
{
    // The second search starts behind the first "@", so "ab" and "a@b@c" are both refused.
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) {
        Log::Warning("A mail address without exactly one \"@\" was not opened.");
        return false;
    }
    // Encoded, neither part can add a field to the mail or make it another kind of link.
    return HandToSystem("mailto:" + Url::Encode(address.substr(0, at)) + "@" +
                        Url::Encode(address.substr(at + 1)) + "?subject=" + Url::Encode(subject) +
                        "&body=" + Url::Encode(body));
}

bool Links::OpenStorePage(std::string_view appId)
{
    return HandToSystem("market://details?id=" + Url::Encode(appId));
}

bool Links::HandToSystem(const std::string& link)
{
    // Without a window on a screen SDL is not asked, and the link still counts as opened. One that
    // SDL refuses is not recorded.
    if (Window::IsOnScreen() && SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("The system could not open a link: {}", SDL_GetError());
        return false;
    }
    Current().opened.push_back(link);
    return true;
}

const std::vector<std::string>& Links::Opened()
{
    return Current().opened;
}

void Links::Receive(std::string url)
{
    // Stored before the event is raised, so that a handler can already take it. An older link
    // still waiting is replaced.
    Current().incoming = url;
    Current().OnIncoming(url);
}

const std::optional<std::string>& Links::Incoming()
{
    return Current().incoming;
}

std::optional<std::string> Links::TakeIncoming()
{
    return std::exchange(Current().incoming, std::nullopt);
}

} // namespace zelmo
