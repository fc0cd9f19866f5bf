// Small building blocks for synthesised effects and music: tones with envelopes, bells, plucked strings,
// filtered noise.
//
// Everything adds into a Clip at a start time, so a sound is written as a list of events:
//
//   Clip clip = silence(44100, 0.3);
//   addTone(clip, {.start = 0, .length = 0.2, .hz = 440, .toHz = 880, .attack = 0.01, .release = 0.08});
//   addNoise(clip, {.start = 0, .length = 0.1, .lowHz = 2000, .highHz = 6000, .gain = 0.2});
//
// Noise is seeded, so every run of the generator writes the same files.
#pragma once

#include <cstdint>

#include "sound/clip.h"

namespace assetgen::sound {

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midiNote);

// Timbres as harmonic recipes, all band-limited: soft ones for children's ears.
enum class Wave {
  Sine,      // pure
  Warm,      // fundamental with a little second and third harmonic: bass, flute-like leads
  Triangle,  // odd harmonics falling fast: mellow
  Reed,      // odd harmonics falling slowly: whistles and horns
  Brass,     // every harmonic, falling slowly: fanfares
};

struct Tone {
  double start = 0;
  double length = 0.1;  // held time; the release follows it
  double hz = 440;
  double toHz = 0;  // glide target over the held time; 0 keeps the pitch
  Wave wave = Wave::Sine;
  double gain = 0.5;
  double attack = 0.005;
  double decay = 0;  // time constant of an exponential fall while held; 0 holds the level
  double release = 0.05;
  double vibratoHz = 0;
  double vibratoDepth = 0;  // in semitones
};
void addTone(Clip& clip, const Tone& tone);

// A struck metal bar: inharmonic partials that die away, highest first (glockenspiel, sparkles, chimes).
void addBell(Clip& clip, double start, double hz, double gain, double ring);

// A soft mallet on wood: fundamental with a quick fourth-harmonic knock (melody of the background music).
void addMallet(Clip& clip, double start, double hz, double gain, double ring);

// A plucked string (Karplus-Strong): a ukulele-like strum voice; `ring` is roughly the time to fall by 60 dB.
void addPluck(Clip& clip, double start, double hz, double gain, double ring, uint32_t seed);

struct NoiseBurst {
  double start = 0;
  double length = 0.1;
  double lowHz = 0;     // high-pass corner, 0 for none
  double highHz = 0;    // low-pass corner, 0 for none
  double toHighHz = 0;  // sweep of the low-pass corner over the length; 0 keeps it
  double gain = 0.3;
  double attack = 0.005;
  double release = 0.05;  // linear fall at the end of the length
  double grain = 0;       // 0..1: depth of a slow random flutter of the level (crayon grain, steam)
  uint32_t seed = 1;
};
void addNoise(Clip& clip, const NoiseBurst& burst);

}  // namespace assetgen::sound
