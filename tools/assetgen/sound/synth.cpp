// Oscillators, envelopes and filters behind the generated effects and music.
#include "sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen::sound {

namespace {

// Renders sound events by adding samples into a caller's clip, stopping at its end, so events can
// overlap and come in any order. Tones run a phase through sampleWave, which sums table sines;
// bells and mallets share addPartials, which fades each partial on its own. Plucks feed a noise
// burst into a delay loop, and noise bursts pass through up to two filters. Only the constant sine
// table outlives a call.
constexpr double kTau = 2 * std::numbers::pi;
constexpr int kHarmonics = 10;
// With linear interpolation, 4096 steps keep the error near 3e-7, far below one 16-bit step.
constexpr int kTableSize = 4096;

// Amplitude of harmonic k (1-based) for each wave.
double harmonic(Wave wave, int k) {
  // A new wave needs a case with at least one non-zero harmonic, because sampleWave divides by
  // their sum.
  switch (wave) {
    case Wave::Sine:
      return k == 1 ? 1.0 : 0.0;
    case Wave::Warm:
      return k == 1 ? 1.0 : k == 2 ? 0.35 : k == 3 ? 0.12 : 0.0;
    case Wave::Triangle:
      return k % 2 == 1 ? 1.0 / (k * k) : 0.0;
    case Wave::Reed:
      return k % 2 == 1 ? 1.0 / k : 0.0;
    case Wave::Brass:
      return 1.0 / k;
  }
  return 0;
}

const std::array<float, kTableSize>& sineTable() {
  static const auto table = [] {
    std::array<float, kTableSize> t{};
    for (int i = 0; i < kTableSize; ++i) t[i] = static_cast<float>(std::sin(kTau * i / kTableSize));
    return t;
  }();
  return table;
}

// Phase counts cycles, not radians, and whole cycles are dropped: 1.25 becomes 0.25, table
// position 1024, the crest.
float sine(double phase) {
  const double position = (phase - std::floor(phase)) * kTableSize;
  const int i = static_cast<int>(position);
  const float frac = static_cast<float>(position - i);
  const auto& t = sineTable();
  return t[i] + (t[(i + 1) % kTableSize] - t[i]) * frac;
}

// Sum of the wave's harmonics that stay below Nyquist, normalised to a peak near 1.
float sampleWave(Wave wave, double phase, double hz, int rate) {
  double sum = 0, norm = 0;
  for (int k = 1; k <= kHarmonics; ++k) {
    const double a = harmonic(wave, k);
    if (a == 0) continue;
    // Counted before the Nyquist test, so the remaining harmonics keep their level when a rising
    // glide drops the top ones. At 2100 Hz and a rate of 44100 the limit is 19845 Hz: the ninth
    // harmonic stays, the tenth goes.
    norm += a;
    if (k * hz < rate * 0.45) sum += a * sine(phase * k);
  }
  return static_cast<float>(sum / norm);
}

// Two-pole state-variable filter (Chamberlin), stable for corners well under a sixth of the rate.
struct Svf {
  // The filter's memory: use one Svf per filter and keep it for the whole burst. A smaller damping
  // makes the corner ring more.
  double low = 0, band = 0;
  void step(double input, double f, double damping) {
    low += f * band;
    const double high = input - low - damping * band;
    band += f * high;
  }
};

// Caps the corner to keep the filter stable: at 44100 Hz the limit is about 6785 Hz, so a request
// for 7000 Hz gets that instead.
double svfCoefficient(double hz, int rate) {
  return 2 * std::sin(std::numbers::pi * std::min(hz, rate / 6.5) / rate);
}

// Deterministic white noise in -1..1 (xorshift).
struct Noise {
  // Must not start at zero, since xorshift would then stay there; hence the constants added to the
  // seeds.
  uint32_t state;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

void addPartials(Clip& clip, double start, double hz, double gain, double ring,
                 std::initializer_list<std::array<double, 3>> partials) {
  // Each partial: {ratio, amplitude, decay scale}; higher partials are given shorter decay scales.
  const size_t from = clip.at(start);
  // After five time constants the fundamental is down to exp(-5), under 1% of its level.
  const size_t length = clip.at(ring * 5);
  // The tail fade counts back from this clipped end, so a bell cut short by the buffer still ends
  // at zero.
  const size_t to = std::min(clip.samples.size(), from + length);
  const double attack = 0.002 * clip.rate;
  for (size_t n = from; n < to; ++n) {
    const double t = static_cast<double>(n - from) / clip.rate;
    double s = 0;
    for (const auto& [ratio, amplitude, decayScale] : partials) {
      if (hz * ratio >= clip.rate * 0.45) continue;
      s += amplitude * std::exp(-t / (ring * decayScale)) * sine(hz * ratio * t);
    }
    const double onset = std::min(1.0, (n - from) / attack);
    // The last fifth of the span fades to zero so the cut-off is never heard.
    const double tailFade = std::min(1.0, (to - n) / (0.2 * length));
    clip.samples[n] += static_cast<float>(gain * s * onset * tailFade);
  }
}

}  // namespace

double noteHz(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Needs a length and a frequency above zero, as it divides by both. Once the held time is over,
// the pitch stays at the glide target through the release.
void addTone(Clip& clip, const Tone& tone) {
  const size_t from = clip.at(tone.start);
  const size_t to = std::min(clip.samples.size(), clip.at(tone.start + tone.length + tone.release));
  const double target = tone.toHz > 0 ? tone.toHz : tone.hz;
  double phase = 0;
  for (size_t n = from; n < to; ++n) {
    const double t = static_cast<double>(n - from) / clip.rate;
    const double held = std::min(t, tone.length) / tone.length;
    // Glides are exponential in frequency, so they sound even from end to end.
    double hz = tone.hz * std::pow(target / tone.hz, held);
    if (tone.vibratoDepth > 0)
      hz *= std::pow(2.0, tone.vibratoDepth / 12 * std::sin(kTau * tone.vibratoHz * t));
    double envelope = tone.attack > 0 ? std::min(1.0, t / tone.attack) : 1.0;
    // Time stops at the held length, so the release starts from the level the decay has reached:
    // 0.06 s held with a decay of 0.04 s leaves about 22%.
    if (tone.decay > 0) envelope *= std::exp(-std::min(t, tone.length) / tone.decay);
    if (t > tone.length) envelope *= std::max(0.0, 1.0 - (t - tone.length) / tone.release);
    clip.samples[n] += static_cast<float>(tone.gain * envelope * sampleWave(tone.wave, phase, hz, clip.rate));
    // The phase is accumulated because the pitch moves; computing it as hz * t would bend the
    // pitch wrongly during glides and vibrato.
    phase += hz / clip.rate;
  }
}

void addBell(Clip& clip, double start, double hz, double gain, double ring) {
  addPartials(clip, start, hz, gain, ring,
              {{1.0, 1.0, 1.0}, {2.76, 0.35, 0.45}, {5.40, 0.15, 0.25}, {8.93, 0.06, 0.15}});
}

void addMallet(Clip& clip, double start, double hz, double gain, double ring) {
  addPartials(clip, start, hz, gain, ring,
              {{1.0, 1.0, 1.0}, {2.0, 0.12, 0.5}, {4.0, 0.25, 0.12}, {10.0, 0.04, 0.03}});
}

void addPluck(Clip& clip, double start, double hz, double gain, double ring, uint32_t seed) {
  const size_t from = clip.at(start);
  // The inner min stops the unsigned subtraction from wrapping when the start lies past the clip's
  // end; the length is then 0.
  const size_t length = std::min(clip.samples.size() - std::min(from, clip.samples.size()), clip.at(ring));
  if (length == 0) return;
  // The averaging loop adds half a sample of delay; reading at a fractional offset keeps the pitch true.
  const double period = static_cast<double>(clip.rate) / hz - 0.5;
  // The loop makes ring * hz passes in ring seconds, and together they lose 60 dB. For 1.2 s at
  // 220 Hz that is 264 passes at about 0.974 each.
  const double loss = std::pow(10.0, -3.0 / (ring * hz));
  // The string's own history, kept apart from the clip so that the feedback never picks up other
  // sounds already mixed there.
  std::vector<double> out(length);
  Noise noise{seed * 2654435761u + 1};
  double smooth = 0;
  const size_t excitation = static_cast<size_t>(std::ceil(period)) + 1;
  auto delayed = [&out](double position) {
    if (position < 0) return 0.0;
    const size_t i = static_cast<size_t>(position);
    const double frac = position - i;
    return out[i] + (out[std::min(i + 1, out.size() - 1)] - out[i]) * frac;
  };
  for (size_t n = 0; n < length; ++n) {
    double s = 0;
    if (n < excitation) {
      // Low-passed excitation: a soft thumb rather than a pick.
      smooth += 0.5 * (noise.next() - smooth);
      s = smooth;
    }
    const double back = static_cast<double>(n) - period;
    // Averaging two neighbouring samples dulls high harmonics a little on each pass, so the note
    // mellows as it fades.
    s += loss * 0.5 * (delayed(back) + delayed(back - 1));
    out[n] = s;
  }
  const size_t fade = length / 5;
  for (size_t n = 0; n < length; ++n) {
    const double tailFade = std::min(1.0, static_cast<double>(length - n) / fade);
    clip.samples[from + n] += static_cast<float>(gain * out[n] * tailFade);
  }
}

// Attack and release both lie inside the length, so the burst ends at start + length.
void addNoise(Clip& clip, const NoiseBurst& burst) {
  const size_t from = clip.at(burst.start);
  const size_t to = std::min(clip.samples.size(), clip.at(burst.start + burst.length));
  Noise noise{burst.seed * 2654435761u + 7};
  Noise flutter{burst.seed * 40503u + 11};
  Svf high, low;
  const double highF = burst.lowHz > 0 ? svfCoefficient(burst.lowHz, clip.rate) : 0;
  // The flutter moves between random levels 40 times a second, like a crayon's grip on paper grain.
  const size_t flutterStep = static_cast<size_t>(clip.rate / 40);
  float flutterFrom = 0.5f, flutterTo = 0.5f;
  for (size_t n = from; n < to; ++n) {
    const double t = static_cast<double>(n - from) / clip.rate;
    double s = noise.next();
    if (burst.lowHz > 0) {
      high.step(s, highF, 1.4);
      s = s - high.low;
    }
    if (burst.highHz > 0) {
      const double corner = burst.toHighHz > 0
                                ? burst.highHz * std::pow(burst.toHighHz / burst.highHz, t / burst.length)
                                : burst.highHz;
      low.step(s, svfCoefficient(corner, clip.rate), 1.2);
      s = low.low;
    }
    double envelope = burst.attack > 0 ? std::min(1.0, t / burst.attack) : 1.0;
    envelope *= std::clamp((burst.length - t) / burst.release, 0.0, 1.0);
    if (burst.grain > 0) {
      const size_t phase = (n - from) % flutterStep;
      // True on the first sample too, so the flutter leaves its middle level at once. Gliding
      // between levels avoids clicks.
      if (phase == 0) {
        flutterFrom = flutterTo;
        flutterTo = 0.5f + 0.5f * flutter.next();
      }
      const double level = flutterFrom + (flutterTo - flutterFrom) * static_cast<double>(phase) / flutterStep;
      // Grain 0.8 moves the level between 0.2 and 1.
      envelope *= 1.0 - burst.grain + burst.grain * level;
    }
    clip.samples[n] += static_cast<float>(burst.gain * envelope * s);
  }
}

}  // namespace assetgen::sound
