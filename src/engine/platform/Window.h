#pragma once

#include "engine/platform/WindowShape.h"
#include "engine/scene/Module.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace zelmo {

class WindowInput;

/// The window that stands in for the phone. Its OpenGL ES 3 context is current for as long as it lives.
class Window final : public Module<Window> {
public:
    enum class Kind {
        OnScreen,
        Offscreen, ///< needs no display and takes no input; the picture keeps its default size
    };

    /// Null, after an error in the log, when it cannot be opened. Should the connection to the display break,
    /// `onDisplayLost` is called, and must save what the app holds: the process ends once it returns.
    static std::unique_ptr<Window> Open(Kind kind, const std::string& title,
                                        std::function<void()> onDisplayLost = nullptr);

    ~Window();

    /// Whether the app has a window that a person can see.
    static bool IsOnScreen() { return Exists() && Current().kind == Kind::OnScreen; }

    /// Adds what happened since the last frame to the device's events. The keyboard for text is open while
    /// `takesText`.
    void PollEvents(bool takesText);

    /// Follows the screen's orientation and fits the picture into the window. Returns the picture's bottom
    /// left in the window, in pixels.
    Vec2 PlacePicture();

    /// Not while it is minimised, nor once the display has gone from under it: the driver, drawing into a
    /// window that is gone, can crash.
    bool CanDraw() const;

    /// Shows what was drawn.
    void Present();

private:
    explicit Window(Kind kind);

    bool Create(const std::string& title, std::function<void()> onDisplayLost);
    void Handle(const SDL_Event& event);
    void AnswerLaterStarts();
    void FollowTextEntry(bool takesText);
    void FollowOrientation();
    Vec2 Points() const;
    Vec2 Pixels() const;

    Kind kind;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<WindowInput> input;
    Letterbox letterbox{};
    WindowShape shape{Screen::GetOrientation()};
};

} // namespace zelmo
