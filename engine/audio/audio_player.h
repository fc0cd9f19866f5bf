// The audio player: one background track and any number of sound effects, each effect with a handle.
//
// Asset names are relative to the resource folder (platform/file_utils.h). A file that is missing or cannot
// be decoded is not heard and gives one warning per file; the game goes on. Every call is recorded in the
// event log ("sound", "sound-stop", "music", "music-stop", "music-volume", "effects-volume").
//   auto& audio = engine::AudioPlayer::instance();
//   audio.setBackend(engine::makeSdlAudioBackend());  // the host does this once; the default only records
//   audio.playMusic("bgm.mp3", true);
//   unsigned id = audio.playEffect("btn_click.mp3");
//   audio.stopEffect(id);
//   audio.setBackend(nullptr);  // the host, before SDL_Quit: the SDL backend closes its device
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioPlayer final {
 public:
  // The player the game uses; it starts with a recording backend.
  static AudioPlayer& instance();

  // A null backend means a recording one.
  explicit AudioPlayer(std::unique_ptr<AudioBackend> backend = nullptr);

  // Replaces the backend; the current volumes carry over to it.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // Starts `file` as the background track, looping for ever or playing once.
  void playMusic(const std::string& file, bool loop);
  // Stops the track, keeping its data loaded.
  void stopMusic();
  // Clamped to 0..1; 1 at start.
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }

  // Returns a handle unique and non-zero for every play, also for a file that cannot be heard.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                      float gain = 1);
  void stopEffect(unsigned handle);
  // Clamped to 0..1; 1 at start; applies to the effects playing and to those to come.
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

 private:
  unsigned nextHandle();
  void warnOnce(const std::string& what, const std::string& file);

  std::unique_ptr<AudioBackend> backend_;
  unsigned lastHandle_ = 0;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  std::set<std::string> warnedFiles_;
};

}  // namespace engine
