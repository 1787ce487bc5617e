/*
 * Opens an SDL window with an OpenGL ES context, on a screen or hidden, and turns what SDL reports
 * into device events. Open starts the video driver and then lets Create make the window and its
 * context. PlacePicture stores the letterbox that later input events are handled with, so the
 * picture must be placed before events are polled; Create does so once. After the display is lost,
 * polling, presenting and the destructor do nothing, and CanDraw says no.
 */
#include "engine/platform/Window.h"

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Memory.h"
#include "engine/platform/backend/DisplayLoss.h"
#include "engine/platform/backend/WindowInput.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace zelmo {
namespace {

constexpr int SmallestSide = 180;
constexpr float LargestShareOfDisplay = 0.92F; ///< leaves room for the title bar
constexpr const char* OffscreenDriver = "offscreen";

// The hints come before SDL_InitSubSystem, which picks the driver and sets up signal handling by
// them.
bool StartVideo(Window::Kind kind)
{
    const bool offscreen = kind == Window::Kind::Offscreen;
    // The override priority wins over a driver named in the environment.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffscreenDriver, SDL_HINT_OVERRIDE);
    // Only a window on a screen polls its events, and so only there may a signal become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // SDL would otherwise make mouse events out of touches, or touches out of mouse events, and
    // one press could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the app.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Where SDL finds no display it falls back on drawing for nobody.
    if (!offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == OffscreenDriver) {
        // Open logs SDL's error, so this failure needs one of its own.
        SDL_SetError("there is no display");
        return false;
    }
    return true;
}

void AskForOpenGlEs3()
{
    // SDL picks the window's pixel format by these, so they are set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Needs a current context, so Create calls it after making one.
void DescribeGraphics(DeviceDescription& description)
{
    constexpr GLenum DedicatedMemoryKilobytes = 0x9047;
    if (const GLubyte* name = glGetString(GL_RENDERER))
        description.graphicsName = reinterpret_cast<const char*>(name);
    // Stays 0 without the extension, and the memory is then given as 0; 4194304 kilobytes become
    // 4096 megabytes.
    GLint kilobytes = 0;
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info"))
        glGetIntegerv(DedicatedMemoryKilobytes, &kilobytes);
    description.graphicsMemoryMegabytes = kilobytes / 1024;
}

/// The size, made smaller if the display has no room for it.
glm::ivec2 FittedToDisplay(Vec2 size, int display)
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return size;
    // The 1.0 below keeps a window from being enlarged. With 1366 by 800 usable, 450 by 800 has
    // room for factors of 2.79 and 0.92, and becomes 414 by 736.
    const Vec2 room = Vec2(usable.w, usable.h) * LargestShareOfDisplay / size;
    return glm::round(size * std::min({1.0F, room.x, room.y}));
}

/// Large enough for the picture in either orientation.
glm::ivec2 OffscreenSize()
{
    // The maximum is taken for each side: 450 by 800 and 1280 by 720 give 1280 by 800.
    return glm::max(Screen::DefaultSize(Orientation::Portrait), Screen::DefaultSize(Orientation::Landscape));
}

void ReceiveDrop(char* dropped)
{
    // SDL leaves the dropped text to the receiver to free, so it is copied first.
    const std::string text = dropped;
    SDL_free(dropped);
    // Only the first line counts: "a\r\nb" gives "a". Without a line break, find_first_of returns
    // npos and substr keeps the whole text.
    device::Add(device::Link{text.substr(0, text.find_first_of("\r\n"))});
}

} // namespace

std::unique_ptr<Window> Window::Open(Kind kind, const std::string& title, std::function<void()> onDisplayLost)
{
    Memory::SetUpForDrawing();
    // The constructor is private, which puts it out of reach of make_unique.
    std::unique_ptr<Window> opened(new Window(kind));
    if (StartVideo(kind) && opened->Create(title, std::move(onDisplayLost)))
        return opened;
    // Logged before the return destroys the half-open window, whose SDL calls could replace the
    // error.
    Log::Error("Cannot open a window: {}", SDL_GetError());
    return nullptr;
}

