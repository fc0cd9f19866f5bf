// What actually makes the sound behind the audio player: SDL2_mixer in the game, a recorder in tests.
//
// The player hands out handles, keeps the volumes and the automation events; a backend only plays, stops
// and mixes. A backend reports a file that it cannot play by returning false, and the player warns.
#pragma once

#include <string>

namespace engine {

struct EffectSettings {
  bool loop = false;
  float pitch = 1;  // playback speed factor
  float pan = 0;    // -1 left .. 0 centre .. 1 right
  float gain = 1;   // 0..1, on top of the effects volume
};

// The loudest sample on each side since the last ask, 0..1.
struct AudioLevel {
  float left = 0;
  float right = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts an effect under `handle` (unique, non-zero); false when the file cannot be played.
  virtual bool playEffect(unsigned handle, const std::string& file, const EffectSettings& settings) = 0;
  // Does nothing for a handle that has finished or never played.
  virtual void stopEffect(unsigned handle) = 0;
  virtual bool isEffectPlaying(unsigned handle) const = 0;
  // 0..1; applies to the effects playing and to those started later.
  virtual void setEffectsVolume(float volume) = 0;

  // Starts the one background track in place of any other; false when the file cannot be played.
  virtual bool playMusic(const std::string& file, bool loop) = 0;
  // Keeps the track's data loaded, so that playing it again does not decode it again.
  virtual void stopMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  // 0..1.
  virtual void setMusicVolume(float volume) = 0;

  // What was heard since the last call: the mixed output's peak level.
  virtual AudioLevel takeLevel() = 0;

  // Why a file could not be played, when the backend knows more than that it could not ("" otherwise).
  virtual std::string faultOf(const std::string& file) const {
    (void)file;
    return {};
  }
};

}  // namespace engine
