// The desktop window on SDL2 with an OpenGL ES 2.0 context, and its events turned into engine input.
//
// Frames are drawn into a colour buffer the window keeps (engine/render/kept_frame.h), of the drawable's
// size, so that each frame draws again only what changed; a real window shows it by copying it whole into
// its back buffer and swapping, and shows it again when the system has lost what the window showed (it was
// uncovered). A software rasteriser's window on X11 takes the rectangles a frame drew straight from the
// kept frame in memory (frame_put.h). Elsewhere, where the driver can send part of the back buffer to the
// screen (sub_buffer_present.h), the back buffer is never swapped: only the rectangles a frame drew are
// copied into it and sent. A page's canvas is made to preserve its drawing buffer, and takes only those
// rectangles too. (Frames are not drawn straight into the back buffer: the window system's buffers are stored
// upside down, and the rasteriser's rounding on the edges of pictures would then differ from the headless
// window's.) Headless mode (the host's --headless, every test) uses SDL's offscreen video driver: the same
// GLES 2 code on Mesa's software rasteriser, the kept buffer of the window's size following resize() and
// never copied anywhere. The host sets SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy before anything
// starts SDL; Window::open does that itself when asked for a headless window and they are not set yet.
//   engine::WindowOptions options;
//   options.title = "Plumvale";
//   auto window = engine::Window::open(options);        // nullptr (and a warning) when it cannot be made
//   engine::Director::instance().setView(window.get());
//   while (window->pollEvents(engine::Director::instance().inputQueue()).quit == false) { ... }
#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/input/touch.h"
#include "engine/platform/view.h"

namespace engine {

class Image;

// The most pixels a side of the window's drawing surface may have: an 8K screen's width. The software
// rasteriser would give more, at a gigabyte a frame and as much again for every shot of it.
inline constexpr int kMaxWindowPixelSide = 8192;

// The drawing surface the app asks for: colour bits, depth and stencil bits, multisampling count.
struct SurfaceAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 8;
  int depth = 24;
  int stencil = 8;
  int samples = 0;
};

struct WindowOptions {
  std::string title = "Plumvale";
  int width = 1024;  // points
  int height = 768;
  // Pixels per point; 0 takes what the system gives (1 headless).
  float contentScale = 0;
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = true;
  bool headless = false;
  SurfaceAttributes surface;
};

struct WindowEvents {
  bool quit = false;               // the window was closed
  bool resized = false;            // its size changed
  bool enteredBackground = false;  // minimised, hidden, or the system sent the app away
  bool enteredForeground = false;  // restored or shown again
};

class Window final : public View {
 public:
  static std::unique_ptr<Window> open(const WindowOptions& options);
  ~Window() override;

  Size sizeInPoints() const override;
  Size sizeInPixels() const override;
  void prepareFrame() override;
  unsigned framebuffer() const override;
  bool keepsFrameContent() const override;
  void present(const std::optional<std::vector<Rect>>& drawn) override;
  // A real window: its own back buffer cleared and swapped, past the kept frame. The least showing a frame
  // can cost, which the window benchmarks set the game's frames against.
  void presentCleared(Color4F colour);

  // Hands SDL's pending events over: touches (left mouse button, fingers) at window points, keys (the back
  // keys as kKeyBack), F11 toggles fullscreen.
  WindowEvents pollEvents(InputQueue& input);
  // A new size in points (in headless mode the offscreen framebuffer follows); false, with the size as it
  // was, when its pixels would pass kMaxWindowPixelSide or the framebuffer cannot be made.
  bool resize(int width, int height);
  // Pixels per point from now on (0: what the system gives); headless, the framebuffer follows.
  void setContentScale(float scale);
  void setFullscreen(bool fullscreen);
  bool isFullscreen() const;
  bool isHeadless() const;
  // The frame drawn last into the window's framebuffer, upright; call before present(). Autoreleased.
  Image* screenshot() const;

  struct State;
  explicit Window(std::unique_ptr<State> state);

 private:
  std::unique_ptr<State> state_;
};

// The SDL key code for a key name such as "Return" or "a" (SDL's names), kKeyBack for "back"; 0 if unknown.
KeyCode keyCodeFromName(const std::string& name);

}  // namespace engine
