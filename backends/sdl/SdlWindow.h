#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "backends/gles/GlSurface.h"
#include "engine/math/Vector.h"

struct SDL_Window;

namespace Vantel {

/// There is no display, or no window with OpenGL ES 3 to be had on it.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The keys of a desktop's keyboard that a window reports. Letters go by their place, not by the layout.
enum class WindowKey { Escape, Backspace, Enter, F1, F2, Left, Right, Up, Down, W, A, S, D, Q, E };

enum class MouseButton { Left, Right };

/// Hears what happens in a window. A position is in fractions of the picture, from the bottom left.
class WindowListener {
public:
    virtual ~WindowListener() = default;

    virtual void OnButton(MouseButton button, bool down, Vec2 position) = 0;
    virtual void OnMouseMove(Vec2 position) = 0;
    /// A key that is held goes down again and again.
    virtual void OnKey(WindowKey key, bool down, bool repeated) = 0;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnMinimised(bool minimised) = 0;
    virtual void OnClose() = 0;
};

/// A desktop window to draw in. Presenting does not wait for the display: the caller sets the pace. Main thread only.
class SdlWindow final : public GlSurface {
public:
    /// The window has the shape of `screen`, made smaller where it would not fit the display. Throws `DisplayError`.
    SdlWindow(const std::string& title, glm::ivec2 screen);
    ~SdlWindow() override;

    /// Reports all that has happened since the last call.
    void Poll(WindowListener& listener);

    void MakeCurrent() override;
    glm::ivec2 Size() const override;
    void Present() override;

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Vec2 Fraction(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Vantel
