// Where everything stands on the phonics boards and the number chooser, and how the boards step from item to
// item. Header only: the screens, the asset generator and the tests read the same tables.
//
// Positions are in the board's own space: the board is a 1024 x 768 picture at the canvas centre with the
// base scale, and the title, pictures and word images are its children, so they scale with it. Each letter
// has one picture in the lower middle and four near the corners, each word image under its own picture;
// no two of them meet, and none meets a button, at 4:3, 16:10 and 16:9 (a test holds the real pictures to
// that).
//   const phonics::LetterBoard& board = phonics::kLetterBoards[whichNumber - 1];
#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace phonics {

inline constexpr int kLetters = 26;
inline constexpr int kNumbers = 9;
inline constexpr int kWordsPerLetter = 5;

struct LetterBoard {
  engine::Vec2 title;
  std::array<engine::Vec2, kWordsPerLetter> pictures;
  std::array<engine::Vec2, kWordsPerLetter> words;  // word k names picture k
};

// A word image stands right under its own picture, as a caption does, so that a child reads each picture's
// word in the same place on every board: this far below the picture's centre, its letters clear of the
// picture's square.
inline constexpr float kWordBelowPicture = 108;

constexpr LetterBoard letterBoard(engine::Vec2 title, std::array<engine::Vec2, kWordsPerLetter> pictures) {
  LetterBoard board{title, pictures, {}};
  for (size_t k = 0; k < pictures.size(); ++k)
    board.words[k] = {pictures[k].x, pictures[k].y - kWordBelowPicture};
  return board;
}

// Letter n at n - 1.
inline constexpr std::array<LetterBoard, kLetters> kLetterBoards{
    letterBoard(
        {509.97, 554.68},
        {{{517.67, 295.36}, {200.1, 166.86}, {175.12, 539.5}, {839.29, 179.75}, {855.43, 538.24}}}),  // A
    letterBoard(
        {544.96, 577.5},
        {{{187.23, 522.73}, {838.18, 174.65}, {163.6, 167.61}, {828.22, 582.84}, {573.12, 302.01}}}),  // B
    letterBoard(
        {549.49, 577.88},
        {{{203.92, 210.0}, {825.2, 585.84}, {208.9, 579.68}, {792.75, 176.4}, {548.26, 322.0}}}),  // C
    letterBoard({517.46, 557.33},
                {{{821.5, 222.4}, {204.64, 211.2}, {212.0, 586.5}, {517.24, 287.0}, {814.8, 574.4}}}),  // D
    letterBoard(
        {501.5, 559.5},
        {{{220.7, 605.64}, {536.38, 308.75}, {832.2, 593.54}, {808.5, 201.6}, {195.28, 190.4}}}),  // E
    letterBoard({535.23, 568.41},
                {{{849.6, 612.68}, {221.1, 606.52}, {537.26, 309.5}, {205.9, 214.0}, {809.25, 203.2}}}),  // F
    letterBoard({518.76, 561.73},
                {{{190.6, 180.0}, {224.2, 613.34}, {831.0, 238.0}, {839.2, 601.24}, {531.98, 303.5}}}),  // G
    letterBoard(
        {527.04, 575.05},
        {{{802.75, 192.8}, {816.6, 576.38}, {222.28, 170.4}, {544.96, 318.25}, {219.0, 601.9}}}),  // H
    letterBoard(
        {481.97, 583.45},
        {{{526.26, 297.0}, {803.75, 194.0}, {817.4, 577.04}, {222.82, 172.0}, {222.1, 608.94}}}),  // I
    letterBoard(
        {508.67, 564.05},
        {{{834.8, 596.18}, {526.92, 298.0}, {197.44, 195.6}, {208.1, 577.92}, {790.75, 173.2}}}),  // J
    letterBoard({564.34, 586.85},
                {{{213.1, 230.4}, {216.8, 597.06}, {527.8, 298.75}, {805.5, 196.8}, {818.8, 578.8}}}),  // K
    letterBoard(
        {558.95, 577.46},
        {{{834.25, 242.8}, {841.8, 603.88}, {534.62, 306.75}, {214.3, 591.78}, {198.88, 198.4}}}),  // L
    letterBoard({544.85, 578.43},
                {{{509.76, 278.5}, {219.4, 244.4}, {828.25, 233.2}, {837.0, 598.6}, {214.7, 592.44}}}),  // M
    letterBoard({527.49, 594.47},
                {{{209.0, 579.9}, {793.0, 176.8}, {220.12, 245.6}, {542.32, 315.5}, {837.6, 599.48}}}),  // N
    letterBoard({523.69, 604.93},
                {{{199.78, 200.4}, {517.46, 287.25}, {815.0, 574.62}, {837.0, 247.2}, {221.0, 606.3}}}),  // O
    letterBoard({526.05, 586.75},
                {{{815.5, 213.2}, {212.5, 587.6}, {821.4, 581.44}, {512.18, 281.0}, {221.38, 248.8}}}),  // P
    letterBoard(
        {505.84, 548.0},
        {{{537.48, 309.75}, {206.08, 214.4}, {212.8, 588.48}, {802.5, 192.4}, {816.6, 576.16}}}),  // Q
    letterBoard(
        {514.0, 591.79},
        {{{221.5, 607.62}, {824.25, 227.2}, {532.2, 303.75}, {828.4, 589.14}, {196.72, 193.6}}}),  // R
    letterBoard(
        {526.19, 575.21},
        {{{851.4, 570.44}, {832.25, 239.6}, {212.38, 228.4}, {216.3, 596.18}, {526.7, 297.75}}}),  // S
    letterBoard({540.94, 584.04},
                {{{797.0, 183.2}, {508.0, 276.5}, {217.96, 241.2}, {219.5, 603.0}, {835.4, 596.84}}}),  // T
    letterBoard(
        {523.43, 580.78},
        {{{520.98, 291.25}, {818.4, 578.14}, {187.72, 173.6}, {834.0, 242.4}, {219.8, 603.88}}}),  // U
    letterBoard(
        {559.78, 552.92},
        {{{214.1, 591.12}, {198.34, 197.2}, {819.0, 579.02}, {509.54, 278.25}, {835.0, 244.0}}}),  // V
    letterBoard({516.99, 583.77},
                {{{836.4, 598.16}, {813.5, 210.0}, {522.74, 293.0}, {194.02, 187.6}, {206.1, 573.52}}}),  // W
    letterBoard(
        {534.97, 561.74},
        {{{828.5, 233.6}, {535.72, 307.75}, {214.8, 592.66}, {826.0, 586.72}, {194.56, 189.2}}}),  // X
    letterBoard({547.16, 533.35},
                {{{548.7, 322.5}, {220.7, 605.86}, {822.25, 224.0}, {205.36, 212.8}, {826.8, 587.38}}}),  // Y
    letterBoard(
        {502.21, 593.75},
        {{{791.48, 604.48}, {221.84, 596.27}, {174.72, 204.87}, {830.8, 215.49}, {497.28, 316.31}}}),  // Z
};

