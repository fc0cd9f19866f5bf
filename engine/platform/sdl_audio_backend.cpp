// The SDL2_mixer audio backend: clips cached by file name, channels found or allocated per effect.
#include "engine/platform/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// Plays effects and music through SDL2_mixer and measures how loud the mix is. An effect's file is
// decoded once and cached, then played on an idle channel that remembers the caller's handle, by
// which it is later found and stopped. Music has one slot of its own. SDL's mixing thread reports
// peaks through a post-mix callback, and the two atomic peaks are the state it shares with the
// game's thread. Without a device, open_ stays false and play calls still report success, so the
// game runs on silently.
constexpr int kFirstChannelCount = 16;
constexpr int kChunkSize = 1024;  // frames per mix: about 23 ms at 44.1 kHz

// Raises `peak` to `value` without losing a reset made meanwhile by another thread.
void raise(std::atomic<int>& peak, int value) {
  int current = peak.load();
  // A failed exchange reloads `current`, and the comparison is made again. With a peak of 500 and
  // a value of 300 nothing is written; if the peak is reset to 0 in between, 300 is stored.
  while (value > current && !peak.compare_exchange_weak(current, value)) {
  }
}

// An effect is decoded whole before it plays: the game's last two seconds at most, and no effect needs
// more than kMaxEffectSeconds (a track played as one, under a minute, still may). Music is streamed.
constexpr double kMaxEffectSeconds = 60;
constexpr double kMaxMusicSeconds = 600;
constexpr uintmax_t kMaxSoundFileBytes = 16 << 20;

// Why a sound file is refused before it is decoded: larger than any sound file, or, as far as its headers
// tell, longer than `maxSeconds`; "" when it is not.
std::string lengthFault(const std::string& path, Mix_Music* opened, double maxSeconds, const char* kind) {
  std::error_code error;
  if (const uintmax_t size = std::filesystem::file_size(path, error); !error && size > kMaxSoundFileBytes)
    return "it is larger than " + std::to_string(kMaxSoundFileBytes) + " bytes";
  // Opening it as music reads its headers and frame index, not its samples.
  Mix_Music* music = opened ? opened : Mix_LoadMUS(path.c_str());
  const double seconds = music ? Mix_MusicDuration(music) : -1;
  if (music && !opened) Mix_FreeMusic(music);
  if (seconds <= maxSeconds) return {};
  return "it lasts " + std::to_string(std::lround(seconds)) + " s, longer than the " +
         std::to_string(std::lround(maxSeconds)) + " s " + kind + " may";
}

int mixerVolume(float volume) {
  // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside the range are clamped.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;

  bool playEffect(unsigned handle, const std::string& file, const EffectSettings& settings) override;
  void stopEffect(unsigned handle) override;
  bool isEffectPlaying(unsigned handle) const override { return channelOf(handle) >= 0; }
  void setEffectsVolume(float volume) override;
  bool playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  bool isMusicPlaying() const override { return open_ && Mix_PlayingMusic() != 0; }
  void setMusicVolume(float volume) override;
  AudioLevel takeLevel() override;
  std::string faultOf(const std::string& file) const override {
    const auto found = faults_.find(file);
    return found != faults_.end() ? found->second : "";
  }

 private:
  // Indexed like the mixer's own channels, so channels_ must be resized whenever their number
  // changes.
  struct Channel {
    unsigned handle = 0;
    // The effect's own gain is kept so that a later change of the overall volume can be multiplied
    // with it again.
    float gain = 1;
  };

  Mix_Chunk* clip(const std::string& file);
  int freeChannel();
  int channelOf(unsigned handle) const;
  void applyVolume(int channel);
  static void measure(void* self, Uint8* stream, int length);

  bool audioInitialised_ = false;
  bool open_ = false;
  int outputChannels_ = 2;
  // A null clip remembers a file that cannot be decoded, so it is not read again.
  std::unordered_map<std::string, Mix_Chunk*> clips_;
  // Why a file was refused unplayed: too large or too long for its kind.
  std::unordered_map<std::string, std::string> faults_;
  std::vector<Channel> channels_;
  float effectsVolume_ = 1;
  Mix_Music* music_ = nullptr;
  std::string musicFile_;
  // Written by the mixing thread, read and reset by takeLevel.
  std::atomic<int> peakLeft_ = 0;
  std::atomic<int> peakRight_ = 0;
};

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    warn(std::string("no audio device, the game is silent: ") + SDL_GetError());
    return;
  }
  audioInitialised_ = true;
  // Only a warning: other formats may still play without the MP3 decoder.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) warn(std::string("no MP3 decoder: ") + Mix_GetError());
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, kChunkSize) != 0) {
    warn(std::string("no audio device, the game is silent: ") + Mix_GetError());
    return;
  }
  open_ = true;
  int frequency = 0;
  Uint16 format = 0;
  // Asks what was really opened; measure() steps through the samples by this channel count.
  Mix_QuerySpec(&frequency, &format, &outputChannels_);
  channels_.resize(Mix_AllocateChannels(kFirstChannelCount));
  // Comes last, because from here on the mixing thread may call measure(), which reads
  // outputChannels_.
  Mix_SetPostMix(&SdlAudioBackend::measure, this);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    // The callback goes first, so the mixing thread no longer reaches into an object being
    // destroyed. Playback is then halted before the clips and music are freed, and they are freed
    // before the device closes.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, chunk] : clips_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  Mix_Quit();
  // SDL counts the starts of a subsystem, so it is stopped only when the constructor's start
  // succeeded.
  if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::clip(const std::string& file) {
  auto found = clips_.find(file);
  if (found != clips_.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  if (!file.empty()) {
    std::string fault = lengthFault(fullPath(file), nullptr, kMaxEffectSeconds, "an effect");
    if (fault.empty())
      chunk = Mix_LoadWAV(fullPath(file).c_str());
    else
      faults_[file] = std::move(fault);
  }
  clips_.emplace(file, chunk);
  return chunk;
}

int SdlAudioBackend::freeChannel() {
  for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel)
    if (!Mix_Playing(channel)) return channel;
  // Every channel is busy, so their number is doubled: from 16 to 32, and 16, the first new one,
  // is returned. If the mixer does not add any, the answer is -1.
  const int first = static_cast<int>(channels_.size());
  channels_.resize(Mix_AllocateChannels(first * 2));
  return first < static_cast<int>(channels_.size()) ? first : -1;
}

