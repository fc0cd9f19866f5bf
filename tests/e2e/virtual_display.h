// An X server of our own for the tests that open real windows: Xvfb on a display nobody else uses, and
// what a window on it shows, read back from the server.
//   e2e::VirtualDisplay display;                        // Xvfb with one 1920 x 1080 screen
//   e2e::PlumvaleProcess game({}, "", PLUMVALE_BINARY, display.name());
//   std::vector<uint8_t> shown = display.windowPixels(1024, 768);   // RGB, top row first
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

class VirtualDisplay final {
 public:
  // Starts Xvfb (found by the build) with a screen of `width` x `height`; name() is empty when it fails.
  explicit VirtualDisplay(int width = 1920, int height = 1080);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  // The pixels the server holds for the one mapped window of that size, RGB top row first; empty when there
  // is no such window.
  std::vector<uint8_t> windowPixels(int width, int height) const;

 private:
  pid_t server_ = -1;
  std::string name_;
};

// RGBA pixels (top row first) without their alpha, to compare with what a window of 24 bits shows.
std::vector<uint8_t> rgbOf(const uint8_t* rgba, size_t pixels);

}  // namespace e2e
