// Speech from festival's American English HTS voice (cmu_us_slt_arctic_hts), as clips.
//
// Festival keeps its interpreter and voice in globals: start it once, and speak from one thread only.
#pragma once

#include <string>

#include "sound/clip.h"

namespace assetgen::sound {

// Loads festival and the voice. `pace` scales the voice's own tempo: below 1 is slower. Pitch is left as
// the voice speaks it.
void startSpeech(double pace);

// `text` spoken once, as the voice's own 16-bit samples at its own rate, pauses included.
Clip speak(const std::string& text);

}  // namespace assetgen::sound
