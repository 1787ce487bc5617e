#include "engine/platform/Clipboard.h"

#include "engine/platform/Window.h"

#include <SDL_clipboard.h>

namespace zelmo {

std::string Clipboard::Text()
{
    if (!Window::IsOnScreen())
        return Current().ownText;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string text)
{
    if (Window::IsOnScreen())
        SDL_SetClipboardText(text.c_str());
    else
        Current().ownText = std::move(text);
}

} // namespace zelmo
