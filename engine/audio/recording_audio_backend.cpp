// The recording audio backend.
#include "engine/audio/recording_audio_backend.h"

#include <filesystem>

#include "engine/base/event_log.h"
#include "engine/base/file_utils.h"

namespace engine {

namespace {

// Turns each playback request into a record stamped with the event log's time and keeps just
// enough state to tell what is playing. The methods append through add and then fill in the fields
// their kind uses; for the two plays, a file check decides both the record's playable flag and the
// returned result.
bool exists(const std::string& file) {
  std::error_code error;
  // With the error_code overload a failed lookup gives false instead of an exception.
  return !file.empty() && std::filesystem::is_regular_file(fullPath(file), error);
}

}  // namespace

AudioCall& RecordingAudioBackend::add(AudioCall::Kind kind) {
  // The reference is good only until the next add, which may reallocate the vector.
  AudioCall& call = calls_.emplace_back();
  call.kind = kind;
  call.time = EventLog::instance().now();
  return call;
}

bool RecordingAudioBackend::playEffect(unsigned handle, const std::string& file,
                                       const EffectSettings& settings) {
  AudioCall& call = add(AudioCall::Kind::PlayEffect);
  call.file = file;
  call.handle = handle;
  call.effect = settings;
  call.playable = exists(file);
  if (call.playable) playing_.insert(handle);
  return call.playable;
}

void RecordingAudioBackend::stopEffect(unsigned handle) {
  add(AudioCall::Kind::StopEffect).handle = handle;
  playing_.erase(handle);
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
  add(AudioCall::Kind::EffectsVolume).volume = volume;
}

bool RecordingAudioBackend::playMusic(const std::string& file, bool loop) {
  AudioCall& call = add(AudioCall::Kind::PlayMusic);
  call.file = file;
  call.loop = loop;
  call.playable = exists(file);
  // A track that is not found still ends the previous one.
  musicPlaying_ = call.playable;
  return call.playable;
}

void RecordingAudioBackend::stopMusic() {
  add(AudioCall::Kind::StopMusic);
  musicPlaying_ = false;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
  add(AudioCall::Kind::MusicVolume).volume = volume;
}

}  // namespace engine
