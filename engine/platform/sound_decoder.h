// Decoding sound files as the SDL2_mixer backend decodes its effects, for checks of what a child hears.
//
// The decoder opens the audio device the way the backend does (same rate, format and channels), so keep
// none beside a backend. Samples come mixed down to mono, -1..1, at the device's rate.
//   engine::SoundDecoder decoder;
//   std::optional<engine::DecodedSound> clip = decoder.decode("sound_1_1.mp3");
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DecodedSound {
  int rate = 0;
  std::vector<float> samples;
};

class SoundDecoder final {
 public:
  SoundDecoder();
  ~SoundDecoder();
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  // False (with a warning) when the audio device could not be opened.
  bool isOpen() const { return open_; }
  // A file among the resources (or a full path); nullopt (with a warning naming it) when it does not decode.
  std::optional<DecodedSound> decode(const std::string& file) const;

 private:
  bool audioInitialised_ = false;
  bool open_ = false;
};

}  // namespace engine
