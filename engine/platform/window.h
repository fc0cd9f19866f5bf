// The desktop window on SDL2 with an OpenGL ES 2.0 context, and its events turned into engine input.
//
// Headless mode (the host's --headless, every test) uses SDL's offscreen video driver: the same GLES 2
// code on Mesa's software rasteriser, drawing into a framebuffer of the window's size that follows
// resize(). The host sets SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy before anything starts SDL;
// Window::open does that itself when asked for a headless window and they are not set yet.
//   engine::WindowOptions options;
//   options.title = "Plumvale";
//   auto window = engine::Window::open(options);        // nullptr (and a warning) when it cannot be made
//   engine::Director::instance().setView(window.get());
//   while (window->pollEvents(engine::Director::instance().inputQueue()).quit == false) { ... }
#pragma once

#include <memory>
#include <string>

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
  bool enteredBackground = false;  // minimised, or the system sent the app away
  bool enteredForeground = false;  // restored
};

class Window final : public View {
 public:
  static std::unique_ptr<Window> open(const WindowOptions& options);
  ~Window() override;

  Size sizeInPoints() const override;
  Size sizeInPixels() const override;
  unsigned framebuffer() const override;
  // Headless only: the offscreen framebuffer is never swapped.
  bool keepsFrameContent() const override;
  void present() override;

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
