// Every file of the game's resources by name, in one place: the screens load them under these names and
// the asset generator writes them under the same. A name with "%d" or "%s" is a printf pattern for
// fileName(); "%d" is a 1-based item unless its screen says otherwise. Header only.
//   createSprite(this, asset::kBtnBack, at);
//   fileName(asset::kCapitalFormat, 3);  // "capital_3.png"
#pragma once

namespace asset {

// Backgrounds.
inline constexpr const char* kBg = "bg.jpg";
// Plain literals rather than std::string, so that constexpr tables such as the screens' FrameTable
// can hold them at compile time.
inline constexpr const char* kSplashBg = "splash_bg.jpg";
inline constexpr const char* kBgTracingCap = "bg_tracing_cap.jpg";
inline constexpr const char* kBgTracingSmall = "bg_tracing_small.jpg";
inline constexpr const char* kBgAlphabet = "bg_alphabet.jpg";
inline constexpr const char* kBgNumberLevel = "bg_number_level.jpg";
inline constexpr const char* kBgLevelNumPhonics = "bg_level_num_phonics.jpg";
inline constexpr const char* kBgPhonicsGameScreen = "bg_phonics_game_screen.jpg";
inline constexpr const char* kBgLevelAlphaPhonics = "bg_level_alpha_phonics.jpg";
inline constexpr const char* kSequenceGameBg = "sequence_game_bg.jpg";
// This and the next two are whole names, not a "%s" pattern, so a further category would need a
// constant of its own.
inline constexpr const char* kBgAnimalTest = "bg_animal_test.jpg";
inline constexpr const char* kBgVegetableTest = "bg_vegetable_test.jpg";
inline constexpr const char* kBgFruitTest = "bg_fruit_test.jpg";
// The one background in this group that is a .png. The picture view lays it under every category,
// the unknown one included.
inline constexpr const char* kBg1 = "bg_1.png";

// The main menu, the hubs, the exit pop-up and the level-complete panel.
inline constexpr const char* kTitleBg = "title_bg.png";
inline constexpr const char* kTitle = "title.png";
inline constexpr const char* kCharTitle = "char_title.png";
inline constexpr const char* kTreeLeft = "tree_left.png";
inline constexpr const char* kTreeRight = "tree_right.png";
inline constexpr const char* kMainButtonExit = "mainButtonExit.png";
inline constexpr const char* kMainButtonFormat = "mainButton_%d.png";
inline constexpr const char* kMainIconFormat = "mainIcon_%d.png";
// The last 1 is fixed and only the item varies: item 3 gives "mainIcon_3_1.png" here and
// "mainIcon_3.png" from kMainIconFormat.
inline constexpr const char* kMainIconOffFormat = "mainIcon_%d_1.png";
inline constexpr const char* kLevelBtnFormat = "levelBtn_%d.png";
inline constexpr const char* kLevelBtnNameFormat = "levelBtnName_%d.png";
inline constexpr const char* kAbcMenuBtnFormat = "abcMenu_btn_%d.png";
inline constexpr const char* kAbcMenuNameFormat = "abcMenu_name_%d.png";
inline constexpr const char* kNumberMenuBtnFormat = "numberMenu_btn_%d.png";
inline constexpr const char* kNumberMenuNameFormat = "numberMenu_name_%d.png";
inline constexpr const char* kBtnPlay = "btn_play.png";
inline constexpr const char* kBtnHome = "btn_home.png";
inline constexpr const char* kBtnBack = "btn_back.png";
inline constexpr const char* kBtnNext = "btn_next.png";
inline constexpr const char* kBtnLevel = "btn_level.png";
inline constexpr const char* kBtnYes = "btn_yes.png";
inline constexpr const char* kBtnNo = "btn_no.png";
inline constexpr const char* kBgExitPopup = "bg_exit_popup.png";
inline constexpr const char* kBgCompleted = "bg_completed.png";
// The same file that kLevelBtnNameFormat yields for 1, spelled out for use without fileName(). A
// rename has to change both, and likewise for kLevelBtnName2 with 2.
inline constexpr const char* kLevelBtnName1 = "levelBtnName_1.png";
inline constexpr const char* kLevelBtnName2 = "levelBtnName_2.png";

// Tracing: the choosers' tiles (also the matching and train cards), the strokes' pictures, the hand and the
// reward.
inline constexpr const char* kCapitalFormat = "capital_%d.png";
inline constexpr const char* kSmallFormat = "small_%d.png";
inline constexpr const char* kMachNumberFormat = "machNumber_%d.png";
// The fixed number comes before the item here: 5 gives "backLetter_1_5.png". In the character and
// line patterns below it stands between the two values.
inline constexpr const char* kBackLetter1Format = "backLetter_1_%d.png";
inline constexpr const char* kBackLetter2Format = "backLetter_2_%d.png";
// Takes two integers, filled from left to right around the fixed 1: 3 and 2 give
// "character_3_1_2.png". With only one argument, printf would read a value that was never passed.
inline constexpr const char* kCharacter1Format = "character_%d_1_%d.png";
inline constexpr const char* kCharacter2Format = "character_%d_2_%d.png";
inline constexpr const char* kLine1Format = "line_%d_1_%d.png";
inline constexpr const char* kLine2Format = "line_%d_2_%d.png";
// Shares its prefix with kNumber2Format but takes a single value: 4 gives "number_4.png", while 4
// and 1 give "number_4_2_1.png" there.
inline constexpr const char* kNumberFormat = "number_%d.png";
inline constexpr const char* kNumberLineFormat = "numberLine_%d_2_%d.png";
inline constexpr const char* kNumber2Format = "number_%d_2_%d.png";
// Takes only the first of the two values of kCharacter2Format, so one text file serves all the
// pictures of an item: 3 gives "character_3_2_offsets.txt".
inline constexpr const char* kCharacter2OffsetsFormat = "character_%d_2_offsets.txt";
inline constexpr const char* kCharacter1OffsetsFormat = "character_%d_1_offsets.txt";
inline constexpr const char* kNumberOffsetsFormat = "number_%d_2_offsets.txt";
inline constexpr const char* kHand = "hand.png";
inline constexpr const char* kImgFormat = "img_%d.png";
// A BMFont description, used for the word under an enlarged picture. It names its glyph pages
// inside itself, so renaming a page picture means editing the .fnt as well.
inline constexpr const char* kFont = "font.fnt";

// Phonics.
inline constexpr const char* kPLevelAlphaFormat = "p_level_alpha_%d.png";
inline constexpr const char* kPhoniceFormat = "phonice_%d.png";
// Two values, where kPhoniceFormat takes one: 4 and 2 give "phonice_4_2.png". kPhoniceNameFormat
// takes a pair as well and gives "phonice_name_4_2.png".
inline constexpr const char* kPhonicePictureFormat = "phonice_%d_%d.png";
inline constexpr const char* kPhoniceNameFormat = "phonice_name_%d_%d.png";
inline constexpr const char* kPhonicNumberFormat = "phonicNumber_%d.png";
inline constexpr const char* kPhonicsImgFormat = "phonics_img_%d.png";
inline constexpr const char* kPhonicsNameFormat = "phonics_name_%d.png";
inline constexpr const char* kPhonicsNumFormat = "phonics_num_%d.png";
inline constexpr const char* kPhonicsBord = "phonics_bord.png";

// Matching, spelling and the test section: "%s" is the word category.
inline constexpr const char* kMBord = "m_bord.png";
inline constexpr const char* kLine = "line.png";
inline constexpr const char* kObjFormat = "obj_%d.png";
inline constexpr const char* kAachenb = "aachenb.ttf";
// The category menu passes this and kMatchingTitle through fileName() with the category, like its
// real patterns. printf ignores a surplus argument, so the name comes back unchanged; a literal
// percent sign in it would not.
inline constexpr const char* kTestTitle = "test_title.png";
inline constexpr const char* kMatchingTitle = "matching_title.png";
// The category goes in exactly as spTest spells it: "fruit" gives "title_fruit.png". The files
// must therefore use the same lower-case names as the category table.
inline constexpr const char* kTitleCategoryFormat = "title_%s.png";
inline constexpr const char* kBtnTestCategoryFormat = "btn_test_%s.png";
inline constexpr const char* kBtnMatchCategoryFormat = "btn_match_%s.png";
// The widest of the button patterns: a category called "back", "home" or "word" would produce the
// name of one of the fixed buttons in this header.
inline constexpr const char* kBtnCategoryFormat = "btn_%s.png";
inline constexpr const char* kCategoryTextFormat = "%s_text.png";
// The string comes first and the integer second; swapping the arguments is undefined behaviour in
// printf. "fruit" and 3 give "fruit_3.png", the same file as kFruitFormat with 3.
inline constexpr const char* kCategoryPictureFormat = "%s_%d.png";
// Not reachable through kCategoryPictureFormat, which would give "animal_3.png" for "animal" and
// 3. The picture view pairs this pattern with 18 slots.
inline constexpr const char* kLevelAnimalFormat = "level_animal_%d.png";
// The picture view has 20 slots for this pattern and 10 for kFruitFormat. Adding a slot there
// calls for one more numbered file.
inline constexpr const char* kVegetableFormat = "vegetable_%d.png";
inline constexpr const char* kFruitFormat = "fruit_%d.png";
inline constexpr const char* kBordSpelling = "bord_spelling.png";
inline constexpr const char* kSPanal = "s_panal.png";
inline constexpr const char* kBtnWord = "btn_word.png";
inline constexpr const char* kBtnWordBack = "btn_word_back.png";
inline constexpr const char* kBtnWordSelected = "btn_word_selected.png";

// The train.
inline constexpr const char* kTrainPata = "train_pata.png";
inline constexpr const char* kTrain = "train.png";
inline constexpr const char* kWheel1 = "wheel_1.png";
inline constexpr const char* kWheel2 = "wheel_2.png";
inline constexpr const char* kPlat = "plat.png";
inline constexpr const char* kPlat2 = "plat_2.png";

// Sounds: the names keep their blanks exactly.
inline constexpr const char* kBgm = "bgm.mp3";
// Played by TapSound(), while kOtherButton belongs to TapButtonSound().
inline constexpr const char* kBtnClick = "btn_click.mp3";
inline constexpr const char* kOtherButton = "Other button.mp3";
inline constexpr const char* kDraw = "draw.mp3";
inline constexpr const char* kVictory = "victory.mp3";
inline constexpr const char* kTrainHorn = "train_horn.mp3";
inline constexpr const char* kWindowPopUpOpen = "window pop up open.mp3";
inline constexpr const char* kWindowPopUpClose = "window pop up close.mp3";
inline constexpr const char* kPutSound = "put sound.mp3";
inline constexpr const char* kToolEntry = "tool entry.mp3";
// The numbers in these four names run from 2 to 5, but PlaySparkle() picks by array index 0 to 3,
// so index 0 is this file.
inline constexpr const char* kSparkle2 = "Sparkle 2.mp3";
inline constexpr const char* kSparkle3 = "Sparkle 3.mp3";
inline constexpr const char* kSparkle4 = "Sparkle 4.mp3";
inline constexpr const char* kSparkle5 = "Sparkle 5.mp3";
inline constexpr const char* kFor = "for.mp3";
// The 1 is fixed and the value comes last: 7 gives "sound_1_7.mp3", and kSound2Format gives
// "sound_2_7.mp3".
inline constexpr const char* kSound1Format = "sound_1_%d.mp3";
inline constexpr const char* kSound2Format = "sound_2_%d.mp3";
inline constexpr const char* kNFormat = "n_%d.mp3";
// The word of a thing, in small letters with "_" for blanks (spokenWordFile).
inline constexpr const char* kSayWordFormat = "say_%s.mp3";
// PlayAppriciation() does not draw from this file or the next three; its choice is limited to the
// four after them.
inline constexpr const char* kVeryGood = "very good.mp3";
inline constexpr const char* kWellDone = "Well_Done.mp3";
inline constexpr const char* kGoodJob = "GOOD_JOB.mp3";
inline constexpr const char* kExcellent = "Excellent.mp3";
inline constexpr const char* kSplended = "SPLENDED .mp3";
inline constexpr const char* kPerfect = "PERFECT .mp3";
inline constexpr const char* kLovely = "LOVELY .mp3";
inline constexpr const char* kImpressive = "IMPRESSIVE .mp3";
// The tracing coach's prompts, and the answers to a writing from memory.
inline constexpr const char* kCoachStartAtTheDot = "coach_start_at_the_dot.mp3";
inline constexpr const char* kCoachThisWay = "coach_this_way.mp3";
inline constexpr const char* kCoachFollowTheLine = "coach_follow_the_line.mp3";
inline constexpr const char* kWritingGreat = "writing_great.mp3";
inline constexpr const char* kWritingAgain = "writing_again.mp3";

// Particles and shaders.
inline constexpr const char* kMathsBGParticle = "mathsBGParticle.plist";
// The spelling is that of the file itself, as with kTrainSmak. Correcting it here alone would make
// the load miss the file.
inline constexpr const char* kConnectPartical = "connectPartical.plist";
inline constexpr const char* kLevelDone = "levelDone.plist";
inline constexpr const char* kMathsPlace = "mathsPlace.plist";
inline constexpr const char* kTrainSmak = "trainSmak.plist";
// A vertex and a fragment stage are linked into one program, so what this one passes on has to
// match what kSolidColorShaderFsh takes in.
inline constexpr const char* kSolidColorShaderVsh = "SolidColorShader.vsh";
inline constexpr const char* kSolidColorShaderFsh = "SolidColorShader.fsh";

}  // namespace asset
