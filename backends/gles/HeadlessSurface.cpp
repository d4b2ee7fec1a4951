#include "backends/gles/HeadlessSurface.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

namespace Vantel {
namespace {

void Require(bool succeeded, const char* what) {
    if (succeeded) return;
    throw std::runtime_error(fmt::format("Cannot draw: EGL gives no {} (error {:#x})", what, eglGetError()));
}

/// The display is the whole process's: it is ended with the last surface that has used it. Ending it stops the
/// driver's threads, which must not outlive the surfaces: at exit they would still be running when the process's
/// last checks walk its threads.
std::mutex Guard;
int SurfacesInUse = 0;

/// Keeps the driver's library in memory once the display has ended. Unloaded, what its statics still hold could no
/// longer be told from a leak of ours, since nothing would name it.
void KeepDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            const std::string_view name = library->dlpi_name ? library->dlpi_name : "";
            if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

HeadlessSurface::~HeadlessSurface() {
    if (!_display) return;
    // Another surface made later may be the current one, and go on drawing.
    if (eglGetCurrentContext() == _context) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_context) eglDestroyContext(_display, _context);
    if (_surface) eglDestroySurface(_display, _surface);
    const std::scoped_lock lock{Guard};
    if (--SurfacesInUse > 0) return;
    eglTerminate(_display);
    eglReleaseThread();
}

void HeadlessSurface::MakeCurrent() {
    const std::scoped_lock lock{Guard};
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(display && eglInitialize(display, nullptr, nullptr), "display");
    _display = display;
    ++SurfacesInUse;
    KeepDriverLoaded();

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

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// The driver's code generator keeps thread-local blocks of its own, and once the display has ended the
/// sanitizer's record of one of them on the main thread is wrong: scanning it for pointers crashes the leak check
/// at exit. Those blocks belong to libraries loaded at run time and hold nothing of ours, so they are not tracked.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for it by this name.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
#endif
