// The SDL2 window with its OpenGL ES 2.0 context, the frame it keeps, and SDL events as engine input.
#include "engine/platform/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "engine/base/log.h"
#include "engine/platform/frame_put.h"
#include "engine/platform/memory.h"
#include "engine/platform/sub_buffer_present.h"
#include "engine/render/image.h"
#include "engine/render/kept_frame.h"
#include "engine/render/render_types.h"

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__)
// The canvas's context is made by the runtime's EGL with the attributes it holds: asked to preserve its
// drawing buffer, the canvas keeps what the last frames copied into it instead of starting each frame
// empty, so a frame need only copy the rectangles it drew. (The browser shows the canvas again only after a
// frame that drew into it.)
// clang-format off
EM_JS(void, preserveCanvasBetweenFrames, (), {
  EGL.contextAttributes.preserveDrawingBuffer = true;
});
// clang-format on
#endif

}  // namespace

struct Window::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool headless = false;
  // Each presented frame is waited for: under automation the next command must not find this frame's GPU
  // work still queued before its own.
  bool finishFrames = false;
  bool hidden = false;     // the window (or a page's tab) is hidden
  float contentScale = 0;  // 0: what SDL reports
  // Headless: the window's size; the frame is drawn into a buffer of pointSize × contentScale pixels.
  Size pointSize;
  KeptFrame frame;
  // A real window whose back buffer keeps its pixels from one frame to the next (never swapped, except by a
  // benchmark's floor), whether the window holds the frame shown last, and what sends parts of it to the
  // screen (none on a page: the browser shows the whole canvas itself). A window drawn on the processor
  // takes the frame's rectangles straight from memory instead, past the back buffer.
  bool keepsBackBuffer = false;
  bool backBufferHolds = false;
  std::unique_ptr<SubBufferPresenter> subBuffer;
  std::unique_ptr<FramePutter> putter;
  FingerIds fingers;

  float scale() const { return contentScale > 0 ? contentScale : 1; }
  Size headlessPixels() const {
    return {std::round(pointSize.width * scale()), std::round(pointSize.height * scale())};
  }
  // Window units (what SDL's events and sizes use) per point.
  float unitsPerPoint() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    int pixelWidth = 0, pixelHeight = 0;
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    if (contentScale <= 0 || pixelWidth == 0) return 1;
    return static_cast<float>(width) / (pixelWidth / contentScale);
  }
  // A real window shows what it keeps: the rectangles a frame drew, put on the window from memory or copied
  // into a back buffer that keeps its pixels (and sent to the screen), or the whole kept frame copied and
  // the buffers swapped.
  void show(const std::optional<std::vector<Rect>>& drawn) {
    const Size pixels = frame.pixels();
    const std::vector<Rect> whole{{0, 0, pixels.width, pixels.height}};
    if (!keepsBackBuffer) {
      frame.copyToWindow(whole);
      SDL_GL_SwapWindow(window);
      frame.markShown();
      return;
    }
    const std::vector<Rect>& changed = drawn && backBufferHolds ? *drawn : whole;
    if (putter) {
      glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer());
      putter->put(changed, pixels.height);
    } else {
      frame.copyToWindow(changed);
      if (subBuffer) {
        // The screen takes the back buffer as it stands: the rasteriser must have finished the copy.
        glFinish();
        for (const Rect& rect : changed) subBuffer->show(rect);
      }
    }
    backBufferHolds = true;
    frame.markShown();
  }
};

