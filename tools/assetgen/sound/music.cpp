// The background tune: a gentle 16-bar piece in C major (mallet melody, plucked chords, soft bass, shaker)
// that loops seamlessly.
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator.h"
#include "sound/clip.h"
#include "sound/synth.h"
#include "toolkit/asset_files.h"

namespace assetgen::sound {

namespace {

constexpr int kRate = 44100;
constexpr int kKbps = 96;
constexpr double kBeat = 0.6;  // 100 beats a minute: 26460 samples, so every bar ends on a whole sample
constexpr int kBeatsPerBar = 4;
constexpr double kTail = 3.0;  // rings past the loop point, folded back onto the start

// Notes as name+octave:beats ("R" rests); bars are separated by '|' and must each hold four beats.
constexpr std::string_view kMelody =
    "E5:1 G5:1 E5:1 C5:1 | D5:1 B4:0.5 D5:0.5 G5:2 | C5:1 E5:1 A5:1 G5:1 | F5:1.5 E5:0.5 D5:1 C5:1 | "
    "E5:1 G5:1 C6:1 G5:1 | A5:1 G5:0.5 F5:0.5 E5:1 F5:1 | D5:1 E5:0.5 F5:0.5 G5:1 B4:1 | C5:3 R:1 | "
    "A4:1 C5:1 F5:1 A5:1 | G5:1.5 E5:0.5 C5:2 | D5:1 F5:1 A5:1 F5:1 | G5:1 D5:1 B4:2 | "
    "E5:1 G5:1 B5:1 G5:1 | A5:1 E5:0.5 C5:0.5 A4:2 | F5:1 A5:1 G5:1 F5:1 | E5:1 D5:1 B4:1 G4:1";
constexpr std::string_view kChords = "C G Am F C F G C F C Dm G Em Am F G";

// Which chord tone each eighth of a bar plucks: root, third, fifth, octave.
constexpr int kStrum[8] = {0, 1, 2, 1, 3, 2, 1, 2};

int noteNumber(std::string_view name) {
  static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note name");
  int note = kSteps[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') note += 1, ++i;
  if (name[i] == 'b') note -= 1, ++i;
  return 12 * (name[i] - '0' + 1) + note;
}

struct Chord {
  int tones[4];
};

// A triad from a name like "Am", its root placed between G3 and F#4 so the strum stays in one register.
Chord chord(std::string_view name) {
  const bool minor = name.size() > 1 && name.back() == 'm';
  int root = noteNumber(std::string(name.substr(0, minor ? name.size() - 1 : name.size())) + "4");
  if (root > 66) root -= 12;
  return {{root, root + (minor ? 3 : 4), root + 7, root + 12}};
}

void addMelody(Clip& clip) {
  std::istringstream tokens{std::string(kMelody)};
  std::string token;
  double beat = 0, barStart = 0;
  while (tokens >> token) {
    if (token == "|") {
      if (beat - barStart != kBeatsPerBar) throw std::runtime_error("a melody bar is not four beats");
      barStart = beat;
      continue;
    }
    const size_t colon = token.find(':');
    const double beats = std::stod(token.substr(colon + 1));
    const std::string name = token.substr(0, colon);
    if (name != "R") {
      const double hz = noteHz(noteNumber(name));
      addMallet(clip, beat * kBeat, hz, 0.34, 0.45);
      // A quiet flute doubles the mallet so held notes keep singing.
      addTone(clip, {.start = beat * kBeat,
                     .length = beats * kBeat * 0.85,
                     .hz = hz,
                     .wave = Wave::Warm,
                     .gain = 0.07,
                     .attack = 0.06,
                     .release = 0.15,
                     .vibratoHz = 5,
                     .vibratoDepth = 0.08});
    }
    beat += beats;
  }
  if (beat != 16 * kBeatsPerBar) throw std::runtime_error("the melody is not sixteen bars");
}

void addAccompaniment(Clip& clip, const std::vector<Chord>& chords) {
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const double barStart = static_cast<double>(bar * kBeatsPerBar) * kBeat;
    const Chord& c = chords[bar];
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double at = barStart + eighth * kBeat / 2;
      addPluck(clip, at, noteHz(c.tones[kStrum[eighth]]), eighth % 2 == 0 ? 0.2 : 0.15, 1.2,
               static_cast<uint32_t>(bar * 8 + eighth));
      addNoise(clip, {.start = at,
                      .length = 0.05,
                      .lowHz = 6500,
                      .gain = eighth % 2 == 0 ? 0.035 : 0.055,
                      .attack = 0.004,
                      .release = 0.045,
                      .seed = static_cast<uint32_t>(100 + bar * 8 + eighth)});
    }
    // Bass: root on the first beat, fifth on the third.
    for (const auto& [beat, tone] : {std::pair{0, 0}, std::pair{2, 2}}) {
      addTone(clip, {.start = barStart + beat * kBeat,
                     .length = 1.6 * kBeat,
                     .hz = noteHz(c.tones[tone] - 12),
                     .wave = Wave::Warm,
                     .gain = 0.3,
                     .attack = 0.01,
                     .decay = 0.6,
                     .release = 0.15});
    }
  }
}

void writeMusic(const std::filesystem::path& dir) {
  std::vector<Chord> chords;
  std::istringstream names{std::string(kChords)};
  for (std::string name; names >> name;) chords.push_back(chord(name));
  const double loop = static_cast<double>(chords.size() * kBeatsPerBar) * kBeat;
  Clip clip = silence(kRate, loop + kTail);
  addMelody(clip);
  addAccompaniment(clip, chords);
  // What still rings after the last bar is laid over the first bars, so the end flows into the start.
  const size_t length = clip.at(loop);
  for (size_t n = length; n < clip.samples.size(); ++n) clip.samples[n - length] += clip.samples[n];
  clip.samples.resize(length);
  level(clip, -20, -3);
  writeMp3(clip, kKbps, dir / asset::kBgm);
}

const Registration music{"background music", writeMusic, Output::Files};

}  // namespace

}  // namespace assetgen::sound
