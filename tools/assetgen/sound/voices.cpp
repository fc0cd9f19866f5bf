// The spoken clips: letter names, picture words, numbers and praise, synthesised with espeak-ng.
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator.h"
#include "sound/clip.h"

namespace assetgen::sound {

namespace {

// One friendly voice for every clip: American English, a bright female variant, a little higher and livelier
// than the default, spoken slowly for young listeners.
constexpr const char* kVoice = "en-us+f4";
constexpr int kPitch = 62;
constexpr int kPitchRange = 60;
constexpr int kRate = 44100;
constexpr int kKbps = 64;
constexpr double kEndPad = 0.04;
// A clip that runs too long is spoken again this much faster until it fits its slot.
constexpr int kRateStep = 10;
constexpr int kFastestRate = 260;

struct Line {
  std::string file;
  std::string text;
  int rate;           // words per minute to start from
  double maxSeconds;  // the time the game gives the clip before the next sound starts
};

// A clip that ends this long before its slot does never runs into the next one, whatever the mixer's latency.
constexpr double kSlotMargin = 0.1;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr double kLetterSlot[26] = {0.97, 0.86, 1.02, 0.86, 0.91, 0.86, 1.02, 1.07, 1.12,
                                    1.07, 1.02, 0.91, 0.97, 0.97, 1.02, 1.02, 1.12, 0.94,
                                    0.86, 0.86, 1.1,  1.07, 1.02, 0.84, 1.12, 1.07};
constexpr const char* kPictureWords[26] = {
    "Apple", "Ball",  "Cat",      "Dog",    "Elephant", "Fish",      "Grapes",  "Hen",   "Ice cream",
    "Jug",   "Kite",  "Lion",     "Monkey", "Nest",     "Orange",    "Peacock", "Queen", "Rabbit",
    "Ship",  "Tiger", "Umbrella", "Van",    "Watch",    "Xylophone", "Yak",     "Zebra"};
constexpr const char* kNumberWords[20] = {"One",     "Two",       "Three",    "Four",     "Five",
                                          "Six",     "Seven",     "Eight",    "Nine",     "Ten",
                                          "Eleven",  "Twelve",    "Thirteen", "Fourteen", "Fifteen",
                                          "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};

struct Praise {
  const char* file;
  const char* text;
};
// Blanks and spellings in the file names are the names the screens ask for.
constexpr Praise kPraise[] = {{"very good.mp3", "Very good!"}, {"Well_Done.mp3", "Well done!"},
                              {"GOOD_JOB.mp3", "Good job!"},   {"Excellent.mp3", "Excellent!"},
                              {"SPLENDED .mp3", "Splendid!"},  {"PERFECT .mp3", "Perfect!"},
                              {"LOVELY .mp3", "Lovely!"},      {"IMPRESSIVE .mp3", "Impressive!"}};

// The synthesiser hands back each utterance's buffer through the events' user data.
int collect(short* wave, int count, espeak_EVENT* events) {
  if (wave != nullptr && events != nullptr) {
    auto* buffer = static_cast<std::vector<short>*>(events->user_data);
    buffer->insert(buffer->end(), wave, wave + count);
  }
  return 0;
}

void startSpeech() {
  espeak_ng_InitializePath(nullptr);
  espeak_ng_ERROR_CONTEXT context = nullptr;
  if (espeak_ng_Initialize(&context) != ENS_OK) throw std::runtime_error("espeak-ng cannot start");
  if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
    throw std::runtime_error("espeak-ng cannot open synchronous output");
  }
  espeak_SetSynthCallback(&collect);
  if (espeak_SetVoiceByName(kVoice) != EE_OK)
    throw std::runtime_error(std::string("no espeak voice ") + kVoice);
  espeak_SetParameter(espeakPITCH, kPitch, 0);
  espeak_SetParameter(espeakRANGE, kPitchRange, 0);
}

Clip speak(const std::string& text, int rate) {
  std::vector<short> wave;
  espeak_SetParameter(espeakRATE, rate, 0);
  const espeak_ERROR result =
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &wave);
  espeak_Synchronize();
  if (result != EE_OK || wave.empty()) throw std::runtime_error("espeak-ng could not say \"" + text + "\"");
  Clip clip{espeak_ng_GetSampleRate(), {}};
  clip.samples.reserve(wave.size());
  for (short s : wave) clip.samples.push_back(s / 32768.0f);
  return clip;
}

// Spoken and tidied; sped up step by step while it overruns its slot.
Clip fitted(const Line& line) {
  for (int rate = line.rate; rate <= kFastestRate; rate += kRateStep) {
    Clip clip = speak(line.text, rate);
    trimSilence(clip, 40, 0.02, 0.05);
    fadeEdges(clip, 0.005, 0.03);
    padEnd(clip, kEndPad);
    if (clip.seconds() <= line.maxSeconds) return clip;
  }
  throw std::runtime_error("\"" + line.text + "\" does not fit in " + std::to_string(line.maxSeconds) + " s");
}

std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

std::vector<Line> letterNames() {
  std::vector<Line> lines;
  // espeak-ng reads a lone capital as the letter's name ("W" as "double-u"); each must fit the time the
  // tracing finish gives it before "for".
  for (int n = 1; n <= 26; ++n) {
    lines.push_back({numbered("sound_1_%d.mp3", n), std::string(1, kAlphabet[n - 1]), 115,
                     kLetterSlot[n - 1] - kSlotMargin});
  }
  return lines;
}

std::vector<Line> pictureWords() {
  // "for" bridges the letter and the word in the tracing finish, which gives it 0.81 s.
  std::vector<Line> lines{{"for.mp3", "for", 125, 0.81 - kSlotMargin}};
  for (int n = 1; n <= 26; ++n)
    lines.push_back({numbered("sound_2_%d.mp3", n), kPictureWords[n - 1], 125, 1.8});
  return lines;
}

std::vector<Line> numberWords() {
  std::vector<Line> lines;
  for (int n = 1; n <= 20; ++n) lines.push_back({numbered("n_%d.mp3", n), kNumberWords[n - 1], 125, 2.5});
  return lines;
}

std::vector<Line> praiseWords() {
  std::vector<Line> lines;
  // Praise must be over before the number tracing finish or the next praise guard (1.5 s) comes round.
  for (const Praise& praise : kPraise) lines.push_back({praise.file, praise.text, 135, 1.4});
  return lines;
}

using Group = std::vector<Line> (*)();
constexpr Group kGroups[] = {letterNames, pictureWords, numberWords, praiseWords};

// espeak-ng keeps state in globals from one utterance to the next (glottal phase, echo, frame timing), so all
// lines are spoken once, by one thread, in one fixed order: every run then writes the same clips. The jobs
// share the result and do the slower resampling and encoding in parallel.
const std::map<std::string, Clip>& spokenLines() {
  static const std::map<std::string, Clip> clips = [] {
    startSpeech();
    std::map<std::string, Clip> spoken;
    for (Group group : kGroups) {
      for (const Line& line : group()) spoken.emplace(line.file, fitted(line));
    }
    return spoken;
  }();
  return clips;
}

void writeGroup(Group group, const std::filesystem::path& dir) {
  for (const Line& line : group()) {
    Clip clip = spokenLines().at(line.file);
    level(clip, -16, -1);
    writeMp3(resampled(clip, kRate), kKbps, dir / line.file);
  }
}

const Registration letters{"voices: letter names", [](const auto& dir) { writeGroup(letterNames, dir); }};
const Registration words{"voices: picture words", [](const auto& dir) { writeGroup(pictureWords, dir); }};
const Registration numbers{"voices: numbers", [](const auto& dir) { writeGroup(numberWords, dir); }};
const Registration praise{"voices: praise", [](const auto& dir) { writeGroup(praiseWords, dir); }};

}  // namespace

}  // namespace assetgen::sound
