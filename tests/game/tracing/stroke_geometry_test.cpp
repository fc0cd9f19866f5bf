// The stroke tables and the stroke paths: the given rows, the bounds, the centring, and that both agree for
// every item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "tracing/stroke_paths.h"
#include "tracing/stroke_tables.h"

namespace {

using tracing::Kind;
using tracing::PathPoint;
using tracing::strokePaths;

constexpr Kind kKinds[] = {Kind::Capital, Kind::Small, Kind::Number};

// Items count from 1, so capital 3 is 'A' + 3 - 1 = 'C'. The name serves only the failure
// messages.
std::string itemName(Kind kind, int item) {
  switch (kind) {
    case Kind::Capital:
      return std::string(1, static_cast<char>('A' + item - 1));
    case Kind::Small:
      return std::string(1, static_cast<char>('a' + item - 1));
    case Kind::Number:
      return std::to_string(item);
  }
  // Reached only by a value that is none of the three kinds.
  return "?";
}

// The points of a stroke as they were drawn, before the item is centred.
std::vector<std::pair<int, int>> points(Kind kind, int item, int stroke) {
  // Plain pairs can be compared as whole vectors and written as literals in the tables below. The
  // stroke counts from 1 and isn't checked, so it must exist for the item.
  std::vector<std::pair<int, int>> out;
  for (const PathPoint p : tracing::drawnStrokePaths(kind, item)[stroke - 1]) out.emplace_back(p.x, p.y);
  return out;
}

using Points = std::vector<std::pair<int, int>>;

// One stroke with its expected points in drawing order, in the coordinates from before centring.
// Item and stroke both count from 1.
struct SampleRow {
  Kind kind;
  int item;
  int stroke;
  Points points;
};

TEST(StrokePaths, SampleRowsAreKeptPointForPoint) {
  const SampleRow rows[] = {
      {Kind::Capital, 1, 1, {{568, 512}, {408, 147}}},
      {Kind::Capital, 1, 2, {{598, 542}, {748, 148}}},
      {Kind::Capital, 1, 3, {{485, 238}, {700, 242}}},
      {Kind::Capital, 12, 1, {{471, 534}, {471, 143}}},
      {Kind::Capital, 12, 2, {{495, 129}, {708, 129}}},
      {Kind::Capital, 20, 1, {{414, 544}, {751, 544}}},
      {Kind::Capital, 20, 2, {{565, 538}, {565, 133}}},
      {Kind::Capital, 15, 1, {{631, 546}, {590, 544}, {561, 539}, {551, 536}, {538, 534}, {515, 528},
                              {490, 518}, {470, 512}, {455, 504}, {432, 490}, {413, 478}, {400, 470},
                              {392, 452}, {386, 430}, {376, 387}, {373, 363}, {372, 324}, {383, 286},
                              {394, 256}, {407, 225}, {422, 201}, {447, 169}, {461, 162}, {490, 150},
                              {534, 144}, {567, 144}, {591, 144}, {627, 147}, {651, 152}, {671, 156},
                              {695, 168}, {720, 198}, {730, 213}, {746, 260}, {751, 288}, {753, 304},
                              {753, 341}, {747, 360}, {734, 394}, {724, 418}, {713, 451}, {708, 469},
                              {705, 489}, {704, 493}}},
      {Kind::Small, 9, 1, {{585, 381}, {585, 168}}},
      {Kind::Small, 9, 2, {{582, 494}}},
      {Kind::Small, 12, 1, {{587, 490}, {587, 174}}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(points(row.kind, row.item, row.stroke), row.points)
        << itemName(row.kind, row.item) << " stroke " << row.stroke;
  }

  // Of the capital C only the ends are given; 64 points lie between them.
  const Points c = points(Kind::Capital, 3, 1);
  // An assertion, because the slices below take the first 8 and the last 4 points and would run
  // outside a shorter vector.
  ASSERT_EQ(c.size(), 76u);
  const Points start{{752, 415}, {749, 421}, {746, 429}, {741, 437},
                     {737, 444}, {730, 452}, {724, 460}, {717, 471}};
  const Points end{{725, 212}, {731, 221}, {737, 227}, {744, 233}};
  EXPECT_EQ(Points(c.begin(), c.begin() + 8), start);
  EXPECT_EQ(Points(c.end() - 4, c.end()), end);
}

// Points per stroke of the hand-made paths, stroke by stroke.
TEST(StrokePaths, LettersHaveTheirDrawnPointCounts) {
  // The outer index is the item less one, and each inner list has one count per stroke in drawing
  // order. The second entry, {2, 28, 27}, is B: a stem of two points and two bowls. A count of 1
  // is a dot.
  const std::vector<std::vector<size_t>> capitals = {
      {2, 2, 2}, {2, 28, 27},  {76},    {2, 36},     {2, 2, 2, 2}, {2, 2, 2},    {32, 2, 2},
      {2, 2, 2}, {2, 2, 2},    {30},    {2, 2, 2},   {2, 2},       {2, 2, 2, 2}, {2, 2, 2},
      {44},      {2, 24},      {32, 8}, {2, 25, 11}, {48},         {2, 2},       {29},
      {2, 2},    {2, 2, 2, 2}, {2, 2},  {2, 2, 2},   {2, 2, 2}};
  const std::vector<std::vector<size_t>> smalls = {
      {33, 28}, {2, 22},   {43},    {23, 2},     {2, 33},      {22, 2}, {29, 21},   {2, 17},  {2, 1},
      {20, 1},  {2, 2, 2}, {2},     {2, 21, 18}, {2, 25},      {40},    {2, 22},    {30, 2},  {2, 13},
      {63},     {19, 2},   {23, 2}, {2, 2},      {2, 2, 2, 2}, {2, 2},  {2, 2, 12}, {2, 2, 2}};
  for (const auto& [kind, table] : {std::pair{Kind::Capital, capitals}, std::pair{Kind::Small, smalls}}) {
    size_t total = 0;
    for (int item = 1; item <= 26; ++item) {
      std::vector<size_t> counts;
      for (const auto stroke : strokePaths(kind, item)) counts.push_back(stroke.size());
      EXPECT_EQ(counts, table[item - 1]) << itemName(kind, item);
      total += std::accumulate(counts.begin(), counts.end(), size_t{0});
    }
    // The totals are written out apart from the tables, so a count changed in both a path and its
    // table entry still shows here.
    EXPECT_EQ(total, kind == Kind::Capital ? 550u : 639u);
  }
}

TEST(StrokePaths, EveryItemHasOnePathPerStrokeInsideTheLetterBox) {
  for (const Kind kind : kKinds) {
    for (int item = 1; item <= tracing::itemCount(kind); ++item) {
      const auto strokes = strokePaths(kind, item);
      // The paths and the stroke tables are separate data, and this ties them together: a stroke
      // added to one must be added to the other.
      ASSERT_EQ(static_cast<int>(strokes.size()), tracing::strokeCount(kind, item)) << itemName(kind, item);
      for (size_t s = 0; s < strokes.size(); ++s) {
        const auto stroke = strokes[s];
        ASSERT_FALSE(stroke.empty());
        double length = 0;
        for (size_t i = 0; i < stroke.size(); ++i) {
          // These are the centred points, so a change to the centring can push a point out of the
          // box even if the drawing is untouched.
          EXPECT_TRUE(stroke[i].x >= 280 && stroke[i].x <= 744 && stroke[i].y >= 170 && stroke[i].y <= 640)
              << itemName(kind, item) << " stroke " << s + 1 << " point " << i << " (" << stroke[i].x << ", "
              << stroke[i].y << ")";
          // Adds up the straight pieces between neighbouring points, starting at the second point
          // because each piece needs the one before it.
          if (i > 0) length += std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y);
        }
        // Only the dots of i and j are a single point; every other stroke goes somewhere.
        const bool dot = kind == Kind::Small && (item == 9 || item == 10) && s == 1;
        // Compared both ways: a dot with two points fails, and so does any other stroke with just
        // one. Here s counts from 0, so the dot at s == 1 is stroke 2 in the message.
        EXPECT_EQ(stroke.size() == 1, dot) << itemName(kind, item) << " stroke " << s + 1;
        // A dot has no pieces, so its length stays 0 and the lower bound can't apply to it.
        if (!dot) {
          EXPECT_GT(length, 30) << itemName(kind, item) << " stroke " << s + 1;
        }
      }
    }
  }
}

// Every item is moved by one offset, so that the middle of its points' box is where the scene centres it:
// the picture centre, small letters (shown lower) that much above it. The strokes keep their shapes.
TEST(StrokePaths, EveryItemIsCentredByOneOffsetOfItsDrawnPoints) {
  for (const Kind kind : kKinds) {
    // Small letters are lowered by the drop when they are shown, so their points are centred that
    // much higher to end up in the middle.
    const int middleY = tracing::kPictureCentre.y + (kind == Kind::Small ? tracing::kSmallLetterDrop : 0);
    for (int item = 1; item <= tracing::itemCount(kind); ++item) {
      SCOPED_TRACE(itemName(kind, item));
      const auto drawn = tracing::drawnStrokePaths(kind, item);
      const auto centred = strokePaths(kind, item);
      const PathPoint offset = tracing::centringOffset(kind, item);
      // The loops index both sets with the sizes of the drawn one, so the sizes must agree before
      // any point is read.
      ASSERT_EQ(drawn.size(), centred.size());
      // The box starts from the first point and grows over all strokes, since the item is centred
      // as a whole and not stroke by stroke. This needs at least one stroke with a point.
      int left = centred[0][0].x, right = left, bottom = centred[0][0].y, top = bottom;
      for (size_t s = 0; s < drawn.size(); ++s) {
        ASSERT_EQ(drawn[s].size(), centred[s].size());
        for (size_t i = 0; i < drawn[s].size(); ++i) {
          EXPECT_EQ(centred[s][i].x, drawn[s][i].x + offset.x);
          EXPECT_EQ(centred[s][i].y, drawn[s][i].y + offset.y);
          left = std::min(left, centred[s][i].x), right = std::max(right, centred[s][i].x);
          bottom = std::min(bottom, centred[s][i].y), top = std::max(top, centred[s][i].y);
        }
      }
      // Twice the middle is compared, which avoids halves. The offset is in whole units, so an odd
      // sum can't be matched exactly: a box from 400 to 601 sums to 1001, and any shift changes
      // that by an even amount, leaving 1 over.
      EXPECT_LE(std::abs(left + right - 2 * tracing::kPictureCentre.x), 1);
      EXPECT_LE(std::abs(bottom + top - 2 * middleY), 1);
    }
  }
}

// The factors fx and fy scale the design frame to the window. The expected ends are already scaled
// and, for small letters, lowered, but they leave out the centring offset, which the test adds.
struct DemoCase {
  Kind kind;
  int item;
  int stroke;
  float fx, fy;
  tracing::WindowPoint first, last;
};

TEST(StrokePaths, DemonstrationPathsAreScaledToTheWindowAndSmallLettersLowered) {
  // In the second row 568 * 2 = 1136 and 512 * 2 = 1024. Small letters drop by 68 before scaling:
  // the dot of i at height 494 goes to 426, and at fy 0.5 to 213. Scaling first and lowering after
  // would give 179.
  const DemoCase cases[] = {
      {Kind::Capital, 1, 1, 1, 1, {568, 512}, {408, 147}},
      {Kind::Capital, 1, 1, 2, 2, {1136, 1024}, {816, 294}},
      {Kind::Small, 9, 1, 1, 1, {585, 313}, {585, 100}},
      {Kind::Small, 9, 2, 1, 1, {582, 426}, {582, 426}},
      {Kind::Small, 9, 2, 1.5f, 0.5f, {873, 213}, {873, 213}},
  };
  // The cases give the drawn points; the path runs over the centred ones, scaled.
  for (const auto& c : cases) {
    const auto path = tracing::demoPath(c.kind, c.item, c.stroke, c.fx, c.fy);
    // The path keeps every point of its stroke, none added or dropped. The check comes before
    // front() and back(), which need a path that isn't empty.
    ASSERT_EQ(path.size(), strokePaths(c.kind, c.item)[c.stroke - 1].size());
    const PathPoint offset = tracing::centringOffset(c.kind, c.item);
    // The offset is scaled with the point, as (drawn + offset) * fx equals drawn * fx + offset *
    // fx. At fx 2 an offset of 10 units moves the point by 20 in the window.
    EXPECT_FLOAT_EQ(path.front().x, c.first.x + offset.x * c.fx);
    EXPECT_FLOAT_EQ(path.front().y, c.first.y + offset.y * c.fy);
    EXPECT_FLOAT_EQ(path.back().x, c.last.x + offset.x * c.fx);
    EXPECT_FLOAT_EQ(path.back().y, c.last.y + offset.y * c.fy);
  }
  // The capital C is drawn in a single stroke, so asking for its second gives an empty path.
  EXPECT_TRUE(tracing::demoPath(Kind::Capital, 3, 2, 1, 1).empty());
}

TEST(StrokePaths, ItemsOutsideTheTablesHaveNoStrokes) {
  for (const Kind kind : kKinds) {
    // Item 0 and the item after the last are the nearest numbers outside the range. They yield
    // empty or zero results, so a loop over their strokes does nothing.
    EXPECT_TRUE(strokePaths(kind, 0).empty());
    EXPECT_TRUE(strokePaths(kind, tracing::itemCount(kind) + 1).empty());
    EXPECT_EQ(tracing::strokeCount(kind, 0), 0);
    EXPECT_EQ(tracing::segmentTotal(kind, tracing::itemCount(kind) + 1), 0);
  }
}

// Row by row: the stroke count, rising stroke ends, zeros after them, and the segment totals.
TEST(StrokeTables, RowsAgreeWithTheirStrokeCounts) {
  struct Family {
    Kind kind;
    const int32_t* strokes;
    // The two-dimensional table seen as one flat run of entries, so that rows of 4 and rows of 6
    // can share the same checks.
    const int32_t* ends;
    int width;       // entries per stroke-end row
    int maxStrokes;  // 4 for letters, 6 for numbers
    int maxTotal;    // the most segments of one item
    int sum;         // the segments of all items together
  };
  const Family families[] = {
      {Kind::Capital, subLine1, &lineBrek1[0][0], 4, 4, 26, 420},
      {Kind::Small, subLine, &lineBrek[0][0], 4, 4, 21, 323},
      {Kind::Number, subLine2, &lineBrek2[0][0], 6, 6, 27, 371},
  };
  for (const auto& f : families) {
    // Items count from 1, so row 0 belongs to none and must stay zero in both tables.
    EXPECT_EQ(f.strokes[0], 0);
    for (int e = 0; e < f.width; ++e) EXPECT_EQ(f.ends[e], 0);
    int sum = 0;
    int largest = 0;
    for (int n = 1; n <= tracing::itemCount(f.kind); ++n) {
      // The row of item n starts n widths in: for number 3 that is entry 18.
      const int32_t* row = f.ends + n * f.width;
      const int strokes = f.strokes[n];
      // Both bounds are asserted because row[strokes - 1] is read below: no strokes would read
      // before the row, and too many would read into the next item's.
      ASSERT_GE(strokes, 1);
      ASSERT_LE(strokes, f.maxStrokes);
      // Counting the entries in use catches a stroke count that was changed without its row, or
      // the reverse.
      const int nonZero =
          static_cast<int>(std::count_if(row, row + f.width, [](int32_t e) { return e != 0; }));
      EXPECT_EQ(nonZero, strokes) << itemName(f.kind, n);
      // Ends are running totals, so they must rise strictly; two equal ends would mean a stroke
      // without segments.
      for (int s = 1; s < strokes; ++s) EXPECT_LT(row[s - 1], row[s]) << itemName(f.kind, n);
      for (int e = strokes; e < f.width; ++e) EXPECT_EQ(row[e], 0) << itemName(f.kind, n);
      // As the ends are cumulative, the last one in use is also the item's segment total.
      EXPECT_EQ(tracing::segmentTotal(f.kind, n), row[strokes - 1]);
      int perStroke = 0;
      // Each stroke's share is its end less the one before, so the shares must add up to the last
      // end. Number ten starts with ends 4 and 9, which are strokes of 4 and 5 segments.
      for (int s = 1; s <= strokes; ++s) perStroke += tracing::strokeSegments(f.kind, n, s);
      EXPECT_EQ(perStroke, row[strokes - 1]) << itemName(f.kind, n);
      sum += row[strokes - 1];
      largest = std::max(largest, row[strokes - 1]);
    }
    // Exact values, not limits: adding or removing a segment anywhere means updating the sum, and
    // perhaps the maximum, in the families above.
    EXPECT_EQ(largest, f.maxTotal);
    EXPECT_EQ(sum, f.sum);
  }
}

TEST(StrokeTables, NamedRowsReadAsTheyShouldBe) {
  // Single-segment strokes: G's bar end, the dots of i and j.
  EXPECT_EQ(tracing::strokeSegments(Kind::Capital, 7, 3), 1);
  EXPECT_EQ(tracing::strokeSegments(Kind::Small, 9, 2), 1);
  EXPECT_EQ(tracing::strokeSegments(Kind::Small, 10, 2), 1);
  // Eighteen is the only number that uses all six strokes.
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(subLine2[n] == 6, n == 18) << n;
  // The sixth end is also the total, 25. That is below the 27 of the longest number, so the most
  // strokes doesn't mean the most segments.
  EXPECT_EQ(tracing::strokeEnd(Kind::Number, 18, 6), 25);
  // Ten to nineteen begin with the two strokes of the one.
  for (int n = 10; n <= 19; ++n) {
    // Ends 4 and 9 put the one in segments 1 to 9, so the second digit of each of these numbers
    // starts at segment 10.
    EXPECT_EQ(lineBrek2[n][0], 4) << n;
    EXPECT_EQ(lineBrek2[n][1], 9) << n;
  }
}

}  // namespace