int SdlAudioBackend::channelOf(unsigned handle) const {
  // A channel keeps the handle of its last effect after it finishes, so it must still be playing.
  for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel)
    if (channels_[channel].handle == handle && Mix_Playing(channel)) return channel;
  return -1;
}

void SdlAudioBackend::applyVolume(int channel) {
  Mix_Volume(channel, mixerVolume(effectsVolume_ * channels_[channel].gain));
}

bool SdlAudioBackend::playEffect(unsigned handle, const std::string& file, const EffectSettings& settings) {
  // False is kept for a file that cannot be loaded; a missing device or channel counts as success.
  if (!open_) return true;
  Mix_Chunk* chunk = clip(file);
  if (!chunk) return false;
  const int channel = freeChannel();
  if (channel < 0) return true;
  channels_[channel] = {handle, settings.gain};
  // Volume and panning go on before the chunk, so that its first samples are already right.
  applyVolume(channel);
  const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
  // Panning only turns down the far side. At 0.5 the left gets 128 and the right 255; at -1 the
  // left gets 255 and the right 0; in the centre both stay at 255.
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan))));
  // The mixer counts repeats after the first pass: -1 loops without end, 0 plays once.
  Mix_PlayChannel(channel, chunk, settings.loop ? -1 : 0);
  return true;
}

void SdlAudioBackend::stopEffect(unsigned handle) {
  const int channel = channelOf(handle);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
  // Stored even without a device or playing effects, as playEffect applies it to each new one.
  effectsVolume_ = volume;
  for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) applyVolume(channel);
}

bool SdlAudioBackend::playMusic(const std::string& file, bool loop) {
  if (!open_) return true;
  if (!music_ || file != musicFile_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = file.empty() ? nullptr : Mix_LoadMUS(fullPath(file).c_str());
    musicFile_ = file;
    if (std::string fault = music_ ? lengthFault(fullPath(file), music_, kMaxMusicSeconds, "music") : "";
        !fault.empty()) {
      Mix_FreeMusic(music_);
      music_ = nullptr;
      faults_[file] = std::move(fault);
    }
  }
  return music_ && Mix_PlayMusic(music_, loop ? -1 : 0) == 0;
}

void SdlAudioBackend::stopMusic() {
  // Only halts: the music stays loaded, and playing the same file again needs no reading.
  if (open_) Mix_HaltMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

AudioLevel SdlAudioBackend::takeLevel() {
  constexpr float kFullScale = 32768.0f;
  // Reading and resetting are one atomic step, so no peak from the mixing thread is lost in
  // between. The result is the loudest sample since the last call, from 0 to 1.
  return {static_cast<float>(peakLeft_.exchange(0)) / kFullScale,
          static_cast<float>(peakRight_.exchange(0)) / kFullScale};
}

void SdlAudioBackend::measure(void* self, Uint8* stream, int length) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  // The length is in bytes: 1024 stereo frames of 16-bit samples are 4096 bytes, which makes 2048
  // samples read in steps of 2.
  const int count = length / static_cast<int>(sizeof(Sint16));
  const int step = std::max(1, backend->outputChannels_);
  int left = 0;
  int right = 0;
  for (int i = 0; i + step - 1 < count; i += step) {
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits; it gives
    // exactly full scale.
    left = std::max(left, std::abs(static_cast<int>(samples[i])));
    // With one output channel the step is 1, so left and right read the same sample.
    right = std::max(right, std::abs(static_cast<int>(samples[i + step - 1])));
  }
  // The peaks are gathered in locals and published once per buffer, which keeps atomic operations
  // out of the sample loop.
  raise(backend->peakLeft_, left);
  raise(backend->peakRight_, right);
}

}  // namespace

std::unique_ptr<AudioBackend> makeSdlAudioBackend() {
  return std::make_unique<SdlAudioBackend>();
}

}  // namespace engine
