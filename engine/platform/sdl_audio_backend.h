// The audio backend that plays through SDL2_mixer: MP3 and WAV, effects on as many channels as needed.
//
// It owns SDL's one audio device, so only one exists at a time. Pitch is ignored: SDL2_mixer has no
// resampling per channel, and the game only ever plays at pitch 1. When no audio device can be opened
// it warns once and stays silent, accepting every call.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

std::unique_ptr<AudioBackend> makeSdlAudioBackend();

}  // namespace engine
