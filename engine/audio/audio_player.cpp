// The audio player: handles, volumes, warnings and events in front of a backend.
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <utility>

#include "engine/audio/recording_audio_backend.h"
#include "engine/base/event_log.h"
#include "engine/base/log.h"

namespace engine {

AudioPlayer& AudioPlayer::instance() {
  static AudioPlayer player;
  return player;
}

AudioPlayer::AudioPlayer(std::unique_ptr<AudioBackend> backend) {
  setBackend(std::move(backend));
}

void AudioPlayer::setBackend(std::unique_ptr<AudioBackend> backend) {
  // Drop the old backend first: the SDL one owns the one audio device.
  backend_.reset();
  backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
  // A new backend reads the files afresh: one that failed before is warned about again when it fails again.
  warnedFiles_.clear();
  backend_->setMusicVolume(musicVolume_);
  backend_->setEffectsVolume(effectsVolume_);
}

void AudioPlayer::playMusic(const std::string& file, bool loop) {
  EventLog::instance().record("music", {{"file", file}, {"loop", loop}});
  if (!backend_->playMusic(file, loop)) warnOnce("music", file);
}

void AudioPlayer::stopMusic() {
  EventLog::instance().record("music-stop");
  backend_->stopMusic();
}

void AudioPlayer::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  EventLog::instance().record("music-volume", {{"value", musicVolume_}});
  backend_->setMusicVolume(musicVolume_);
}

unsigned AudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  const unsigned handle = nextHandle();
  EventLog::instance().record("sound", {{"file", file}, {"id", handle}});
  if (!backend_->playEffect(handle, file, {loop, pitch, pan, gain})) warnOnce("sound", file);
  return handle;
}

void AudioPlayer::stopEffect(unsigned handle) {
  EventLog::instance().record("sound-stop", {{"id", handle}});
  backend_->stopEffect(handle);
}

void AudioPlayer::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  EventLog::instance().record("effects-volume", {{"value", effectsVolume_}});
  backend_->setEffectsVolume(effectsVolume_);
}

unsigned AudioPlayer::nextHandle() {
  // Zero means "no sound" to callers, so the count skips it when it wraps.
  if (++lastHandle_ == 0) ++lastHandle_;
  return lastHandle_;
}

void AudioPlayer::warnOnce(const std::string& what, const std::string& file) {
  if (!warnedFiles_.insert(file).second) return;
  const std::string fault = backend_->faultOf(file);
  warn("cannot play " + what + " '" + file + "'" + (fault.empty() ? "" : ": " + fault));
}

}  // namespace engine
