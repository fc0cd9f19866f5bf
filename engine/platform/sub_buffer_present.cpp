// Finding GLX_MESA_copy_sub_buffer behind an SDL window, and showing rectangles of its back buffer with it.
#include "engine/platform/sub_buffer_present.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>
#include <cstring>

namespace engine {

std::unique_ptr<SubBufferPresenter> SubBufferPresenter::forWindow(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  // SDL may drive GL through EGL on X11 too: then no GLX context is current.
  using CurrentContext = void* (*)();
  using QueryExtensions = const char* (*)(Display*, int);
  const auto currentContext = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto queryExtensions =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!currentContext || !queryExtensions || !currentContext()) return nullptr;
  Display* display = info.info.x11.display;
  const char* extensions = queryExtensions(display, DefaultScreen(display));
  if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
  const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copy) return nullptr;
  return std::make_unique<SubBufferPresenter>(display, info.info.x11.window, copy);
#else
  (void)window;
  return nullptr;
#endif
}

void SubBufferPresenter::show(const Rect& pixels) const {
  copy_(display_, drawable_, static_cast<int>(std::lround(pixels.minX())),
        static_cast<int>(std::lround(pixels.minY())), static_cast<int>(std::lround(pixels.size.width)),
        static_cast<int>(std::lround(pixels.size.height)));
}

}  // namespace engine
