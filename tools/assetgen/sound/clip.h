// Mono sample buffers and the finishing steps every generated sound shares: trimming, levelling, MP3 output.
//
// A generator builds a Clip (float samples in -1..1 at one rate), tidies it with trimSilence/fadeEdges, sets
// its loudness with level, and writes it with writeMp3. MP3s carry a LAME info tag, so decoders that honour
// it (mpg123 behind SDL2_mixer) drop the encoder delay and padding and play exactly the samples given.
#pragma once

#include <filesystem>
#include <vector>

namespace assetgen::sound {

struct Clip {
  int rate = 44100;
  std::vector<float> samples;

  double seconds() const { return static_cast<double>(samples.size()) / rate; }
  size_t at(double time) const { return static_cast<size_t>(time * rate + 0.5); }
};

// A silent clip, for effects and music to be mixed into.
Clip silence(int rate, double seconds);

// Cuts leading and trailing sound quieter than `floorDb` below the peak, then keeps `lead` and `tail` seconds
// of what was cut so that soft onsets and endings survive.
void trimSilence(Clip& clip, double floorDb, double lead, double tail);

// Short linear fades at both ends, so a cut never starts or stops on a click.
void fadeEdges(Clip& clip, double fadeIn, double fadeOut);

// Appends silence: players that resample on load (SDL2_mixer's chunks) lose a few milliseconds at the end, so
// the last sound must not sit right on the edge.
void padEnd(Clip& clip, double seconds);

// The clip at another sample rate (windowed-sinc interpolation), e.g. the synthesiser's 22050 Hz raised to
// the 44100 Hz of every other sound, so that no clip needs converting when the mixer runs at that rate.
Clip resampled(const Clip& clip, int rate);

// Scales the clip to an RMS level, held back so that the peak stays at or below `peakDb` (both in dBFS).
void level(Clip& clip, double rmsDb, double peakDb);

// The level of what the clip holds, in dBFS: the RMS of its 20 ms frames that are no more than 30 dB below
// the loudest, so that pauses and padding do not lower it.
double soundingLevelDb(const Clip& clip);

// The largest sample, in dBFS.
double peakDb(const Clip& clip);

// Scales every sample by `db`.
void amplify(Clip& clip, double db);

// Holds every sample at or below `ceilingDb` (dBFS) by lowering the gain around each louder one: down over
// `attack` seconds before it, back up over `release` after. Tames the lone spike of a plosive or an onset
// without a click, and leaves the rest of the clip untouched.
void limitPeaks(Clip& clip, double ceilingDb, double attack, double release);

// Constant-bitrate mono MP3 at the clip's own rate.
void writeMp3(const Clip& clip, int kbps, const std::filesystem::path& file);

}  // namespace assetgen::sound
