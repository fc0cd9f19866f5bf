// Xvfb started on a free display and the window contents read back through Xlib.
#include "e2e/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// Runs an X server as a child process for as long as the object lives and reads windows on it back
// as packed RGB. The constructor learns the display number through a pipe, and a failed start
// leaves the name empty. Each reading opens its own connection, searches the window tree by size
// and splits the pixels by the image's masks. RGBA pictures are cut down to the same layout, so
// the two compare byte for byte.
extern char** environ;

namespace e2e {
namespace {

// One channel of a pixel, by its mask.
uint8_t channel(unsigned long pixel, unsigned long mask) {
  // With mask 0xff00, pixel 0x123456 gives 0x3400, shifted by 8 to 0x34. The mask must not be
  // zero, as the count of trailing zeros is undefined then.
  return static_cast<uint8_t>((pixel & mask) >> __builtin_ctzl(mask));
}

// Finds the viewable window of that size among `parent`'s children, depth first; 0 when none.
Window findWindow(Display* display, Window parent, int width, int height) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        attributes.width == width && attributes.height == height)
      found = children[i];
    else
      found = findWindow(display, children[i], width, height);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
  int ready[2];
  if (pipe(ready) != 0) return;
  // The server picks a free display itself and writes its number on `ready` once it accepts clients.
  std::vector<std::string> arguments{
      PLUMVALE_XVFB, "-displayfd", std::to_string(ready[1]),
      "-screen",     "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
      "-nolisten",   "tcp"};
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the spawn
  // is done.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ready[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int error = posix_spawn(&server_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With our copy of the write end closed, the read below ends if the server dies without
  // answering, instead of blocking for good.
  close(ready[1]);
  if (error != 0) {
    // A failed spawn leaves the pid unspecified, so it is put back to the value the destructor
    // skips.
    server_ = -1;
    close(ready[0]);
    return;
  }
  std::string number;
  char c = 0;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // A pid of 0 or -1 would make kill signal a whole group of processes, or every one it may reach.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

std::vector<uint8_t> VirtualDisplay::windowPixels(int width, int height) const {
  Display* display = XOpenDisplay(name_.c_str());
  if (!display) return {};
  std::vector<uint8_t> rgb;
  if (const Window window = findWindow(display, DefaultRootWindow(display), width, height)) {
    if (XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap)) {
      rgb.reserve(static_cast<size_t>(width) * height * 3);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const unsigned long pixel = XGetPixel(image, x, y);
          rgb.insert(rgb.end(), {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                 channel(pixel, image->blue_mask)});
        }
      XDestroyImage(image);
    }
  }
  XCloseDisplay(display);
  return rgb;
}

std::vector<uint8_t> rgbOf(const uint8_t* rgba, size_t pixels) {
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels * 3);
  // Pixel 2 copies bytes 8 to 10 and leaves out byte 11, its alpha.
  for (size_t i = 0; i < pixels; ++i) rgb.insert(rgb.end(), rgba + i * 4, rgba + i * 4 + 3);
  return rgb;
}

}  // namespace e2e
