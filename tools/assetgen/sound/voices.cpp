// The spoken clips: letter names, picture words, numbers and praise, in festival's HTS voice.
#include <cctype>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generator.h"
#include "phonics/phonics_words.h"
#include "sound/clip.h"
#include "sound/speech.h"
#include "spelling/spelling_lists.h"
#include "toolkit/asset_files.h"
#include "toolkit/file_names.h"
#include "toolkit/spoken_words.h"

namespace assetgen::sound {

namespace {

// The voice's own tempo is an adult's; this is calmer, for three-year-olds, and still lets the longest letter
// name ("double-u") end inside its slot. One pace for every clip, so the letter, "for" and the word of a
// tracing finish sound like one sentence.
constexpr double kPace = 0.8;
constexpr int kRate = 44100;
constexpr int kKbps = 64;
constexpr double kEndPad = 0.04;
// Every clip is spoken this loud, whatever its kind, so the letter and the word of a finish match.
constexpr double kSpeechDb = -16;
constexpr double kPeakDb = -1;

struct Line {
  std::string file;
  std::string text;
  double maxSeconds;  // the time the game gives the clip before the next sound starts
};

// A clip that ends this long before its slot does never runs into the next one, whatever the mixer's latency.
constexpr double kSlotMargin = 0.1;
constexpr double kLetterSlot[26] = {0.97, 0.86, 1.02, 0.86, 0.91, 0.86, 1.02, 1.07, 1.12,
                                    1.07, 1.02, 0.91, 0.97, 0.97, 1.02, 1.02, 1.12, 0.94,
                                    0.86, 0.86, 1.1,  1.07, 1.02, 0.84, 1.12, 1.07};
// Festival says a lone capital as the letter's name ("W" as "double-u"), except "A", which it reads as the
// article "uh".
constexpr const char* kLetterNames[26] = {"ay", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N",  "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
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
constexpr Praise kPraise[] = {{asset::kVeryGood, "Very good!"}, {asset::kWellDone, "Well done!"},
                              {asset::kGoodJob, "Good job!"},   {asset::kExcellent, "Excellent!"},
                              {asset::kSplended, "Splendid!"},  {asset::kPerfect, "Perfect!"},
                              {asset::kLovely, "Lovely!"},      {asset::kImpressive, "Impressive!"}};

// Spoken and tidied; a clip that overruns its slot fails the build rather than being cut or hurried.
Clip fitted(const Line& line) {
  Clip clip = speak(line.text);
  trimSilence(clip, 40, 0.02, 0.05);
  fadeEdges(clip, 0.005, 0.03);
  padEnd(clip, kEndPad);
  if (clip.seconds() > line.maxSeconds) {
    char message[160];
    std::snprintf(message, sizeof message, "\"%s\" lasts %.3f s, longer than the %.3f s it may last",
                  line.text.c_str(), clip.seconds(), line.maxSeconds);
    throw std::runtime_error(message);
  }
  return clip;
}

std::vector<Line> letterNames() {
  std::vector<Line> lines;
  // Each must end within the time the tracing finish gives it before "for".
  for (int n = 1; n <= 26; ++n)
    lines.push_back(
        {fileName(asset::kSound1Format, n), kLetterNames[n - 1], kLetterSlot[n - 1] - kSlotMargin});
  return lines;
}

std::vector<Line> pictureWords() {
  // "for" bridges the letter and the word in the tracing finish, which gives it 0.81 s.
  std::vector<Line> lines{{asset::kFor, "for", 0.81 - kSlotMargin}};
  for (int n = 1; n <= 26; ++n)
    lines.push_back({fileName(asset::kSound2Format, n), kPictureWords[n - 1], 1.8});
  return lines;
}

std::vector<Line> numberWords() {
  std::vector<Line> lines;
  for (int n = 1; n <= 20; ++n) lines.push_back({fileName(asset::kNFormat, n), kNumberWords[n - 1], 2.5});
  return lines;
}

std::vector<Line> praiseWords() {
  std::vector<Line> lines;
  // Praise must be over before the number tracing finish or the next praise guard (1.5 s) comes round.
  for (const Praise& praise : kPraise) lines.push_back({praise.file, praise.text, 1.4});
  return lines;
}

// The tracing coach's prompts, short enough to be over before the next one may come (4 s), and the answers
// to a letter written from memory.
constexpr Praise kCoachLines[] = {{asset::kCoachStartAtTheDot, "Start at the dot."},
                                  {asset::kCoachThisWay, "This way."},
                                  {asset::kCoachFollowTheLine, "Follow the line."},
                                  {asset::kWritingGreat, "Great writing!"},
                                  {asset::kWritingAgain, "Nice try, let's trace it again."}};

std::vector<Line> coachWords() {
  std::vector<Line> lines;
  for (const Praise& line : kCoachLines) lines.push_back({line.file, line.text, 2.8});
  return lines;
}

// The voice reads a few words by their letters or as two words; it is told them the way a child says them.
struct Reading {
  std::string_view word;
  const char* spoken;
};
constexpr Reading kReadings[] = {{"UFO", "U F O"}, {"X-ray", "X ray"}, {"Yo-yo", "yo yo"}};

// As a word in a sentence: a category's capitals ("ZEBRA") would be read letter by letter.
std::string spokenText(std::string_view word) {
  for (const Reading& reading : kReadings)
    if (reading.word == word) return reading.spoken;
  std::string text(word);
  for (size_t i = 1; i < text.size(); ++i)
    text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  return text;
}

// The word of every picture a child can touch or pair: the phonics boards' and the word categories', each
// once. Said when touched, or when its pair or its spelling is right, so it may take its time.
std::vector<Line> thingWords() {
  std::vector<Line> lines;
  std::set<std::string> files;
  const auto add = [&](std::string_view word) {
    if (files.insert(spokenWordFile(word)).second)
      lines.push_back({spokenWordFile(word), spokenText(word), 1.8});
  };
  for (const auto& board : phonics::kPhonicsWords)
    for (const std::string_view word : board) add(word);
  for (const spelling::Category& category : spelling::kCategories)
    for (const std::string_view word : category.words) add(word);
  return lines;
}

using Group = std::vector<Line> (*)();
constexpr Group kGroups[] = {letterNames, pictureWords, numberWords, praiseWords, coachWords, thingWords};

// Festival runs on one thread, so every line is spoken once, in one go, by whichever job comes first; the
// jobs share the result and do the slower resampling and encoding in parallel. A failure is kept too, so that
// every voice job reports it and none starts festival a second time.
struct Spoken {
  std::map<std::string, Clip> clips;
  std::string error;
};

Spoken speakAll() {
  Spoken spoken;
  try {
    startSpeech(kPace);
    for (Group group : kGroups) {
      for (const Line& line : group()) spoken.clips.emplace(line.file, fitted(line));
    }
  } catch (const std::exception& error) {
    spoken.error = error.what();
  }
  return spoken;
}

const std::map<std::string, Clip>& spokenLines() {
  static const Spoken spoken = speakAll();
  if (!spoken.error.empty()) throw std::runtime_error(spoken.error);
  return spoken.clips;
}

// Every clip at one speech level; the spike of a plosive that would then pass the ceiling is held under it.
// Holding a loud spike lowers the level a little, which the second pass makes up.
void writeGroup(Group group, const std::filesystem::path& dir) {
  for (const Line& line : group()) {
    Clip clip = resampled(spokenLines().at(line.file), kRate);
    for (int pass = 0; pass < 2; ++pass) {
      amplify(clip, kSpeechDb - soundingLevelDb(clip));
      limitPeaks(clip, kPeakDb, 0.005, 0.02);
    }
    writeMp3(clip, kKbps, dir / line.file);
  }
}

const Registration letters{"voices: letter names", [](const auto& dir) { writeGroup(letterNames, dir); },
                           Output::Files};
const Registration words{"voices: picture words", [](const auto& dir) { writeGroup(pictureWords, dir); },
                         Output::Files};
const Registration numbers{"voices: numbers", [](const auto& dir) { writeGroup(numberWords, dir); },
                           Output::Files};
const Registration praise{"voices: praise", [](const auto& dir) { writeGroup(praiseWords, dir); },
                          Output::Files};
const Registration coach{"voices: coach", [](const auto& dir) { writeGroup(coachWords, dir); },
                         Output::Files};
const Registration things{"voices: words of things", [](const auto& dir) { writeGroup(thingWords, dir); },
                          Output::Files};

}  // namespace

}  // namespace assetgen::sound
