// The spoken clips as the game decodes them: each holds its words at a sane length, none clips, the clips of
// one kind are equally loud, and every letter name ends before the tracing finish moves on to "for". The
// words of things are every word a touched picture, a matched pair or a spelled word says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/sound_decoder.h"
#include "phonics/phonics_words.h"
#include "spelling/spelling_lists.h"
#include "toolkit/file_names.h"
#include "toolkit/spoken_words.h"
#include "tracing/letter_tracing.h"

namespace {

namespace fs = std::filesystem;

// One clip with what the voice says in it. The syllable count sets the length the clip may have,
// while the text only names the clip in failure messages.
struct Spoken {
  std::string file;
  std::string text;
  int syllables;
};

// Clips that must match each other in loudness. The kinds are never compared with one another, so
// a clip's place in a kind decides what it is measured against.
struct Kind {
  const char* name;
  std::vector<Spoken> clips;
};

// The place in the list gives the file number, counted from 1: with "sound_2_%d.mp3" the first
// entry, "Apple", becomes sound_2_1.mp3. Inserting or moving an entry therefore shifts the texts
// and syllable counts of those after it.
std::vector<Spoken> numberedClips(const char* format, const std::vector<std::pair<const char*, int>>& texts) {
  std::vector<Spoken> clips;
  for (size_t i = 0; i < texts.size(); ++i)
    clips.push_back({fileName(format, static_cast<int>(i) + 1), texts[i].first, texts[i].second});
  return clips;
}

// The syllables of each thing's word as the voice says it ("UFO" letter by letter).
const std::map<std::string, int>& thingSyllables() {
  // Built once and returned by reference, so iterators from separate calls belong to the same map.
  // thingClips() relies on this when it compares a search result with a later call's end().
  static const std::map<std::string, int> syllables{
      {"Apple", 2},     {"Ant", 1},         {"Airplane", 2},   {"Avocado", 4},   {"Anchor", 2},
      {"Ball", 1},      {"Balloon", 2},     {"Banana", 3},     {"Bee", 1},       {"Bus", 1},
      {"Cat", 1},       {"Cake", 1},        {"Car", 1},        {"Carrot", 2},    {"Cow", 1},
      {"Dog", 1},       {"Duck", 1},        {"Drum", 1},       {"Door", 1},      {"Dolphin", 2},
      {"Elephant", 3},  {"Egg", 1},         {"Eagle", 2},      {"Ear", 1},       {"Eye", 1},
      {"Fish", 1},      {"Frog", 1},        {"Fox", 1},        {"Flower", 2},    {"Fries", 1},
      {"Grapes", 1},    {"Giraffe", 2},     {"Goat", 1},       {"Guitar", 2},    {"Gift", 1},
      {"Hen", 1},       {"Horse", 1},       {"House", 1},      {"Hat", 1},       {"Heart", 1},
      {"Ice cream", 2}, {"Igloo", 2},       {"Iguana", 3},     {"Island", 2},    {"Ice", 1},
      {"Jug", 1},       {"Jar", 1},         {"Juice", 1},      {"Jellyfish", 3}, {"Jeans", 1},
      {"Kite", 1},      {"Key", 1},         {"Kangaroo", 3},   {"Koala", 3},     {"Kiwi", 2},
      {"Lion", 2},      {"Lemon", 2},       {"Leaf", 1},       {"Ladybug", 3},   {"Lollipop", 3},
      {"Monkey", 2},    {"Moon", 1},        {"Mouse", 1},      {"Mango", 2},     {"Mushroom", 2},
      {"Nest", 1},      {"Nose", 1},        {"Nut", 1},        {"Noodles", 2},   {"Needle", 2},
      {"Orange", 2},    {"Owl", 1},         {"Octopus", 3},    {"Onion", 2},     {"Otter", 2},
      {"Peacock", 2},   {"Pig", 1},         {"Penguin", 2},    {"Pizza", 2},     {"Pencil", 2},
      {"Queen", 1},     {"Quail", 1},       {"Quilt", 1},      {"Question", 2},  {"Quill", 1},
      {"Rabbit", 2},    {"Rainbow", 2},     {"Robot", 2},      {"Rocket", 2},    {"Rose", 1},
      {"Ship", 1},      {"Sun", 1},         {"Star", 1},       {"Snake", 1},     {"Snail", 1},
      {"Tiger", 2},     {"Tree", 1},        {"Train", 1},      {"Turtle", 2},    {"Tomato", 3},
      {"Umbrella", 3},  {"Unicorn", 3},     {"UFO", 3},        {"Uniform", 3},   {"Utensils", 3},
      {"Van", 1},       {"Violin", 3},      {"Volcano", 3},    {"Vase", 1},      {"Vest", 1},
      {"Watch", 1},     {"Whale", 1},       {"Watermelon", 4}, {"Worm", 1},      {"Wolf", 1},
      {"Xylophone", 3}, {"X-ray", 2},       {"Box", 1},        {"Six", 1},       {"Yak", 1},
      {"Yo-yo", 2},     {"Yarn", 1},        {"Yacht", 1},      {"Yam", 1},       {"Zebra", 2},
      {"Zero", 2},      {"Zucchini", 3},    {"Zipper", 2},     {"Zigzag", 2},    {"Bear", 1},
      {"Jaguar", 3},    {"Vampire", 2},     {"Corn", 1},       {"Radish", 2},    {"Eggplant", 2},
      {"Potato", 3},    {"Cauliflower", 4}, {"Cucumber", 3},   {"Cabbage", 2},   {"Beetroot", 2},
      {"Garlic", 2},    {"Pumpkin", 2},     {"Pepper", 2},     {"Broccoli", 3},  {"Peas", 1},
      {"Chilli", 2},    {"Strawberry", 3},  {"Cherry", 2},     {"Pear", 1},      {"Guava", 2},
      {"Apricot", 3}};
  return syllables;
}

// Every word a phonics picture or a category picture says, each once, as the generator speaks them.
std::vector<Spoken> thingClips() {
  // Clips keep the order in which their words are first met, phonics boards before categories,
  // while the set only remembers which files have been taken.
  std::vector<Spoken> clips;
  std::set<std::string> files;
  const auto add = [&](std::string_view word) {
    const std::string file = spokenWordFile(word);
    // Repeats are recognised by file, not by word, so two words that share a clip have it measured
    // once.
    if (!files.insert(file).second) return;
    // Searches by file name instead of looking the word up as a key, so a word spelled differently
    // from its entry still finds its count as long as both lead to the same file.
    const auto counted = std::ranges::find_if(
        thingSyllables(), [&](const auto& entry) { return spokenWordFile(entry.first) == file; });
    // A word without a count fails the test but does not stop it: its clip is left out and the
    // others are still measured. A new word in the phonics or category tables thus needs an entry
    // in thingSyllables().
    EXPECT_NE(counted, thingSyllables().end()) << "no syllable count for \"" << word << "\"";
    if (counted != thingSyllables().end()) clips.push_back({file, counted->first, counted->second});
  };
  for (const auto& board : phonics::kPhonicsWords)
    for (const std::string_view word : board) add(word);
  for (const spelling::Category& category : spelling::kCategories)
    for (const std::string_view word : category.words) add(word);
  return clips;
}

std::vector<Kind> spokenKinds() {
  // Held in a variable because one more clip, which has no number, joins this kind below.
  std::vector<Spoken> words = numberedClips(
      "sound_2_%d.mp3",
      {{"Apple", 2},  {"Ball", 1},  {"Cat", 1},       {"Dog", 1},     {"Elephant", 3}, {"Fish", 1},
       {"Grapes", 1}, {"Hen", 1},   {"Ice cream", 2}, {"Jug", 1},     {"Kite", 1},     {"Lion", 2},
       {"Monkey", 2}, {"Nest", 1},  {"Orange", 2},    {"Peacock", 2}, {"Queen", 1},    {"Rabbit", 2},
       {"Ship", 1},   {"Tiger", 2}, {"Umbrella", 3},  {"Van", 1},     {"Watch", 1},    {"Xylophone", 3},
       {"Yak", 1},    {"Zebra", 2}});
  // Placed among the words so that its loudness is held to theirs.
  words.push_back({"for.mp3", "for", 1});
  // Syllables as the voice says them: "W" is "double-u".
  return {
      {"letters",
       numberedClips("sound_1_%d.mp3", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}, {"G", 1},
                                        {"H", 1}, {"I", 1}, {"J", 1}, {"K", 1}, {"L", 1}, {"M", 1}, {"N", 1},
                                        {"O", 1}, {"P", 1}, {"Q", 1}, {"R", 1}, {"S", 1}, {"T", 1}, {"U", 1},
                                        {"V", 1}, {"W", 3}, {"X", 1}, {"Y", 1}, {"Z", 1}})},
      {"words", words},
      {"numbers",
       numberedClips("n_%d.mp3",
                     {{"One", 1},     {"Two", 1},       {"Three", 1},    {"Four", 1},     {"Five", 1},
                      {"Six", 1},     {"Seven", 2},     {"Eight", 1},    {"Nine", 1},     {"Ten", 1},
                      {"Eleven", 3},  {"Twelve", 1},    {"Thirteen", 2}, {"Fourteen", 2}, {"Fifteen", 2},
                      {"Sixteen", 2}, {"Seventeen", 3}, {"Eighteen", 2}, {"Nineteen", 2}, {"Twenty", 2}})},
      {"praise",
       {{"very good.mp3", "Very good!", 3},
        {"Well_Done.mp3", "Well done!", 2},
        {"GOOD_JOB.mp3", "Good job!", 2},
        {"Excellent.mp3", "Excellent!", 3},
        {"SPLENDED .mp3", "Splendid!", 2},
        {"PERFECT .mp3", "Perfect!", 2},
        {"LOVELY .mp3", "Lovely!", 2},
        {"IMPRESSIVE .mp3", "Impressive!", 3},
        // The tracing coach speaks among the praise, as loud as it.
        {"coach_start_at_the_dot.mp3", "Start at the dot.", 4},
        {"coach_this_way.mp3", "This way.", 2},
        {"coach_follow_the_line.mp3", "Follow the line.", 4},
        {"writing_great.mp3", "Great writing!", 3},
        {"writing_again.mp3", "Nice try, let's trace it again.", 7}}},
      {"words of things", thingClips()},
  };
}