std::unique_ptr<Window> Window::open(const WindowOptions& requested) {
  mapLargeBlocksAlone();
  WindowOptions options = requested;
#if defined(__EMSCRIPTEN__)
  // A page has its canvas and nothing else: headless there is a browser that shows the canvas nowhere,
  // whose frames are finished one by one as the offscreen driver's are.
  const bool finishFrames = options.headless;
  options.headless = false;
  preserveCanvasBetweenFrames();
  const bool canvasKeepsPixels = true;
#else
  const bool finishFrames = false;
  const bool canvasKeepsPixels = false;
#endif
  if (options.headless) {
    // Only when the host has not chosen already: it may want another driver for a test.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    warn(std::string("cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  const SurfaceAttributes& surface = options.surface;
  const struct {
    SDL_GLattr attribute;
    int value;
  } attributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, surface.red},
      {SDL_GL_GREEN_SIZE, surface.green},
      {SDL_GL_BLUE_SIZE, surface.blue},
      {SDL_GL_ALPHA_SIZE, surface.alpha},
      {SDL_GL_DEPTH_SIZE, surface.depth},
      {SDL_GL_STENCIL_SIZE, surface.stencil},
      {SDL_GL_MULTISAMPLEBUFFERS, surface.samples > 0 ? 1 : 0},
      {SDL_GL_MULTISAMPLESAMPLES, surface.samples},
      {SDL_GL_DOUBLEBUFFER, 1},
  };
  for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

  auto state = std::make_unique<State>();
  state->headless = options.headless;
  state->finishFrames = finishFrames;
  state->contentScale = options.contentScale;
  state->pointSize = Size(static_cast<float>(options.width), static_cast<float>(options.height));
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen && !options.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // With a content scale of our own, a point is that many window units; headless draws off the window.
  const float units = options.headless || options.contentScale <= 0 ? 1 : options.contentScale;
  const int width = options.headless ? 16 : static_cast<int>(std::lround(options.width * units));
  const int height = options.headless ? 16 : static_cast<int>(std::lround(options.height * units));
  state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
  if (state->window) state->context = SDL_GL_CreateContext(state->window);
  if (!state->context) {
    warn(std::string("cannot open an OpenGL ES 2.0 window: ") + SDL_GetError());
    if (state->window) SDL_DestroyWindow(state->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GL_MakeCurrent(state->window, state->context);
  if (!options.headless) {
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    state->putter = FramePutter::forWindow(state->window);
    if (!state->putter) state->subBuffer = SubBufferPresenter::forWindow(state->window);
    state->keepsBackBuffer = canvasKeepsPixels || state->putter || state->subBuffer;
  }
  if (options.headless && !state->frame.fit(state->headlessPixels())) {
    SDL_GL_DeleteContext(state->context);
    SDL_DestroyWindow(state->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::make_unique<Window>(std::move(state));
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() {
  // What sends frames to the window speaks to its display, which closing the window's subsystem frees.
  state_->putter.reset();
  state_->subBuffer.reset();
  // The buffer goes while its context is still current.
  state_->frame.release();
  SDL_GL_DeleteContext(state_->context);
  SDL_DestroyWindow(state_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size Window::sizeInPoints() const {
  if (state_->headless) return state_->pointSize;
  // With a scale of our own, points are derived from real pixels: 2048 pixels at scale 2 are 1024
  // points. Otherwise a point is one SDL window unit, and pixels may outnumber points on a dense
  // display.
  if (state_->contentScale > 0) {
    const Size pixels = sizeInPixels();
    return {pixels.width / state_->contentScale, pixels.height / state_->contentScale};
  }
  int width = 0, height = 0;
  SDL_GetWindowSize(state_->window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Size Window::sizeInPixels() const {
  if (state_->headless) return state_->headlessPixels();
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(state_->window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::prepareFrame() {
  // A real window's drawable changes size with the window, whenever the system resizes it; a back buffer
  // of a new size holds nothing.
  if (state_->headless || state_->frame.pixels() == sizeInPixels()) return;
  state_->frame.fit(sizeInPixels());
  state_->backBufferHolds = false;
}

unsigned Window::framebuffer() const {
  return state_->frame.framebuffer();
}

void Window::present(const std::optional<std::vector<Rect>>& drawn) {
  // A swap waits for the frame it shows; a headless frame is waited for here. Only flushed, the next
  // frames are binned while this one is drawn, and the software rasteriser takes a slot of its own for
  // each frame in flight. A slot holds the pictures it drew until it is used again: after a tour of the
  // screens, tens of megabytes of pictures long gone.
  if (state_->headless) {
    glFinish();
    state_->frame.markShown();
  } else {
    state_->show(drawn);
    if (state_->finishFrames) glFinish();
  }
}

void Window::presentCleared(Color4F colour) {
  if (state_->headless) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(state_->window);
  // Swapped, the back buffer holds nothing defined any more.
  state_->backBufferHolds = false;
}

bool Window::keepsFrameContent() const {
  return state_->frame.holdsFrame();
}

bool Window::isHeadless() const {
  return state_->headless;
}

bool Window::isFullscreen() const {
  // The desktop flag includes the bit of ordinary fullscreen, so either mode counts as fullscreen.
  return (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool fullscreen) {
  if (!state_->headless)
    SDL_SetWindowFullscreen(state_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::resize(int width, int height) {
  const float units = state_->contentScale > 0 ? state_->contentScale : 1;
  const long pixelWidth = std::lround(width * units), pixelHeight = std::lround(height * units);
  if (pixelWidth < 1 || pixelHeight < 1 || pixelWidth > kMaxWindowPixelSide ||
      pixelHeight > kMaxWindowPixelSide)
    return false;
  if (state_->headless) {
    const Size previous = state_->pointSize;
    state_->pointSize = Size(static_cast<float>(width), static_cast<float>(height));
    if (state_->frame.fit(state_->headlessPixels())) return true;
    state_->pointSize = previous;
    state_->frame.fit(state_->headlessPixels());
    return false;
  }
  SDL_SetWindowSize(state_->window, static_cast<int>(pixelWidth), static_cast<int>(pixelHeight));
  return true;
}

void Window::setContentScale(float scale) {
  state_->contentScale = scale;
  if (state_->headless) state_->frame.fit(state_->headlessPixels());
}

namespace {

constexpr SDL_Keycode kBackKeys[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK};

KeyCode engineKey(const SDL_Keysym& key) {
  for (SDL_Keycode back : kBackKeys)
    if (key.sym == back) return kKeyBack;
  // The key code depends on the keyboard layout, the scancode on the physical key, so the back key
  // is recognised by either.
  if (key.scancode == SDL_SCANCODE_AC_BACK) return kKeyBack;
  return key.sym;
}

}  // namespace

WindowEvents Window::pollEvents(InputQueue& input) {
  WindowEvents result;
  const float pointsPerUnit = 1 / state_->unitsPerPoint();
  const Size points = sizeInPoints();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        result.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) result.quit = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) result.resized = true;
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) result.enteredBackground = true;
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) result.enteredForeground = true;
        // A window (or a page, with its tab or its browser's window) is hidden and shown again; it is also
        // "shown" once as it starts, which is no return from anywhere.
        if (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_SHOWN) {
          const bool hidden = event.window.event == SDL_WINDOWEVENT_HIDDEN;
          if (hidden != state_->hidden) (hidden ? result.enteredBackground : result.enteredForeground) = true;
          state_->hidden = hidden;
        }
        // Uncovered: what the window showed is lost, and a settled screen would draw no new frame.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED && !state_->headless && state_->frame.holdsFrame())
          state_->show(std::nullopt);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        result.enteredBackground = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        result.enteredForeground = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touch screens also send mouse events; the finger events below stand for them.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
        input.pushTouch(
            event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, 0,
            Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) * pointsPerUnit);
        break;
      case SDL_MOUSEMOTION:
        if (!(event.motion.state & SDL_BUTTON_LMASK) || event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.pushTouch(
            TouchPhase::Moved, 0,
            Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) * pointsPerUnit);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
        const std::optional<int> id = phase == TouchPhase::Began
                                          ? state_->fingers.down(event.tfinger.fingerId)
                                          : state_->fingers.find(event.tfinger.fingerId);
        if (!id) break;
        input.pushTouch(phase, *id, {event.tfinger.x * points.width, event.tfinger.y * points.height});
        if (phase == TouchPhase::Ended) state_->fingers.up(event.tfinger.fingerId);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11) {
          if (event.type == SDL_KEYDOWN) setFullscreen(!isFullscreen());
          break;
        }
        input.pushKey(engineKey(event.key.keysym), event.type == SDL_KEYDOWN);
        break;
      default:
        break;
    }
  }
  return result;
}

Image* Window::screenshot() const {
  const Size pixels = sizeInPixels();
  const auto width = static_cast<int>(pixels.width);
  const auto height = static_cast<int>(pixels.height);
  std::vector<uint8_t> data(static_cast<size_t>(width) * height * 4);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, state_->frame.framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  checkGlError("reading the window back");
  auto* image = make<Image>();
  image->initWithPixels(width, height, std::move(data), true);
  image->setPixelsPerPoint(contentScaleFactor());
  image->flipVertically();
  return image;
}

KeyCode keyCodeFromName(const std::string& name) {
  if (name == "back") return kKeyBack;
  return SDL_GetKeyFromName(name.c_str());
}

}  // namespace engine
