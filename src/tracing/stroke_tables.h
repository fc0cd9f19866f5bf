// How every traced letter and number is cut into strokes and numbered segments.
//
// Row n of a table belongs to item n (A or a = 1, the numbers from 1); row 0 holds zeros. The strokes array
// gives the item's stroke count S(n); entry s - 1 of the stroke-end row gives E(n, s), the last segment of
// stroke s counted over the whole item, so stroke s is segments E(n, s - 1) + 1 to E(n, s) and the item has
// T(n) = E(n, S(n)) segments. The scenes read the tables directly; the helpers below say the same for code
// that walks all kinds of items alike (the asset generator, the tests).
#pragma once

#include <cstdint>

// Capital letters.
inline constexpr int32_t subLine1[27] = {0, 3, 3, 1, 2, 4, 3, 3, 3, 3, 1, 3, 2, 4,
                                         3, 1, 2, 2, 3, 1, 2, 1, 2, 4, 2, 3, 3};
inline constexpr int32_t lineBrek1[27][4] = {
    {0, 0, 0, 0},   {10, 20, 24, 0}, {7, 15, 21, 0}, {11, 0, 0, 0}, {6, 15, 0, 0}, {7, 12, 17, 22},
    {7, 11, 15, 0}, {11, 15, 16, 0}, {7, 14, 18, 0}, {4, 8, 12, 0}, {10, 0, 0, 0}, {8, 14, 19, 0},
    {8, 12, 0, 0},  {7, 13, 19, 26}, {7, 14, 20, 0}, {10, 0, 0, 0}, {6, 13, 0, 0}, {12, 17, 0, 0},
    {7, 15, 19, 0}, {12, 0, 0, 0},   {6, 12, 0, 0},  {14, 0, 0, 0}, {7, 14, 0, 0}, {7, 13, 20, 25},
    {7, 13, 0, 0},  {5, 10, 13, 0},  {5, 12, 17, 0}};

// Small letters.
inline constexpr int32_t subLine[27] = {0, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 3, 1, 3,
                                        2, 1, 2, 2, 2, 1, 2, 2, 2, 4, 2, 3, 3};
inline constexpr int32_t lineBrek[27][4] = {
    {0, 0, 0, 0},  {8, 16, 0, 0},  {8, 18, 0, 0}, {11, 0, 0, 0}, {11, 19, 0, 0}, {4, 17, 0, 0},
    {7, 9, 0, 0},  {7, 15, 0, 0},  {7, 13, 0, 0}, {4, 5, 0, 0},  {5, 6, 0, 0},   {7, 11, 15, 0},
    {6, 0, 0, 0},  {5, 11, 17, 0}, {5, 11, 0, 0}, {8, 0, 0, 0},  {6, 13, 0, 0},  {7, 13, 0, 0},
    {6, 9, 0, 0},  {9, 0, 0, 0},   {7, 10, 0, 0}, {6, 11, 0, 0}, {6, 11, 0, 0},  {6, 11, 16, 21},
    {6, 12, 0, 0}, {5, 11, 13, 0}, {5, 11, 15, 0}};

// Numbers 1 to 20; two-digit numbers are drawn digit by digit.
inline constexpr int32_t subLine2[21] = {0, 2, 2, 2, 3, 3, 2, 2, 4, 2, 4, 4, 4, 4, 5, 5, 4, 4, 6, 4, 4};
inline constexpr int32_t lineBrek2[21][6] = {
    {0, 0, 0, 0, 0, 0},    {4, 9, 0, 0, 0, 0},   {10, 15, 0, 0, 0, 0},   {8, 15, 0, 0, 0, 0},
    {5, 9, 14, 0, 0, 0},   {4, 7, 15, 0, 0, 0},  {7, 14, 0, 0, 0, 0},    {4, 9, 0, 0, 0, 0},
    {4, 8, 12, 16, 0, 0},  {8, 14, 0, 0, 0, 0},  {4, 9, 15, 21, 0, 0},   {4, 9, 13, 18, 0, 0},
    {4, 9, 19, 24, 0, 0},  {4, 9, 17, 24, 0, 0}, {4, 9, 14, 18, 23, 0},  {4, 9, 13, 16, 24, 0},
    {4, 9, 16, 23, 0, 0},  {4, 9, 13, 18, 0, 0}, {4, 9, 13, 17, 22, 25}, {4, 9, 17, 23, 0, 0},
    {10, 15, 21, 27, 0, 0}};

namespace tracing {

// The three families of traced items, each with its own pair of tables.
enum class Kind { Capital, Small, Number };

// 26 letters or 20 numbers.
int itemCount(Kind kind);
// S(n); 0 for an item outside 1..itemCount.
int strokeCount(Kind kind, int item);
// E(n, s) for 1 <= s <= S(n), and 0 for s = 0 so that stroke s starts after strokeEnd(kind, n, s - 1).
int strokeEnd(Kind kind, int item, int stroke);
// The segments of stroke s alone: E(n, s) - E(n, s - 1).
int strokeSegments(Kind kind, int item, int stroke);
// T(n), the last segment of the item.
int segmentTotal(Kind kind, int item);

}  // namespace tracing