// A default one, with rate 0 and no samples, stands for a clip that did not decode.
struct Decoded {
  int rate = 0;
  std::vector<float> samples;  // mono, -1..1

  // With one channel, samples over rate is the length: 22050 samples at 44100 Hz last 0.5 s. For a
  // clip that did not decode this is 0 / 0, a NaN, and every less-than check on it fails.
  double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Decodes through SDL2_mixer, opened as the game's audio backend opens it, so the clip is what a child hears.
class SpokenClips : public ::testing::Test {
 protected:
  // The decoder is opened once and shared by all tests of the suite, which reach it through
  // decode().
  static void SetUpTestSuite() {
    decoder_ = std::make_unique<engine::SoundDecoder>();
    ASSERT_TRUE(decoder_->isOpen());
  }
  // Releases the decoder when the suite ends instead of leaving it to the destruction of statics
  // at program exit.
  static void TearDownTestSuite() { decoder_.reset(); }

  // A clip that cannot be decoded is recorded as a failure and comes back empty, so the caller can
  // go on to the next one. Callers that measure samples have to check for that.
  static Decoded decode(const std::string& file) {
    std::optional<engine::DecodedSound> sound =
        decoder_->decode((fs::path(PLUMVALE_RESOURCES) / file).string());
    if (!sound) {
      // FAIL() returns without a value and so cannot be used in a function that returns one;
      // ADD_FAILURE() records the failure and lets the return follow.
      ADD_FAILURE() << file << " does not decode";
      return {};
    }
    return {sound->rate, std::move(sound->samples)};
  }

