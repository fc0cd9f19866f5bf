// Sound files decoded through SDL2_mixer into mono samples.
#include "engine/platform/sound_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// As the backend asks for it.
constexpr int kChunkSize = 1024;

}  // namespace

// Audio is started first and the mixer device second, with a flag set after each success, so a
// failure halfway leaves the destructor knowing what to undo.
SoundDecoder::SoundDecoder() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    warn(std::string("no audio device to decode with: ") + SDL_GetError());
    return;
  }
  audioInitialised_ = true;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, kChunkSize) != 0) {
    warn(std::string("no audio device to decode with: ") + Mix_GetError());
    return;
  }
  open_ = true;
}

SoundDecoder::~SoundDecoder() {
  // Closed in the reverse of the opening order.
  if (open_) Mix_CloseAudio();
  if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<DecodedSound> SoundDecoder::decode(const std::string& file) const {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Mix_LoadWAV converts the file to the open device's format, so nothing is loaded without a
  // device.
  Mix_Chunk* chunk = open_ ? Mix_LoadWAV(fullPath(file).c_str()) : nullptr;
  // The device may run in another format than requested, so the actual one is asked for. Unopened,
  // format stays 0 and the check below fails.
  if (open_) Mix_QuerySpec(&rate, &format, &channels);
  if (!chunk || format != AUDIO_S16SYS || channels < 1) {
    warn("cannot decode '" + file + "': " + Mix_GetError());
    if (chunk) Mix_FreeChunk(chunk);
    return std::nullopt;
  }
  DecodedSound decoded{rate, {}};
  const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
  // alen counts bytes: 4096 bytes of 16-bit stereo are 1024 frames.
  const size_t frames = chunk->alen / sizeof(int16_t) / channels;
  decoded.samples.reserve(frames);
  for (size_t frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (int channel = 0; channel < channels; ++channel) sum += pcm[frame * channels + channel];
    // Stereo samples 16384 and 0 average to 8192, which becomes 0.25.
    decoded.samples.push_back(sum / channels / 32768.0f);
  }
  Mix_FreeChunk(chunk);
  return decoded;
}

}  // namespace engine
