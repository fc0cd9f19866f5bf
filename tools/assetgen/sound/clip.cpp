// Finishing and MP3 encoding of generated sounds.
#include "sound/clip.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace assetgen::sound {

namespace {

// Decibels to an amplitude factor: -20 gives 0.1 and -6 about 0.5. Powers need a divisor of 10
// instead, as in soundingLevelDb.
double fromDb(double db) {
  return std::pow(10.0, db / 20.0);
}

double peakOf(const Clip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// Mono at a constant bit rate, with equal input and output rates so that LAME does not resample.
// The settings must all be made before lame_init_params, which checks and applies them. The handle
// closes itself, also when a call here throws.
Encoder makeEncoder(int rate, int kbps) {
  Encoder lame(lame_init(), &lame_close);
  if (!lame) throw std::runtime_error("lame_init failed");
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_in_samplerate(lame.get(), rate);
  lame_set_out_samplerate(lame.get(), rate);
  lame_set_VBR(lame.get(), vbr_off);
  lame_set_brate(lame.get(), kbps);
  lame_set_quality(lame.get(), 3);
  // The info tag records delay and padding; without it a looped track would gain a gap at every turn.
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params rejected the settings");
  return lame;
}

}  // namespace

Clip silence(int rate, double seconds) {
  Clip clip{rate, {}};
  clip.samples.assign(clip.at(seconds), 0.0f);
  return clip;
}

// floorDb is a distance below the clip's own peak, given as a positive number: 40 puts the floor
// at 1 percent of the peak. The lead and tail are kept from the existing samples, never added, so
// they come out shorter where the clip has too few.
void trimSilence(Clip& clip, double floorDb, double lead, double tail) {
  const double floor = peakOf(clip) * fromDb(-floorDb);
  auto loud = [floor](float s) { return std::fabs(s) > floor; };
  const auto first = std::find_if(clip.samples.begin(), clip.samples.end(), loud);
  // An all-zero or empty clip ends here, since no sample is above a floor of 0.
  if (first == clip.samples.end()) throw std::runtime_error("trimming a silent clip");
  // base() of the reverse iterator points one past the last loud sample, which makes it an
  // exclusive end.
  const auto last = std::find_if(clip.samples.rbegin(), clip.samples.rend(), loud).base();
  // Clamped to the clip's start: a first loud sample at 100 with a lead of 441 samples gives 0.
  const size_t begin =
      static_cast<size_t>(std::max<ptrdiff_t>(0, first - clip.samples.begin() - clip.at(lead)));
  const size_t end =
      std::min(clip.samples.size(), static_cast<size_t>(last - clip.samples.begin()) + clip.at(tail));
  clip.samples = std::vector<float>(clip.samples.begin() + begin, clip.samples.begin() + end);
}

// Linear ramps that bring the very first and last samples to 0; a fade of four samples has the
// gains 0, 0.25, 0.5 and 0.75. In a clip shorter than both fades together the ramps overlap and
// multiply.
void fadeEdges(Clip& clip, double fadeIn, double fadeOut) {
  const size_t size = clip.samples.size();
  const size_t in = std::min(size, clip.at(fadeIn));
  const size_t out = std::min(size, clip.at(fadeOut));
  for (size_t i = 0; i < in; ++i) clip.samples[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) clip.samples[size - 1 - i] *= static_cast<float>(i) / out;
}

void padEnd(Clip& clip, double seconds) {
  clip.samples.resize(clip.samples.size() + clip.at(seconds), 0.0f);
}

// Windowed-sinc interpolation: each output sample is a weighted sum of the 32 input samples around
// its position. The weights are worked out beforehand for 512 fractional positions, so the main
// loop just looks them up.
Clip resampled(const Clip& clip, int rate) {
  constexpr int kTaps = 16;     // per side, in input samples
  constexpr int kPhases = 512;  // kernel positions between two input samples; finer is inaudible
  const double step = static_cast<double>(clip.rate) / rate;
  // Going from 44100 to 22050 gives a step of 2 and a cutoff of 0.5, which removes what the lower
  // rate cannot hold. Going up leaves it at 1.
  const double cutoff = std::min(1.0, 1.0 / step);  // below both Nyquist frequencies
  // kernel[p][j]: weight of input sample base - kTaps + 1 + j for an output p / kPhases past base.
  std::vector<std::array<float, 2 * kTaps>> kernel(kPhases);
  for (int p = 0; p < kPhases; ++p) {
    for (int j = 0; j < 2 * kTaps; ++j) {
      const double distance = (j - kTaps + 1) - static_cast<double>(p) / kPhases;
      const double x = distance * cutoff;
      const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      // The window falls to 0 at a distance of 17, just beyond the farthest sample used, so the
      // kernel tapers off without a step.
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * distance / (kTaps + 1));
      // The factor `cutoff` makes up for the wider sinc, keeping the loudness about the same.
      kernel[p][j] = static_cast<float>(cutoff * sinc * window);
    }
  }
  Clip out{rate, {}};
  out.samples.resize(static_cast<size_t>(clip.samples.size() / step));
  const auto size = static_cast<ptrdiff_t>(clip.samples.size());
  for (size_t n = 0; n < out.samples.size(); ++n) {
    const double centre = n * step;
    const auto base = static_cast<ptrdiff_t>(std::floor(centre));
    // The fraction picks the row: 0.25 past base gives row 128.
    const auto& weights = kernel[static_cast<int>((centre - base) * kPhases) % kPhases];
    float sum = 0;
    for (int j = 0; j < 2 * kTaps; ++j) {
      const ptrdiff_t i = base - kTaps + 1 + j;
      // Positions beyond either end count as silence.
      if (i >= 0 && i < size) sum += clip.samples[i] * weights[j];
    }
    out.samples[n] = sum;
  }
  return out;
}