 private:
  static inline std::unique_ptr<engine::SoundDecoder> decoder_;
};

// The largest distance from zero on either side, where 1 is full scale. With no samples it is 0,
// whose logarithm is minus infinity.
double peakOf(const Decoded& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// The mean power of the 10 ms frames above -45 dBFS, in dBFS: the speech, without the pauses around it.
double speechLevelDb(const Decoded& clip) {
  // At 44100 Hz a frame is 441 samples. The rate must be at least 100: with a frame of 0 the loop
  // below would never advance. A clip that did not decode has rate 0, so it must not be passed in.
  const size_t frame = clip.rate / 100;
  double sum = 0;
  int frames = 0;
  // Only whole frames count. Of 1000 samples at 441 a frame, two frames are measured and the last
  // 118 samples are ignored.
  for (size_t start = 0; start + frame <= clip.samples.size(); start += frame) {
    double power = 0;
    for (size_t i = start; i < start + frame; ++i)
      power += static_cast<double>(clip.samples[i]) * clip.samples[i];
    power /= frame;
    // Power is a squared amplitude, hence the division by 10 and not 20: -45 dB is a mean power of
    // about 0.0000316, or an RMS amplitude near 0.0056.
    if (power < std::pow(10.0, -45 / 10.0)) continue;
    sum += power;
    ++frames;
  }
  // The powers are averaged before the logarithm, so loud frames weigh most: frames of 0.1 and
  // 0.001 average 0.0505, about -13 dBFS, where averaging their decibels would give -20. Without
  // any frame above the threshold, -120 stands in for a division by zero.
  return frames == 0 ? -120 : 10 * std::log10(sum / frames);
}

// Careful speech for young children: no syllable shorter than a tenth of a second, and none drawn out.
TEST_F(SpokenClips, EachHoldsItsWordsUnclippedAndAsLoudAsItsKind) {
  for (const Kind& kind : spokenKinds()) {
    // The level comes first in the pair because pairs are ordered by their first member, which
    // lets minmax_element below find the quietest and the loudest.
    std::vector<std::pair<double, std::string>> levels;
    for (const Spoken& spoken : kind.clips) {
      SCOPED_TRACE(spoken.file + " \"" + spoken.text + "\"");
      const Decoded clip = decode(spoken.file);
      // The failure is already recorded in decode(). Skipping here keeps the empty clip away from
      // the level measurement, which needs a real rate, and out of the comparison of levels.
      if (clip.samples.empty()) continue;
      // Both bounds grow with the syllables: one syllable may last from 0.22 to 0.90 s, three from
      // 0.42 to 1.60 s.
      EXPECT_GE(clip.seconds(), 0.12 + 0.1 * spoken.syllables);
      EXPECT_LE(clip.seconds(), 0.55 + 0.35 * spoken.syllables);
      // A peak is an amplitude, so its factor is 20. The limit of -0.5 dB is about 0.944 of full
      // scale, and a clip that touches 1.0 gives 0 dB and fails.
      EXPECT_LT(20 * std::log10(peakOf(clip)), -0.5);
      levels.push_back({speechLevelDb(clip), spoken.text});
    }
    // The iterators below are dereferenced, which an empty list would not allow. Unlike the checks
    // above, this one ends the test, so later kinds go unmeasured.
    ASSERT_FALSE(levels.empty()) << kind.name;
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    // Bounding the two extremes bounds every pair between them. A clip with no frame above the
    // speech threshold has level -120 and fails its whole kind here, though it passes the peak
    // check.
    EXPECT_LE(loudest->first - quietest->first, 2.5)
        << kind.name << ": \"" << loudest->second << "\" at " << loudest->first << " dBFS, \""
        << quietest->second << "\" at " << quietest->first << " dBFS";
  }
}

// The tracing finish starts "for" when the letter's time is up; a longer name would run into it.
TEST_F(SpokenClips, EveryLetterNameEndsWithinItsSlot) {
  for (int letter = 1; letter <= 26; ++letter) {
    const Decoded clip = decode(fileName("sound_1_%d.mp3", letter));
    // The limit comes from the tracing code itself, so shortening a letter's time there can fail
    // this test without any clip having changed.
    EXPECT_LT(clip.seconds(), tracing::letterVoiceSeconds(letter)) << static_cast<char>('A' + letter - 1);
  }
}

}  // namespace
