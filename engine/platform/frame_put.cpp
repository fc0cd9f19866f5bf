// Reading rectangles of a frame back from a software rasteriser and putting them on an X11 window.
#include "engine/platform/frame_put.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(PLUMVALE_X11)
#include <X11/Xutil.h>
#endif

namespace engine {

#if defined(PLUMVALE_X11)

struct FramePutter::Connection {
  Display* display;
  ::Window window;
  Visual* visual;
  int depth;
  GC context;
};

namespace {

// Mesa's rasterisers that draw on the processor, by the start of their renderer string.
constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe"};

bool drawsOnTheProcessor() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  for (const std::string_view name : kSoftwareRenderers)
    if (std::string_view(renderer).starts_with(name)) return true;
  return false;
}

// 0x00RRGGBB in pixels of 32 bits, as the window's visual must hold them for the copy below. The driver
// puts its own pixels through the same visual, a direct colour one (Xvfb's GL visuals) included.
bool takesPlainPixels(Display* display, Visual* visual, int depth) {
  if ((visual->c_class != TrueColor && visual->c_class != DirectColor) || visual->red_mask != 0xff0000 ||
      visual->green_mask != 0xff00 || visual->blue_mask != 0xff || (depth != 24 && depth != 32))
    return false;
  XImage* probe =
      XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr, 1, 1, 32, 0);
  if (!probe) return false;
  const bool plain = probe->bits_per_pixel == 32 && probe->byte_order == LSBFirst;
  XDestroyImage(probe);
  return plain;
}

}  // namespace

std::unique_ptr<FramePutter> FramePutter::forWindow(SDL_Window* window) {
  if (std::endian::native != std::endian::little || !drawsOnTheProcessor()) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) ||
      !takesPlainPixels(display, attributes.visual, attributes.depth))
    return nullptr;
  GC context = XCreateGC(display, info.info.x11.window, 0, nullptr);
  if (!context) return nullptr;
  return std::make_unique<FramePutter>(std::make_unique<Connection>(
      Connection{display, info.info.x11.window, attributes.visual, attributes.depth, context}));
}

FramePutter::~FramePutter() {
  XFreeGC(connection_->display, connection_->context);
}

void FramePutter::put(const std::vector<Rect>& rectangles, float height) {
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  for (const Rect& rect : rectangles) {
    const auto x = static_cast<int>(std::lround(rect.minX())), y = static_cast<int>(std::lround(rect.minY()));
    const auto width = static_cast<int>(std::lround(rect.size.width));
    const auto rows = static_cast<int>(std::lround(rect.size.height));
    if (width <= 0 || rows <= 0) continue;
    const auto count = static_cast<size_t>(width) * static_cast<size_t>(rows);
    read_.resize(count);
    pixels_.resize(count);
    glReadPixels(x, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, read_.data());
    // R, G, B, A bytes read as one little-endian word are 0xAABBGGRR; the window takes 0x00RRGGBB.
    for (int row = 0; row < rows; ++row) {
      const uint32_t* from = &read_[static_cast<size_t>(rows - 1 - row) * width];
      uint32_t* to = &pixels_[static_cast<size_t>(row) * width];
      for (int i = 0; i < width; ++i)
        to[i] = ((from[i] >> 16) & 0xff) | (from[i] & 0xff00) | ((from[i] & 0xff) << 16);
    }
    XImage* image =
        XCreateImage(connection_->display, connection_->visual, static_cast<unsigned>(connection_->depth),
                     ZPixmap, 0, reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(width),
                     static_cast<unsigned>(rows), 32, width * 4);
    if (!image) continue;
    XPutImage(connection_->display, connection_->window, connection_->context, image, 0, 0, x,
              static_cast<int>(std::lround(height)) - y - rows, static_cast<unsigned>(width),
              static_cast<unsigned>(rows));
    // The pixels are ours, not the image's to free.
    image->data = nullptr;
    XDestroyImage(image);
  }
  XFlush(connection_->display);
}

#else

struct FramePutter::Connection {};

std::unique_ptr<FramePutter> FramePutter::forWindow(SDL_Window*) {
  return nullptr;
}

FramePutter::~FramePutter() = default;

void FramePutter::put(const std::vector<Rect>&, float) {}

#endif

FramePutter::FramePutter(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

}  // namespace engine
