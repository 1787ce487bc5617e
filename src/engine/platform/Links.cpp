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
    // The system's opener would take anything else for a file or an option.
    if (Url::Scheme(url).empty()) {
        Log::Warning("A link without a scheme was not opened.");
        return false;
    }
    if (Window::IsOnScreen() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("The system could not open a link: {}", SDL_GetError());
        return false;
    }
    Current().opened.push_back(url);
    return true;
}

const std::vector<std::string>& Links::Opened()
{
    return Current().opened;
}

void Links::Receive(std::string url)
{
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
