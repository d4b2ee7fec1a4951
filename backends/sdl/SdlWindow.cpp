/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on a
 * WindowListener. SDL's video starts before the window and stops after it, by the order of the
 * members. A failure on the way throws DisplayError, and what was already built is undone. Mouse
 * positions are turned into fractions, so listeners need not know the window's size.
 */
#include "backends/sdl/SdlWindow.h"

#include <algorithm>
#include <map>
#include <string_view>

#include <SDL.h>

namespace Vantel {
namespace {

/// How much of the display the window may take, which leaves room for its frame.
constexpr float DisplayShare = 0.9f;

// Keys missing from this table are not reported at all.
const std::map<SDL_Scancode, WindowKey> Keys{
    {SDL_SCANCODE_ESCAPE, WindowKey::Escape}, {SDL_SCANCODE_BACKSPACE, WindowKey::Backspace},
    {SDL_SCANCODE_RETURN, WindowKey::Enter},  {SDL_SCANCODE_F1, WindowKey::F1},
    {SDL_SCANCODE_LEFT, WindowKey::Left},     {SDL_SCANCODE_RIGHT, WindowKey::Right},
    {SDL_SCANCODE_UP, WindowKey::Up},         {SDL_SCANCODE_DOWN, WindowKey::Down},
    {SDL_SCANCODE_W, WindowKey::W},           {SDL_SCANCODE_A, WindowKey::A},
    {SDL_SCANCODE_S, WindowKey::S},           {SDL_SCANCODE_D, WindowKey::D},
    {SDL_SCANCODE_Q, WindowKey::Q},           {SDL_SCANCODE_E, WindowKey::E},
    {SDL_SCANCODE_F2, WindowKey::F2},
};

// Call it straight after the failing call, as SDL keeps only its latest error text.
[[noreturn]] void Fail(const std::string& what) {
    throw DisplayError(what + " (" + SDL_GetError() + ")");
}

glm::ivec2 FitToDisplay(glm::ivec2 screen) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return screen;
    // The tighter side decides, and 1 keeps a small window from growing: 2000 by 1000 on a usable
    // area of 1000 by 1000 has room for 0.45 and 0.9, and becomes 900 by 450.
    const Vec2 room = Vec2{display.w, display.h} * DisplayShare / Vec2{screen};
    return glm::round(Vec2{screen} * std::min({room.x, room.y, 1.0f}));
}

// Must run before the window is created, since SDL chooses the window's pixel format by these
// attributes.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void ReportWindowEvent(const SDL_WindowEvent& event, WindowListener& listener) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) listener.OnMinimised(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED) listener.OnMinimised(false);
}

} // namespace

SdlWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The click that brings the window to the front is also reported as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking the window manager to switch its compositor off for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");

    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw DisplayError("There is no display");
    }
}

SdlWindow::Video::~Video() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const std::string& title, glm::ivec2 screen)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    AskForGles3();
    const glm::ivec2 size = FitToDisplay(screen);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("No window can be opened");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("The display does not offer OpenGL ES 3");
    // Must follow the creation of the context, as the interval is set on the current one.
    SDL_GL_SetSwapInterval(0);
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::Poll(WindowListener& listener) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Leaves the switch, not the loop: other buttons are skipped and polling goes on.
                if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
                listener.OnButton(event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                                  event.type == SDL_MOUSEBUTTONDOWN, Fraction(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = Keys.find(event.key.keysym.scancode); key != Keys.end()) {
                    listener.OnKey(key->second, event.type == SDL_KEYDOWN, event.key.repeat != 0);
                }
                break;
            case SDL_MOUSEMOTION: listener.OnMouseMove(Fraction(event.motion.x, event.motion.y)); break;
            case SDL_TEXTINPUT: listener.OnText(event.text.text); break;
            case SDL_WINDOWEVENT: ReportWindowEvent(event.window, listener); break;
            case SDL_QUIT: listener.OnClose(); break;
            default: break;
        }
    }
}

void SdlWindow::MakeCurrent() {
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) Fail("The window cannot be drawn in");
}

// In pixels, which on a dense display can be more than the window units that Fraction works in.
glm::ivec2 SdlWindow::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

Vec2 SdlWindow::Fraction(int x, int y) const {
    // Mouse events come in window units, so they are divided by the window's size and not by the
    // drawable's.
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // SDL counts y from the top, so it is turned over: in a window of 400 by 300, the point 100,
    // 75 becomes 0.25, 0.75. The lower bound of 1 avoids dividing by zero.
    return Vec2{x, size.y - y} / Vec2{glm::max(size, 1)};
}

} // namespace Vantel
