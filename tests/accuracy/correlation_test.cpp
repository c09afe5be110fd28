/*
 * Checks PearsonR, the correlation of estimate against observed value in one column, and RText,
 * which shows it with at most four decimals, or as empty text when there is no value. The table
 * rows cover skipped missing sides, fewer than two pairs, constant sides and overflowing sums;
 * each of these cases has no r and shows "".
 */
#include "accuracy/correlation.h"

#include <gtest/gtest.h>

#include "support_fixture.h"

namespace kes {
namespace {

using testing::MakePairs;

// One row: the (estimate, observed) pairs for successive stations and the text expected for their
// r.
struct RCase {
  const char* name;
  std::vector<std::pair<double, double>> pairs;  // (estimate, observed)
  const char* text;
};

void PrintTo(const RCase& c, std::ostream* os) { *os << c.name; }

class RLabel : public ::testing::TestWithParam<RCase> {};

TEST_P(RLabel, ShowsRoundedR) {
  const RCase& c = GetParam();
  const auto d = MakePairs(c.pairs);
  EXPECT_EQ(RText(PearsonR(d.Ref, d.Run, ColFirstParam)), c.text);
}

// AlmostMissingCounts shows that only the exact MissingValue is skipped. -9999.000001 stays in as
// an ordinary pair and pulls r down to -0.7559.
INSTANTIATE_TEST_SUITE_P(
    Cases, RLabel,
    ::testing::Values(
        RCase{"ThreePairs", {{1, 2}, {2, 4}, {3, 5}}, "0.982"},
        RCase{"TwoPairsGiveMinusOne", {{1, 5}, {2, 3}}, "-1"},
        RCase{"TwoPairsGiveOne", {{1, 3}, {2, 5}}, "1"},
        RCase{"MissingOnEitherSideSkipped",
              {{1, 2}, {MissingValue, 100}, {2, 4}, {50, MissingValue}, {3, 5}},
              "0.982"},
        RCase{"AlmostMissingCounts", {{1, 2}, {2, 4}, {-9999.000001, 5}}, "-0.7559"},
        RCase{"NoPair", {{MissingValue, 1}, {2, MissingValue}}, ""},
        RCase{"SinglePair", {{1, 2}}, ""},
        RCase{"EqualEstimates", {{4, 2}, {4, 3}, {4, 9}}, ""},
        RCase{"EqualObservations", {{1, 7}, {2, 7}}, ""},
        RCase{"SumsOverflow", {{1e308, 1}, {1e308, 2}, {1, 3}}, ""},
        RCase{"NoStation", {}, ""}),
    [](const ::testing::TestParamInfo<RCase>& info) { return info.param.name; });

// Trailing zeros are dropped, so 0.49999999 gives "0.5". A value that rounds to zero prints "0"
// with no minus sign. No value prints "".
TEST(RText, RoundsHalfToEvenOnTheBinaryValue) {
  EXPECT_EQ(RText(0.912349), "0.9123");
  EXPECT_EQ(RText(0.91236), "0.9124");
  EXPECT_EQ(RText(0.49999999), "0.5");
  EXPECT_EQ(RText(-0.05), "-0.05");
  EXPECT_EQ(RText(-0.00004), "0");
  // 0.00005 lies just above its binary value's half, 0.00015 just below.
  EXPECT_EQ(RText(0.00005), "0.0001");
  EXPECT_EQ(RText(0.00015), "0.0001");
  // Exact binary halves go to the even digit.
  EXPECT_EQ(RText(0.03125), "0.0312");
  EXPECT_EQ(RText(0.09375), "0.0938");
  EXPECT_EQ(RText(std::nullopt), "");
}

TEST(PearsonR, FixtureColumns) {
  const auto d = testing::FixtureRun();
  EXPECT_EQ(RText(PearsonR(d.Ref, d.Run, 6)), "-0.9914");
  EXPECT_EQ(RText(PearsonR(d.Ref, d.Run, 7)), "-0.9005");
  EXPECT_EQ(RText(PearsonR(d.Ref, d.Run, 8)), "-0.9994");
  // Column 9 lies past the fixture's three parameters, so no r is formed.
  EXPECT_FALSE(PearsonR(d.Ref, d.Run, 9).has_value());
}

}  // namespace
}  // namespace kes