// The shape member asks Screen for its orientation, so a Screen has to exist before a Window.
Window::Window(Kind kind) : kind(kind), input(std::make_unique<WindowInput>()) {}

Window::~Window()
{
    // A window that another program has destroyed cannot be destroyed again, and the display would end the
    // process for trying. Nor is its context deleted: the driver would first finish drawing into the window
    // that is gone, which crashed it on its own threads.
    if (DisplayLoss::Happened())
        return;
    // Context and window may each be null here, when Create failed halfway. The context goes
    // before the window it draws into.
    if (context)
        SDL_GL_DeleteContext(context);
    DisplayLoss::StopWatching();
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Takes back the override from StartVideo, so that a window opened later can choose its driver
    // afresh.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

bool Window::Create(const std::string& title, std::function<void()> onDisplayLost)
{
    const bool onScreen = kind == Kind::OnScreen;
    const Vec2 defaultSize = Screen::DefaultSize(Screen::GetOrientation());
    const glm::ivec2 size = onScreen ? FittedToDisplay(defaultSize, 0) : OffscreenSize();
    const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    AskForOpenGlEs3();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    // A window left without a context is destroyed by the destructor.
    if (!context)
        return false;

    if (onScreen)
        DisplayLoss::Watch(window, std::move(onDisplayLost));
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    // On a screen, Present waits for the display's refresh; offscreen, frames run as fast as they
    // can be drawn.
    SDL_GL_SetSwapInterval(onScreen ? 1 : 0);
    DescribeGraphics(Device::Description());
    PlacePicture();
    return true;
}

void Window::PollEvents(bool takesText)
{
    if (kind != Kind::OnScreen || DisplayLoss::Happened())
        return;
    FollowTextEntry(takesText);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    AnswerLaterStarts();
}

Vec2 Window::PlacePicture()
{
    if (kind != Kind::OnScreen)
        return Vec2(0);
    // Turned first, so that the fit below measures the window after any resize the system has
    // already applied.
    FollowOrientation();
    letterbox = WindowShape::Fit(Pixels());
    return letterbox.Corner();
}

bool Window::CanDraw() const
{
    return !DisplayLoss::Happened() && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0;
}

void Window::Present()
{
    if (!DisplayLoss::Happened())
        SDL_GL_SwapWindow(window);
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        device::Add(device::QuitAsked{});
        break;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        // SDL puts dropped text in the `file` field too.
        ReceiveDrop(event.drop.file);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            device::Add(device::Focus{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    default:
        // The letterbox is in pixels and Points() in the units of SDL's mouse positions; on a
        // high-density display the two differ, so the input needs both.
        input->Handle(event, letterbox, Points());
    }
}

void Window::AnswerLaterStarts()
{
    // The lock is optional; without one there are no later starts to answer.
    if (!DataFolderLock::Exists())
        return;
    std::vector<std::string> links = DataFolderLock::Current().TakeHandedOver();
    // An empty link still raises the window, but adds no event below.
    if (!links.empty())
        SDL_RaiseWindow(window);
    for (std::string& link : links)
        if (!link.empty())
            device::Add(device::Link{std::move(link)});
}

void Window::FollowTextEntry(bool takesText)
{
    // Asks SDL only when the state has to change, as this runs at every poll.
    if (takesText && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!takesText && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

/// Keeps the zoom that the user chose, and leaves alone a window that fills the display.
void Window::FollowOrientation()
{
    // Turn takes note of the new shape even if the window then stays as it is, so a maximised
    // window does not turn later, when it is restored.
    const std::optional<Vec2> turned = shape.Turn(Points());
    if (!turned || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0)
        return;
    // SDL gives a negative index on failure; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    const glm::ivec2 size = FittedToDisplay(*turned, display);
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

Vec2 Window::Points() const
{
    glm::ivec2 size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

Vec2 Window::Pixels() const
{
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

} // namespace zelmo