// Applies one gain to the whole clip, the smaller of what the RMS target asks and what the peak
// target allows. With an RMS of 0.1, a peak of 0.8 and targets of -14 and -1 dB these are about
// 2.0 and 1.11, so 1.11 wins and the clip stays quieter than the RMS target.
void level(Clip& clip, double rmsDb, double peakDb) {
  double sum = 0;
  for (float s : clip.samples) sum += static_cast<double>(s) * s;
  const double rms = std::sqrt(sum / std::max<size_t>(1, clip.samples.size()));
  const double peak = peakOf(clip);
  // Must come before the divisions below. It catches empty clips too, whose peak is 0.
  if (peak <= 0) throw std::runtime_error("levelling a silent clip");
  const double gain = std::min(fromDb(rmsDb) / rms, fromDb(peakDb) / peak);
  for (float& s : clip.samples) s = static_cast<float>(s * gain);
}

// Mean power of the 20 ms frames that sound, so pauses do not pull the figure down. Samples left
// over after the last whole frame are not measured, and a clip shorter than one frame is reported
// as silent.
double soundingLevelDb(const Clip& clip) {
  const size_t frame = clip.at(0.02);
  std::vector<double> power;
  for (size_t start = 0; start + frame <= clip.samples.size(); start += frame) {
    double sum = 0;
    for (size_t i = start; i < start + frame; ++i)
      sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    power.push_back(sum / frame);
  }
  const double loudest = power.empty() ? 0 : *std::max_element(power.begin(), power.end());
  if (loudest <= 0) throw std::runtime_error("measuring a silent clip");
  // These are powers, so -30 dB is a factor of 0.001. With frame powers of 0.01, 0.01 and 0.000001
  // the third is skipped and the result is -20 dB instead of about -21.8.
  const double gate = loudest * std::pow(10.0, -30 / 10.0);
  double sum = 0;
  int counted = 0;
  for (double p : power) {
    if (p < gate) continue;
    sum += p;
    ++counted;
  }
  // The loudest frame passes its own gate, so counted is at least 1.
  return 10 * std::log10(sum / counted);
}

// Relative to an amplitude of 1.0. Silence gives minus infinity here instead of an exception.
double peakDb(const Clip& clip) {
  return 20 * std::log10(peakOf(clip));
}

void amplify(Clip& clip, double db) {
  const auto gain = static_cast<float>(fromDb(db));
  for (float& s : clip.samples) s *= gain;
}

// Works in two passes: the gain curve is built from the untouched samples, then applied once at
// the end. Changing samples during the search would make later peaks depend on earlier ones.
void limitPeaks(Clip& clip, double ceilingDb, double attack, double release) {
  const double ceiling = fromDb(ceilingDb);
  const auto size = static_cast<ptrdiff_t>(clip.samples.size());
  const auto before = static_cast<ptrdiff_t>(clip.at(attack)),
             after = static_cast<ptrdiff_t>(clip.at(release));
  std::vector<double> gain(clip.samples.size(), 1.0);
  for (ptrdiff_t peak = 0; peak < size; ++peak) {
    const double magnitude = std::fabs(clip.samples[peak]);
    if (magnitude <= ceiling) continue;
    // A straight ramp from the gain this sample needs back to 1 at either end of its window.
    const double needed = ceiling / magnitude;
    for (ptrdiff_t i = std::max<ptrdiff_t>(0, peak - before); i < std::min(size, peak + after + 1); ++i) {
      const double distance =
          i < peak ? static_cast<double>(peak - i) / before : static_cast<double>(i - peak) / after;
      // Where windows overlap the lowest gain holds, so one peak's ramp cannot undo another's.
      // With a ceiling of 0.5 and a sample of 1.0 the gain needed is 0.5, and halfway through the
      // attack it is 0.75.
      gain[i] = std::min(gain[i], needed + (1 - needed) * distance);
    }
  }
  for (ptrdiff_t i = 0; i < size; ++i) clip.samples[i] = static_cast<float>(clip.samples[i] * gain[i]);
}

void writeMp3(const Clip& clip, int kbps, const std::filesystem::path& file) {
  Encoder lame = makeEncoder(clip.rate, kbps);
  const int count = static_cast<int>(clip.samples.size());
  // Worst case from lame.h: 1.25 x samples + 7200 bytes.
  std::vector<unsigned char> mp3(count + count / 4 + 7200 + 8192);
  // The encoder is set to one channel, so the same samples are passed for left and right.
  const int body = lame_encode_buffer_ieee_float(lame.get(), clip.samples.data(), clip.samples.data(), count,
                                                 mp3.data(), static_cast<int>(mp3.size()));
  if (body < 0) throw std::runtime_error("lame_encode_buffer failed for " + file.string());
  // The flush writes the frames LAME still holds back, directly behind the body; the resize then
  // cuts the buffer to the bytes really written.
  const int tail = lame_encode_flush(lame.get(), mp3.data() + body, static_cast<int>(mp3.size()) - body);
  if (tail < 0) throw std::runtime_error("lame_encode_flush failed for " + file.string());
  mp3.resize(body + tail);
  // LAME leaves room for the tag in the first frame; it can only be filled in once the stream is complete.
  const size_t tagSize = lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
  // 0 means there is no tag, and a size above the buffer's means that LAME did not write it.
  // Otherwise the tag has replaced the placeholder frame at the buffer's start, and the length is
  // unchanged.
  if (tagSize == 0 || tagSize > mp3.size()) throw std::runtime_error("no LAME tag for " + file.string());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
  // Also catches a file that could not be opened, because writing to it fails.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen::sound