struct NumberBoard {
  engine::Vec2 picture;
  engine::Vec2 word;
  engine::Vec2 numeral;
};

// Number n at n - 1.
inline constexpr std::array<NumberBoard, kNumbers> kNumberBoards{{
    {{644.91, 404.62}, {267.83, 435.98}, {273.83, 295.84}},
    {{669.66, 385.16}, {319.01, 430.13}, {309.68, 275.15}},
    {{525.33, 356.69}, {293.29, 480.69}, {308.85, 322.3}},
    {{521.17, 337.25}, {421.46, 525.82}, {613.44, 506.71}},
    {{518.54, 295.78}, {428.33, 537.26}, {594.37, 525.65}},
    {{604.57, 365.45}, {300.57, 456.09}, {285.41, 299.87}},
    {{515.68, 316.12}, {423.46, 558.77}, {597.4, 545.06}},
    {{494.3, 327.87}, {406.25, 538.62}, {588.18, 517.1}},
    {{526.42, 313.81}, {417.73, 544.51}, {584.97, 542.1}},
}};

// The number chooser's tiles, in design coordinates: three uneven rows of three; tile n - 1 for number n.
inline constexpr engine::Vec2 kPhonicNumberTiles[kNumbers] = {{234, 643}, {518, 640}, {819, 647},
                                                              {119, 388}, {484, 388}, {921, 400},
                                                              {217, 123}, {527, 139}, {816, 141}};

// The buttons beside a board, in design coordinates: previous halfway up the left edge; next halfway up the
// right, on the letter board this far from the window's right edge, on the number board at a fixed x.
inline constexpr engine::Vec2 kPreviousAt{55, 384};
inline constexpr float kLetterNextFromRight = 55;
inline constexpr engine::Vec2 kNumberNextAt{969, 384};
// Now and then each letter picture jumps this high in place; the board keeps room for it.
inline constexpr float kJumpHeight = 50;

// Previous and next wrap round: after the last item comes the first, before the first the last. From an
// item outside 1 to last, next leads to the first and previous to the last.
constexpr int nextItem(int item, int last) {
  return item >= 1 && item < last ? item + 1 : 1;
}
constexpr int previousItem(int item, int last) {
  return item >= 2 && item <= last ? item - 1 : last;
}

}  // namespace phonics
