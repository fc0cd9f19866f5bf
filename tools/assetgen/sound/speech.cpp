// Festival behind a small interface: its headers bring macros and `using namespace std`, kept in this file.
#include "sound/speech.h"

#include <festival/festival.h>

#include <cstdio>
#include <stdexcept>

namespace assetgen::sound {

namespace {

// In Scheme cells. Festival's own default (210000) holds the voice and lexicon, but runs out after some
// hundred and forty utterances in one process; the game's clips are nearly three hundred.
constexpr int kHeapSize = 1000000;
constexpr const char* kSelectVoice = "(voice_cmu_us_slt_arctic_hts)";

void evaluate(const std::string& expression) {
  if (!festival_eval_command(expression.c_str())) throw std::runtime_error("festival rejected " + expression);
}

}  // namespace

void startSpeech(double pace) {
  festival_initialize(/*load_init_files=*/1, kHeapSize);
  evaluate(kSelectVoice);
  // The HTS engine takes its speed ("-r") from the voice's parameter list, read at every utterance.
  char speed[96];
  std::snprintf(speed, sizeof speed, "(set! hts_engine_params (append hts_engine_params '((\"-r\" %.3f))))",
                pace);
  evaluate(speed);
}

Clip speak(const std::string& text) {
  EST_Wave wave;
  if (!festival_text_to_wave(text.c_str(), wave) || wave.num_samples() == 0 || wave.num_channels() != 1)
    throw std::runtime_error("festival could not say \"" + text + "\"");
  Clip clip{wave.sample_rate(), {}};
  clip.samples.reserve(wave.num_samples());
  for (int i = 0; i < wave.num_samples(); ++i) clip.samples.push_back(wave.a_no_check(i) / 32768.0f);
  return clip;
}

}  // namespace assetgen::sound
