#include "backends/gles/HeadlessSurface.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace Vantel {
namespace {

void Require(bool succeeded, const char* what) {
    if (succeeded) return;
    throw std::runtime_error(fmt::format("Cannot draw: EGL gives no {} (error {:#x})", what, eglGetError()));
}

} // namespace

HeadlessSurface::~HeadlessSurface() {
    if (!_display) return;
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_context) eglDestroyContext(_display, _context);
    if (_surface) eglDestroySurface(_display, _surface);
    // The display is the whole process's, so it stays. Unloading the driver would also leak what its statics hold.
}

void HeadlessSurface::MakeCurrent() {
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(_display && eglInitialize(_display, nullptr, nullptr), "display");

    // clang-format off
    constexpr EGLint Format[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    Require(eglChooseConfig(_display, Format, &config, 1, &count) && count == 1, "pixel format");

    const EGLint size[] = {EGL_WIDTH, _size.x, EGL_HEIGHT, _size.y, EGL_NONE};
    _surface = eglCreatePbufferSurface(_display, config, size);
    Require(_surface != EGL_NO_SURFACE, "surface");

    constexpr EGLint Version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, Version);
    Require(_context != EGL_NO_CONTEXT && eglMakeCurrent(_display, _surface, _surface, _context),
            "OpenGL ES 3 context");
}

void HeadlessSurface::Present() {
    glFinish();
}

} // namespace Vantel
