// Where the letter choosers (tracing and phonics alike) put their 26 tiles: six rows from the top,
// alternately five and four (the last three) tiles wide, tile n - 1 for letter n (A = 1). Design points.
// The top row starts right of the back button's box, with a margin, so that no part of A lies under the
// button or answers for it; its tiles share the rest of the row evenly up to E.
#pragma once

#include "engine/base/geometry.h"

inline constexpr engine::Vec2 kLetterGrid[26] = {
    {144, 674}, {338.25f, 674}, {532.5f, 674}, {726.75f, 674}, {921, 674},  // A-E
    {211, 544}, {416, 544},     {620, 544},    {825, 544},                  // F-I
    {88, 435},  {300, 435},     {513, 435},    {725, 435},     {937, 435},  // J-N
    {191, 320}, {406, 320},     {621, 320},    {836, 320},                  // O-R
    {93, 195},  {304, 195},     {515, 195},    {726, 195},     {937, 195},  // S-W
    {200, 86},  {412, 86},      {624, 86},                                  // X-Z
};
