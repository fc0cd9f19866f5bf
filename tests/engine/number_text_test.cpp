// Numbers read from and written to text: the forms taken and refused, and the shortest text that reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/number_text.h"

namespace {

TEST(NumberTextTest, ReadsDecimalNumbersAndRefusesEveryOtherForm) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"0", 0.0},
      {"-1.5", -1.5},
      {"2e3", 2000.0},
      {".5", 0.5},
      {"7.", 7.0},
      {"1E-2", 0.01},
      {"", std::nullopt},
      {"-", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"+1", std::nullopt},
      {"0x10", std::nullopt},
      {"1e", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e999", std::nullopt},
      {"1e-999", std::nullopt},
      {"abc", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::parseDouble(c.text), c.value);
    int whole = 42;
    double real = 42;
    EXPECT_EQ(engine::parseNumber(c.text, real), c.value.has_value());
    EXPECT_EQ(real, c.value.value_or(42));
    // A whole-number reading takes digits only, and leaves the value alone when it refuses.
    const bool digits = c.value && *c.value == std::trunc(*c.value) &&
                        std::string_view(c.text).find_first_of(".eE") == std::string_view::npos;
    EXPECT_EQ(engine::parseNumber(c.text, whole), digits);
    EXPECT_EQ(whole, digits ? static_cast<int>(*c.value) : 42);
  }
  EXPECT_TRUE(std::isinf(*engine::parseDouble("-inf")));
  EXPECT_TRUE(std::isnan(*engine::parseFloat("nan")));
  // Beyond a float's range, though within a double's.
  EXPECT_EQ(engine::parseFloat("1e39"), std::nullopt);
  EXPECT_EQ(engine::parseDouble("1e39"), 1e39);
}

TEST(NumberTextTest, WritesTheShortestTextThatReadsBack) {
  // The shorter of the fixed and the scientific forms, the fixed one on a tie.
  const std::pair<double, const char*> doubles[] = {
      {0.1, "0.1"},      {1000.0, "1000"},
      {0.001, "0.001"},  {0.0001, "1e-04"},
      {1e20, "1e+20"},   {-1.5e-7, "-1.5e-07"},
      {2e3, "2000"},     {123456.789, "123456.789"},
      {1e100, "1e+100"}, {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const auto& [value, text] : doubles) EXPECT_EQ(engine::shortestText(value), text);
  EXPECT_EQ(engine::shortestText(0.1f), "0.1");
  EXPECT_EQ(engine::shortestText(-2.5f), "-2.5");
  EXPECT_EQ(engine::shortestText(1e12f), "1e+12");
  for (const double value : {1.0 / 3, 123456.789, 5e-324, std::numeric_limits<double>::max(), -0.0})
    EXPECT_EQ(engine::parseDouble(engine::shortestText(value)), value) << engine::shortestText(value);
  for (const float value : {1.0f / 3, 16777217.0f, std::numeric_limits<float>::min(), 3.4e38f})
    EXPECT_EQ(engine::parseFloat(engine::shortestText(value)), value) << engine::shortestText(value);
}

}  // namespace
