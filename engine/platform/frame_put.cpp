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
#if defined(PLUMVALE_XSHM)
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

namespace engine {

#if defined(PLUMVALE_X11)

namespace {

#if defined(PLUMVALE_XSHM)

// Memory the X server reads the frame's pixels from, so that they do not go through its socket. Only a
// server on the same machine can share it, and only one with the MIT-SHM extension.
class SharedPixels {
 public:
  // nullptr where the server cannot share memory with this process.
  static std::unique_ptr<SharedPixels> forDisplay(Display* display, size_t pixels) {
    const std::string_view name = DisplayString(display);
    if (!(name.starts_with(":") || name.starts_with("unix:")) || !XShmQueryExtension(display)) return nullptr;
    auto shared = std::unique_ptr<SharedPixels>(new SharedPixels(display));
    return shared->attach(pixels) ? std::move(shared) : nullptr;
  }
  ~SharedPixels() { detach(); }
  SharedPixels(const SharedPixels&) = delete;
  SharedPixels& operator=(const SharedPixels&) = delete;

  // Room for at least `pixels` pixels; false (and no room) where the server refuses a new segment.
  bool reserve(size_t pixels) {
    if (pixels <= capacity_) return true;
    detach();
    return attach(pixels);
  }
  uint32_t* data() const { return reinterpret_cast<uint32_t*>(segment_.shmaddr); }
  XShmSegmentInfo* segment() { return &segment_; }

 private:
  explicit SharedPixels(Display* display) : display_(display) {}

  bool attach(size_t pixels) {
    const int id = shmget(IPC_PRIVATE, pixels * sizeof(uint32_t), IPC_CREAT | 0600);
    if (id < 0) return false;
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      return false;
    }
    segment_ = {0, id, static_cast<char*>(address), False};
    // A server elsewhere refuses the segment with an error, not with the call's result: wait for its
    // answer under a handler of our own.
    XSync(display_, False);
    refused_ = false;
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) {
      refused_ = true;
      return 0;
    });
    const bool attached = XShmAttach(display_, &segment_) && (XSync(display_, False), !refused_);
    XSetErrorHandler(previous);
    // Marked for removal at once: the segment goes when both sides have let it go, even after a crash.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
      shmdt(address);
      segment_ = {};
      return false;
    }
    capacity_ = pixels;
    return true;
  }

  void detach() {
    if (!capacity_) return;
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    segment_ = {};
    capacity_ = 0;
  }

  static inline bool refused_ = false;
  Display* display_;
  XShmSegmentInfo segment_{};
  size_t capacity_ = 0;
};

#else

class SharedPixels {};

#endif

}  // namespace

struct FramePutter::Connection {
  Display* display;
  ::Window window;
  Visual* visual;
  int depth;
  GC context;
  std::unique_ptr<SharedPixels> shared;  // nullptr: the pixels go through the socket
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
  auto connection = std::make_unique<Connection>(
      Connection{display, info.info.x11.window, attributes.visual, attributes.depth, context, nullptr});
#if defined(PLUMVALE_XSHM)
  connection->shared = SharedPixels::forDisplay(
      display, static_cast<size_t>(attributes.width) * static_cast<size_t>(attributes.height));
#endif
  return std::make_unique<FramePutter>(std::move(connection));
}

FramePutter::~FramePutter() {
  connection_->shared.reset();
  XFreeGC(connection_->display, connection_->context);
}

namespace {

struct PixelRect {
  int x, y, width, rows;
  size_t count() const { return static_cast<size_t>(width) * static_cast<size_t>(rows); }
};

std::vector<PixelRect> wholePixels(const std::vector<Rect>& rectangles) {
  std::vector<PixelRect> pixels;
  for (const Rect& rect : rectangles) {
    const PixelRect whole{
        static_cast<int>(std::lround(rect.minX())), static_cast<int>(std::lround(rect.minY())),
        static_cast<int>(std::lround(rect.size.width)), static_cast<int>(std::lround(rect.size.height))};
    if (whole.width > 0 && whole.rows > 0) pixels.push_back(whole);
  }
  return pixels;
}

// R, G, B, A bytes read as one little-endian word are 0xAABBGGRR; the window takes 0x00RRGGBB, top row
// first.
void toWindowPixels(const uint32_t* read, const PixelRect& rect, uint32_t* window) {
  for (int row = 0; row < rect.rows; ++row) {
    const uint32_t* from = &read[static_cast<size_t>(rect.rows - 1 - row) * rect.width];
    uint32_t* to = &window[static_cast<size_t>(row) * rect.width];
    for (int i = 0; i < rect.width; ++i)
      to[i] = ((from[i] >> 16) & 0xff) | (from[i] & 0xff00) | ((from[i] & 0xff) << 16);
  }
}

}  // namespace

void FramePutter::put(const std::vector<Rect>& rectangles, float height) {
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  const std::vector<PixelRect> rects = wholePixels(rectangles);
#if defined(PLUMVALE_XSHM)
  size_t total = 0, offset = 0;
  for (const PixelRect& rect : rects) total += rect.count();
  if (connection_->shared && !connection_->shared->reserve(total)) connection_->shared.reset();
#endif
  const int windowHeight = static_cast<int>(std::lround(height));
  for (const PixelRect& rect : rects) {
    read_.resize(rect.count());
    glReadPixels(rect.x, rect.y, rect.width, rect.rows, GL_RGBA, GL_UNSIGNED_BYTE, read_.data());
    const int top = windowHeight - rect.y - rect.rows;
#if defined(PLUMVALE_XSHM)
    if (connection_->shared) {
      // Each rectangle has its own stretch of the segment: the server reads them all after the last one.
      uint32_t* pixels = connection_->shared->data() + offset;
      offset += rect.count();
      toWindowPixels(read_.data(), rect, pixels);
      XImage* image = XShmCreateImage(connection_->display, connection_->visual,
                                      static_cast<unsigned>(connection_->depth), ZPixmap, nullptr,
                                      connection_->shared->segment(), static_cast<unsigned>(rect.width),
                                      static_cast<unsigned>(rect.rows));
      if (!image) continue;
      image->data = reinterpret_cast<char*>(pixels);
      XShmPutImage(connection_->display, connection_->window, connection_->context, image, 0, 0, rect.x, top,
                   static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.rows), False);
      image->data = nullptr;
      XDestroyImage(image);
      continue;
    }
#endif
    pixels_.resize(rect.count());
    toWindowPixels(read_.data(), rect, pixels_.data());
    XImage* image =
        XCreateImage(connection_->display, connection_->visual, static_cast<unsigned>(connection_->depth),
                     ZPixmap, 0, reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(rect.width),
                     static_cast<unsigned>(rect.rows), 32, rect.width * 4);
    if (!image) continue;
    XPutImage(connection_->display, connection_->window, connection_->context, image, 0, 0, rect.x, top,
              static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.rows));
    // The pixels are ours, not the image's to free.
    image->data = nullptr;
    XDestroyImage(image);
  }
  // Shared pixels are read by the server when it gets to the request: the next frame may write them only
  // once it has.
  if (connection_->shared)
    XSync(connection_->display, False);
  else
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
