// A silent audio backend that keeps every call with its game time, for tests and headless runs.
//
// A file counts as playable when it exists under the resource folder. Without durations, an effect or
// track "plays" from its start until it is stopped (or replaced, for the track).
//   auto* audio = dynamic_cast<engine::RecordingAudioBackend*>(&engine::AudioPlayer::instance().backend());
//   EXPECT_EQ(audio->calls().back().file, "btn_click.mp3");
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct AudioCall {
  enum class Kind { PlayEffect, StopEffect, EffectsVolume, PlayMusic, StopMusic, MusicVolume };
  Kind kind = Kind::PlayEffect;
  double time = 0;        // game seconds, from the event log's time source
  std::string file;       // the two plays
  unsigned handle = 0;    // the effect calls
  EffectSettings effect;  // PlayEffect
  bool loop = false;      // PlayMusic
  float volume = 0;       // the two volumes
  bool playable = false;  // the two plays: the file was found
};

class RecordingAudioBackend final : public AudioBackend {
 public:
  bool playEffect(unsigned handle, const std::string& file, const EffectSettings& settings) override;
  void stopEffect(unsigned handle) override;
  bool isEffectPlaying(unsigned handle) const override { return playing_.contains(handle); }
  void setEffectsVolume(float volume) override;
  bool playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  bool isMusicPlaying() const override { return musicPlaying_; }
  void setMusicVolume(float volume) override;
  AudioLevel takeLevel() override { return {}; }

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  AudioCall& add(AudioCall::Kind kind);

  std::vector<AudioCall> calls_;
  std::set<unsigned> playing_;
  bool musicPlaying_ = false;
};

}  // namespace engine
