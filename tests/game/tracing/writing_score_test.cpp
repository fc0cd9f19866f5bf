// The score of a letter or number written from memory: clean writings of every item get three stars,
// wobbly ones too, the score falls steadily as the hand gets worse, the usual mistakes of children stay
// below the pass mark, and the writings in the fixture score as they were judged when recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tests/game/tracing/tracing_driver.h"
#include "tracing/writing_score.h"

namespace tracing::test {
namespace {

// A hand's wobble: a slow sway of `amplitude` design units and a jitter of a fifth of it, over points a
// few units apart, as a finger gives them.
Writing wobbly(const Writing& writing, double amplitude, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> phase(0, 2 * M_PI);
  std::normal_distribution<double> jitter(0, amplitude / 5);
  Writing result;
  for (const WrittenStroke& stroke : writing) {
    WrittenStroke dense;
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
      const int steps = std::max(1, static_cast<int>(stroke[i].distance(stroke[i + 1]) / 6));
      for (int k = 0; k < steps; ++k)
        dense.push_back(stroke[i] + (stroke[i + 1] - stroke[i]) * (float(k) / steps));
    }
    dense.push_back(stroke.back());
    const double px = phase(random), py = phase(random);
    WrittenStroke moved;
    for (size_t i = 0; i < dense.size(); ++i) {
      const double t = static_cast<double>(i) / std::max<size_t>(1, dense.size() - 1);
      moved.push_back(dense[i] +
                      engine::Vec2{static_cast<float>(amplitude * std::sin(5 * t + px) + jitter(random)),
                                   static_cast<float>(amplitude * std::sin(4 * t + py) + jitter(random))});
    }
    result.push_back(std::move(moved));
  }
  return result;
}

// The same writing elsewhere and at another size: the child writes in the middle of the screen, but not
// always the same size.
Writing movedAndScaled(const Writing& writing, engine::Vec2 by, float scale) {
  Writing result = writing;
  for (WrittenStroke& stroke : result)
    for (engine::Vec2& p : stroke) p = p * scale + by;
  return result;
}

TEST(WritingScore, CleanAndWobblyWritingsOfEveryItemGetThreeStars) {
  for (const Item& item : everyItem()) {
    SCOPED_TRACE(nameOf(item));
    const Writing model = modelWriting(item.kind, item.item);
    EXPECT_EQ(scoreWriting(model, model).stars, 3);
    EXPECT_EQ(scoreWriting(model, movedAndScaled(model, {-120, 60}, 0.7f)).stars, 3);
    for (unsigned seed = 1; seed <= 3; ++seed) {
      const WritingScore wobble = scoreWriting(model, wobbly(model, 4, seed));
      EXPECT_EQ(wobble.stars, 3) << "seed " << seed << ", score " << wobble.score;
    }
  }
}

TEST(WritingScore, TheScoreFallsSteadilyAsTheHandGetsWorse) {
  constexpr double kNoise[] = {0, 4, 8, 16, 32, 64};
  std::vector<double> meanScores;
  for (const double amplitude : kNoise) {
    double sum = 0;
    int count = 0;
    for (const Item& item : everyItem()) {
      const Writing model = modelWriting(item.kind, item.item);
      for (unsigned seed = 1; seed <= 2; ++seed)
        sum += scoreWriting(model, wobbly(model, amplitude, seed)).score;
      count += 2;
    }
    meanScores.push_back(sum / count);
    // The figures, for the XML report (--gtest_output=xml).
    RecordProperty("mean_score_at_noise_" + std::to_string(static_cast<int>(amplitude)),
                   std::to_string(sum / count));
  }
  for (size_t i = 1; i < meanScores.size(); ++i)
    EXPECT_LT(meanScores[i], meanScores[i - 1]) << "noise " << kNoise[i] << " against " << kNoise[i - 1];
  EXPECT_GE(meanScores[1], kThreeStarScore);
  EXPECT_LT(meanScores.back(), kTwoStarScore);
}

Writing without(Writing writing, size_t stroke) {
  writing.erase(writing.begin() + static_cast<std::ptrdiff_t>(stroke));
  return writing;
}

Writing mirrored(Writing writing) {
  for (WrittenStroke& stroke : writing)
    for (engine::Vec2& p : stroke) p.x = 2 * kPictureCentre.x - p.x;
  return writing;
}

Writing reordered(Writing writing, size_t a, size_t b) {
  std::swap(writing[a], writing[b]);
  return writing;
}

Writing reversedStroke(Writing writing, size_t stroke) {
  std::reverse(writing[stroke].begin(), writing[stroke].end());
  return writing;
}

TEST(WritingScore, TheUsualMistakesStayBelowThePassMark) {
  const Writing capitalA = modelWriting(Kind::Capital, 1);
  const Writing capitalE = modelWriting(Kind::Capital, 5);
  const Writing capitalL = modelWriting(Kind::Capital, 12);
  const Writing capitalT = modelWriting(Kind::Capital, 20);
  const Writing smallB = modelWriting(Kind::Small, 2);
  const Writing smallD = modelWriting(Kind::Small, 4);
  const Writing smallI = modelWriting(Kind::Small, 9);
  const Writing three = modelWriting(Kind::Number, 3);
  struct Case {
    const char* name;
    const Writing& model;
    Writing written;
  };
  const Case cases[] = {
      {"an E without its middle bar", capitalE, without(capitalE, 2)},
      {"a b written as a d", smallB, smallD},
      {"a mirrored 3", three, mirrored(three)},
      {"an i without its dot", smallI, without(smallI, 1)},
      {"an A with its legs in the wrong order", capitalA, reordered(capitalA, 0, 1)},
      {"an E with its bars in the wrong order", capitalE, reordered(capitalE, 1, 3)},
      {"an L with its stem drawn backwards", capitalL, reversedStroke(capitalL, 0)},
      {"a T with its stem drawn backwards", capitalT, reversedStroke(capitalT, 1)},
      {"a 3 with its top drawn backwards", three, reversedStroke(three, 0)},
  };
  for (const Case& bad : cases) {
    for (const double wobble : {0.0, 4.0}) {
      const WritingScore result =
          scoreWriting(bad.model, wobble > 0 ? wobbly(bad.written, wobble, 7) : bad.written);
      EXPECT_LT(result.stars, kPassStars)
          << bad.name << (wobble > 0 ? ", wobbly" : "") << ": score " << result.score;
    }
  }
}

// Ten writings, made with a hand's wobble, slant, uneven pace and size, recorded as point lists with the
// stars a grown-up gave each: "item stars" on one line, then one line of "x y x y ..." per stroke, and
// an empty line between writings.
struct Recorded {
  std::string item;
  int stars = 0;
  Writing writing;
};

std::vector<Recorded> readRecorded(const std::string& file) {
  std::ifstream in(file);
  std::vector<Recorded> writings;
  std::string line;
  Recorded current;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') {
      if (!current.writing.empty()) writings.push_back(std::move(current));
      current = {};
      continue;
    }
    std::istringstream fields(line);
    if (current.item.empty()) {
      fields >> current.item >> current.stars;
      continue;
    }
    WrittenStroke stroke;
    float x = 0, y = 0;
    while (fields >> x >> y) stroke.push_back({x, y});
    current.writing.push_back(std::move(stroke));
  }
  if (!current.writing.empty()) writings.push_back(std::move(current));
  return writings;
}

Item itemOf(const std::string& id) {
  const std::string kind = id.substr(0, id.find(':'));
  const std::string name = id.substr(id.find(':') + 1);
  if (kind == "number") return {Kind::Number, std::stoi(name)};
  return {kind == "capital" ? Kind::Capital : Kind::Small, std::tolower(name[0]) - 'a' + 1};
}

TEST(WritingScore, TheRecordedWritingsScoreAsTheyWereJudged) {
  const std::vector<Recorded> writings =
      readRecorded((std::filesystem::path(__FILE__).parent_path() / "hand_writings.txt").string());
  ASSERT_EQ(writings.size(), 10u);
  for (const Recorded& recorded : writings) {
    const Item item = itemOf(recorded.item);
    const WritingScore result = scoreWriting(modelWriting(item.kind, item.item), recorded.writing);
    EXPECT_EQ(result.stars, recorded.stars) << recorded.item << ": score " << result.score << ", distance "
                                            << result.distance << ", worst stroke " << result.worstStroke;
  }
}

}  // namespace
}  // namespace tracing::test
