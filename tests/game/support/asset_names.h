// Every asset file name the game loads, as small tables of fixed names and of patterns with their ranges.
//
// The tables are written from the screens' layouts, not taken from the screen code, so that a test holding
// them against the resources folder checks the code's names and the generator's files alike; the hubs' and
// the main menu's buttons come from the layout header that the screens and the generator share. The
// tracing patterns take their ranges from the stroke tables: one picture per segment, one guide line per
// stroke.
//   for (const std::string& name : assets::gameAssetNames()) EXPECT_TRUE(exists(resources / name)) << name;
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "phonics/phonics_words.h"
#include "shell/menu_layouts.h"
#include "spelling/spelling_lists.h"
#include "toolkit/file_names.h"
#include "toolkit/spoken_words.h"
#include "tracing/chooser_tiles.h"
#include "tracing/stroke_tables.h"

namespace assets {

// Names used as they stand; the sounds keep their blanks exactly.
inline constexpr const char* kFixedNames[] = {
    // Backgrounds.
    "bg.jpg", "splash_bg.jpg", "bg_tracing_cap.jpg", "bg_tracing_small.jpg", "bg_alphabet.jpg",
    "bg_number_level.jpg", "bg_phonics_game_screen.jpg", "bg_level_num_phonics.jpg",
    "bg_level_alpha_phonics.jpg", "sequence_game_bg.jpg", "bg_1.png",
    // Main menu, hubs, exit pop-up and level-complete panel.
    "title_bg.png", "title.png", "char_title.png", "tree_left.png", "tree_right.png", "mainButtonExit.png",
    "btn_play.png", "btn_home.png", "btn_back.png", "btn_next.png", "btn_level.png", "btn_yes.png",
    "btn_no.png", "bg_exit_popup.png", "bg_completed.png",
    // Tracing, phonics, matching, spelling and the train.
    "hand.png", "phonics_bord.png", "m_bord.png", "line.png", "test_title.png", "matching_title.png",
    "bord_spelling.png", "s_panal.png", "btn_word.png", "btn_word_back.png", "btn_word_selected.png",
    "train_pata.png", "train.png", "wheel_1.png", "wheel_2.png", "plat.png", "plat_2.png",
    // Sounds.
    "bgm.mp3", "btn_click.mp3", "draw.mp3", "victory.mp3", "train_horn.mp3", "for.mp3", "Excellent.mp3",
    "GOOD_JOB.mp3", "Well_Done.mp3", "very good.mp3", "Other button.mp3", "window pop up open.mp3",
    "window pop up close.mp3", "put sound.mp3", "tool entry.mp3", "Sparkle 2.mp3", "Sparkle 3.mp3",
    "Sparkle 4.mp3", "Sparkle 5.mp3", "IMPRESSIVE .mp3", "LOVELY .mp3", "PERFECT .mp3", "SPLENDED .mp3",
    "coach_start_at_the_dot.mp3", "coach_this_way.mp3", "coach_follow_the_line.mp3", "writing_great.mp3",
    "writing_again.mp3",
    // Particles, fonts and shaders.
    "mathsBGParticle.plist", "connectPartical.plist", "levelDone.plist", "mathsPlace.plist",
    "trainSmak.plist", "font.fnt", "aachenb.ttf", "SolidColorShader.vsh", "SolidColorShader.fsh"};

// The word categories of the test section: "%s" in a name is the category, its pictures go by word number.
struct Category {
  const char* name;
  int words;
};
inline constexpr Category kCategories[] = {{"animal", 18}, {"vegetable", 20}, {"fruit", 10}};
inline constexpr const char* kCategoryNames[] = {"title_%s.png", "btn_test_%s.png", "btn_match_%s.png",
                                                 "btn_%s.png",   "%s_text.png",     "bg_%s_test.jpg"};
// The category's picture of word number 1..words; the picture view's vegetable and fruit files are these.
inline constexpr const char* kCategoryPicture = "%s_%d.png";

// One "%d" over first..last.
struct NumberedName {
  const char* pattern;
  int first;
  int last;
};
inline constexpr int kLetters = 26;
inline constexpr int kNumbers = 20;
inline constexpr int kPhonicsNumbers = 9;
inline constexpr NumberedName kNumberedNames[] = {
    {kTreeButtonFormat, 1, static_cast<int>(std::size(kTreeButtonPlaces))},
    {kTreeIconFormat, 1, static_cast<int>(std::size(kTreeButtonPlaces))},
    {kTreeIconOffFormat, 1, kTreeSwitches},
    {kTopHub.pictureFormat, 1, kTopHub.size()},
    {kTopHub.captionFormat, 1, kTopHub.size()},
    {kLetterHub.pictureFormat, 1, kLetterHub.size()},
    {kLetterHub.captionFormat, 1, kLetterHub.size()},
    {kNumberHub.pictureFormat, 1, kNumberHub.size()},
    {kNumberHub.captionFormat, 1, kNumberHub.size()},
    {"backLetter_2_%d.png", 1, kLetters},
    {"backLetter_1_%d.png", 1, kLetters},
    {"img_%d.png", 1, kLetters},
    {"sound_1_%d.mp3", 1, kLetters},
    {"sound_2_%d.mp3", 1, kLetters},
    {tracing::kCapitalTileFormat, 1, kLetters},
    {tracing::kSmallTileFormat, 1, kLetters},
    {"p_level_alpha_%d.png", 1, kLetters},
    {"phonice_%d.png", 1, kLetters},
    {"number_%d.png", 1, kNumbers},
    {"character_%d_2_offsets.txt", 1, kLetters},
    {"character_%d_1_offsets.txt", 1, kLetters},
    {"number_%d_2_offsets.txt", 1, kNumbers},
    {tracing::kNumberTileFormat, 1, kNumbers},
    {"n_%d.mp3", 1, kNumbers},
    {"phonicNumber_%d.png", 1, kPhonicsNumbers},
    {"phonics_img_%d.png", 1, kPhonicsNumbers},
    {"phonics_name_%d.png", 1, kPhonicsNumbers},
    {"phonics_num_%d.png", 1, kPhonicsNumbers},
    {"obj_%d.png", 1, kPhonicsNumbers},
    {"level_animal_%d.png", 1, kCategories[0].words},
};

// Two "%d": the letter, then its picture or word image 1..5 on the phonics board.
inline constexpr int kPhonicsWords = 5;
inline constexpr const char* kPhonicsNames[] = {"phonice_%d_%d.png", "phonice_name_%d_%d.png"};

// Two "%d": the traced item, then one of its segments 1..T(n) or one of its strokes 1..S(n).
struct TracingName {
  const char* pattern;
  tracing::Kind kind;
  bool perSegment;
};
inline constexpr TracingName kTracingNames[] = {
    {"character_%d_2_%d.png", tracing::Kind::Capital, true},
    {"line_%d_2_%d.png", tracing::Kind::Capital, false},
    {"character_%d_1_%d.png", tracing::Kind::Small, true},
    {"line_%d_1_%d.png", tracing::Kind::Small, false},
    {"number_%d_2_%d.png", tracing::Kind::Number, true},
    {"numberLine_%d_2_%d.png", tracing::Kind::Number, false},
};

// Every table above, expanded over its ranges.
inline std::vector<std::string> gameAssetNames() {
  std::vector<std::string> names(std::begin(kFixedNames), std::end(kFixedNames));
  for (const Category& category : kCategories) {
    for (const char* pattern : kCategoryNames) names.push_back(fileName(pattern, category.name));
    for (int word = 1; word <= category.words; ++word)
      names.push_back(fileName(kCategoryPicture, category.name, word));
  }
  for (const NumberedName& numbered : kNumberedNames) {
    for (int n = numbered.first; n <= numbered.last; ++n) names.push_back(fileName(numbered.pattern, n));
  }
  for (const char* pattern : kPhonicsNames) {
    for (int letter = 1; letter <= kLetters; ++letter) {
      for (int k = 1; k <= kPhonicsWords; ++k) names.push_back(fileName(pattern, letter, k));
    }
  }
  for (const TracingName& tracingName : kTracingNames) {
    for (int item = 1; item <= tracing::itemCount(tracingName.kind); ++item) {
      const int pieces = tracingName.perSegment ? tracing::segmentTotal(tracingName.kind, item)
                                                : tracing::strokeCount(tracingName.kind, item);
      for (int piece = 1; piece <= pieces; ++piece)
        names.push_back(fileName(tracingName.pattern, item, piece));
    }
  }
  // The clip that says each word a phonics or category picture stands for.
  for (const auto& board : phonics::kPhonicsWords)
    for (const std::string_view word : board) names.push_back(spokenWordFile(word));
  for (const spelling::Category& category : spelling::kCategories)
    for (const std::string_view word : category.words) names.push_back(spokenWordFile(word));
  return names;
}

}  // namespace assets
