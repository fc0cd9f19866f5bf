// The short effects: clicks, the crayon stroke, pop-ups, sparkles, the train horn and the victory fanfare.
#include <functional>
#include <string>

#include "generator.h"
#include "sound/clip.h"
#include "sound/synth.h"
#include "toolkit/asset_files.h"

namespace assetgen::sound {

namespace {

// Mixes tones, bells and seeded noise into silent clips, then finishes each clip and writes it as
// an MP3. A row of kEffects ties a file name to a function that returns a fresh Clip and to two
// loudness figures, and writeEffects takes the rows in turn through the same finishing steps. The
// functions share no state, so one sound can be changed alone. Gains inside a function only set
// the balance between its layers, because level rescales the finished mix.
constexpr int kRate = 44100;
constexpr int kKbps = 96;

Clip click() {
  Clip clip = silence(kRate, 0.07);
  // A tone's release follows its held length, so this layer ends at 0.03 + 0.02 = 0.05 s, inside
  // the 0.07 s clip.
  addTone(clip, {.length = 0.03,
                 .hz = 1700,
                 .toHz = 900,
                 .gain = 0.6,
                 .attack = 0.001,
                 .decay = 0.012,
                 .release = 0.02});
  addTone(clip, {.length = 0.02,
                 .hz = 520,
                 .wave = Wave::Triangle,
                 .gain = 0.35,
                 .attack = 0.001,
                 .decay = 0.015,
                 .release = 0.02});
  // A noise burst's release lies within its length, unlike a tone's, so this hiss is over after 6
  // ms and colours only the onset.
  addNoise(clip, {.length = 0.006, .lowHz = 3000, .gain = 0.2, .attack = 0.0005, .release = 0.004});
  return clip;
}

Clip otherButton() {
  Clip clip = silence(kRate, 0.17);
  addTone(
      clip,
      {.length = 0.04, .hz = noteHz(81), .wave = Wave::Warm, .gain = 0.5, .decay = 0.05, .release = 0.03});
  // Starts at 0.07 s, just as the first note's release runs out (0.04 + 0.03), so the two never
  // overlap. It ends at 0.07 + 0.05 + 0.04 = 0.16 s, which the 0.17 s clip must cover.
  addTone(clip, {.start = 0.07,
                 .length = 0.05,
                 .hz = noteHz(88),
                 .wave = Wave::Warm,
                 .gain = 0.5,
                 .decay = 0.05,
                 .release = 0.04});
  return clip;
}

// A crayon on paper: band-passed noise with a coarse flutter; short enough to restart every 0.34 s.
Clip crayon() {
  // With the 0.03 s added by padEnd the stroke lasts 0.29 s, which leaves 0.05 s of room before a
  // restart at 0.34 s.
  Clip clip = silence(kRate, 0.26);
  addNoise(clip, {.length = 0.26,
                  .lowHz = 1500,
                  .highHz = 4200,
                  .gain = 0.8,
                  .attack = 0.03,
                  .release = 0.09,
                  .grain = 0.8,
                  .seed = 3});
  // A separate seed keeps this high layer from repeating the random sequence of the one above.
  addNoise(
      clip,
      {.length = 0.26, .lowHz = 5000, .gain = 0.15, .attack = 0.03, .release = 0.09, .grain = 1, .seed = 4});
  return clip;
}

// Everything moves upward: both tones glide up and the noise's low-pass corner opens from 1500 to
// 6000 Hz. The second tone joins while the first is still gliding and ends last, at 0.29 s.
Clip popupOpen() {
  Clip clip = silence(kRate, 0.32);
  addTone(clip, {.length = 0.16, .hz = 320, .toHz = 960, .gain = 0.55, .attack = 0.01, .release = 0.1});
  addTone(clip, {.start = 0.09,
                 .length = 0.1,
                 .hz = 640,
                 .toHz = 1280,
                 .wave = Wave::Triangle,
                 .gain = 0.3,
                 .attack = 0.01,
                 .release = 0.1});
  addNoise(clip, {.length = 0.2,
                  .lowHz = 800,
                  .highHz = 1500,
                  .toHighHz = 6000,
                  .gain = 0.12,
                  .attack = 0.08,
                  .release = 0.1,
                  .seed = 5});
  return clip;
}

// Mirrors popupOpen: the tone falls and the low-pass corner closes from 5000 to 1200 Hz.
Clip popupClose() {
  Clip clip = silence(kRate, 0.3);
  addTone(clip, {.length = 0.15, .hz = 900, .toHz = 300, .gain = 0.55, .attack = 0.005, .release = 0.1});
  addNoise(clip, {.length = 0.18,
                  .lowHz = 600,
                  .highHz = 5000,
                  .toHighHz = 1200,
                  .gain = 0.1,
                  .attack = 0.01,
                  .release = 0.1,
                  .seed = 6});
  return clip;
}

// A card or tool set down: a soft wooden tock.
Clip put() {
  Clip clip = silence(kRate, 0.18);
  addTone(clip, {.length = 0.06,
                 .hz = 240,
                 .toHz = 150,
                 .wave = Wave::Warm,
                 .gain = 0.7,
                 .attack = 0.001,
                 .decay = 0.04,
                 .release = 0.06});
  addTone(clip, {.length = 0.02,
                 .hz = 880,
                 .wave = Wave::Triangle,
                 .gain = 0.2,
                 .attack = 0.001,
                 .decay = 0.01,
                 .release = 0.02});
  addNoise(clip,
           {.length = 0.015, .highHz = 2500, .gain = 0.25, .attack = 0.001, .release = 0.01, .seed = 7});
  return clip;
}

// A whoosh that lands on a chime.
Clip toolEntry() {
  Clip clip = silence(kRate, 0.9);
  // Attack and release add up to the whole 0.32 s, so the level swells until 0.2 s and falls
  // straight away. The first bell, at 0.28 s, enters before the noise has gone.
  addNoise(clip, {.length = 0.32,
                  .lowHz = 400,
                  .highHz = 600,
                  .toHighHz = 4500,
                  .gain = 0.5,
                  .attack = 0.2,
                  .release = 0.12,
                  .seed = 8});
  addBell(clip, 0.28, noteHz(84), 0.4, 0.25);
  addBell(clip, 0.36, noteHz(91), 0.3, 0.25);
  return clip;
}

// Rising glockenspiel runs; each variant has its own notes and pace.
Clip sparkle(std::initializer_list<int> notes, double step) {
  // The last bell starts one step before the runs' end, so it has step + 0.7 s to ring. Four notes
  // at 0.07 s give a 0.98 s clip with the last bell at 0.21 s.
  Clip clip = silence(kRate, step * notes.size() + 0.7);
  double at = 0;
  for (int note : notes) {
    addBell(clip, at, noteHz(note), 0.35, 0.14);
    at += step;
  }
  // After the loop `at` is one step past the last bell, so the shimmer covers the whole run and
  // fades out 0.5 s before the clip ends.
  addNoise(clip, {.length = at + 0.2,
                  .lowHz = 7000,
                  .gain = 0.03,
                  .attack = 0.05,
                  .release = 0.2,
                  .grain = 1,
                  .seed = 9});
  return clip;
}

// A steam whistle, toot-tooot: three reedy pipes in a chord with a breath of steam.
Clip trainHorn() {
  Clip clip = silence(kRate, 1.6);
  constexpr double kBlasts[][2] = {{0.0, 0.3}, {0.45, 0.8}};
  for (const auto& [start, length] : kBlasts) {
    for (double note : {66.0, 70.0, 73.0}) {
      // Each pipe starts 0.4 semitones flat and slides up to pitch over the held time. The first
      // blast's release ends at 0.42 s, leaving a 0.03 s gap before the second.
      addTone(clip, {.start = start,
                     .length = length,
                     .hz = noteHz(note - 0.4),
                     .toHz = noteHz(note),
                     .wave = Wave::Reed,
                     .gain = 0.25,
                     .attack = 0.04,
                     .release = 0.12,
                     .vibratoHz = 5.5,
                     .vibratoDepth = 0.06});
    }
    addNoise(clip, {.start = start,
                    .length = length + 0.1,
                    .lowHz = 900,
                    .highHz = 3500,
                    .gain = 0.12,
                    .attack = 0.03,
                    .release = 0.15,
                    .grain = 0.5,
                    .seed = 10});
  }
  return clip;
}

// A short brass-like fanfare on C major, ending on a held chord with a sparkle on top.
Clip victory() {
  Clip clip = silence(kRate, 1.9);
  struct Note {
    double start, length;
    int note;
  };
  constexpr Note kMelody[] = {{0.0, 0.1, 67},   {0.13, 0.1, 72}, {0.26, 0.1, 76},
                              {0.39, 0.22, 79}, {0.64, 0.1, 76}, {0.77, 0.75, 79}};
  for (const Note& n : kMelody) {
    // Releases run into the next note: the first ends at 0.18 s, after the second has begun at
    // 0.13 s. Only the final 0.75 s note passes the 0.5 s test and gets vibrato.
    addTone(clip, {.start = n.start,
                   .length = n.length,
                   .hz = noteHz(n.note),
                   .wave = Wave::Brass,
                   .gain = 0.4,
                   .attack = 0.015,
                   .release = 0.08,
                   .vibratoHz = 6,
                   .vibratoDepth = n.length > 0.5 ? 0.1 : 0});
  }
  // Start and length match the last melody note, so the two must be changed together. The longer
  // release carries the chord to 1.82 s, within the 1.9 s clip.
  for (int note : {60, 64, 67}) {
    addTone(clip, {.start = 0.77,
                   .length = 0.75,
                   .hz = noteHz(note),
                   .wave = Wave::Warm,
                   .gain = 0.18,
                   .attack = 0.03,
                   .release = 0.3});
  }
  for (int i = 0; i < 4; ++i) addBell(clip, 0.8 + 0.07 * i, noteHz(84 + 3 * i + (i > 1 ? 1 : 0)), 0.12, 0.15);
  return clip;
}

// Both levels are in dBFS; peakDb wins, so a spiky sound may end up quieter than rmsDb asks.
struct Effect {
  const char* file;
  // Holds plain functions as well as the lambdas that bind sparkle's notes and step.
  std::function<Clip()> make;
  double rmsDb;
  double peakDb;
};

const Effect kEffects[] = {
    {asset::kBtnClick, click, -18, -6},
    {asset::kOtherButton, otherButton, -18, -6},
    {asset::kDraw, crayon, -24, -9},
    {asset::kWindowPopUpOpen, popupOpen, -18, -5},
    {asset::kWindowPopUpClose, popupClose, -18, -5},
    {asset::kPutSound, put, -18, -5},
    {asset::kToolEntry, toolEntry, -18, -4},
    {asset::kSparkle2,
     [] {
       return sparkle({84, 88, 91, 96}, 0.07);
     },
     -20, -4},
    {asset::kSparkle3,
     [] {
       return sparkle({86, 89, 93, 98, 101}, 0.05);
     },
     -20, -4},
    {asset::kSparkle4,
     [] {
       return sparkle({91, 88, 96, 93, 100}, 0.06);
     },
     -20, -4},
    {asset::kSparkle5,
     [] {
       return sparkle({79, 84, 88, 91, 96, 100}, 0.045);
     },
     -20, -4},
    {asset::kTrainHorn, trainHorn, -16, -3},
    {asset::kVictory, victory, -16, -2},
};

void writeEffects(const std::filesystem::path& dir) {
  for (const Effect& effect : kEffects) {
    Clip clip = effect.make();
    // Must come before padEnd: the 10 ms fade-out would otherwise fall wholly within the 30 ms of
    // added silence and leave the sound's own end unfaded.
    fadeEdges(clip, 0.0005, 0.01);
    padEnd(clip, 0.03);
    // Comes last before writing, so no later step shifts the peak away from its limit.
    level(clip, effect.rmsDb, effect.peakDb);
    writeMp3(clip, kKbps, dir / effect.file);
  }
}

const Registration effects{"sound effects", writeEffects, Output::Files};

}  // namespace

}  // namespace assetgen::sound
