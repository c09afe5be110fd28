/*
 * Checks ComputeAutoRange, which widens one column's estimates into an axis range given as low and
 * high texts. Each table row makes one station per estimate with an observed value of 1. The
 * fixture test checks the three real parameter columns. The last test lists the inputs that give
 * no range at all.
 */
#include "accuracy/auto_scale.h"

#include <gtest/gtest.h>

#include "support_fixture.h"

namespace kes {
namespace {

using testing::MakePairs;

// One table row: the estimates of successive stations, and the exact texts expected for the two
// ends of the range.
struct RangeCase {
  const char* name;
  std::vector<double> estimates;
  const char* low;
  const char* high;
};

// Lets gtest print a failing row by its name instead of as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class AutoScaleTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AutoScaleTable, WritesTheWidenedRange) {
  const RangeCase& c = GetParam();
  std::vector<std::pair<double, double>> pairs;
  for (double e : c.estimates) pairs.emplace_back(e, 1.0);
  const auto d = MakePairs(pairs);
  const auto range = ComputeAutoRange(d.Ref, d.Run, ColFirstParam);
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->LowText(), c.low);
  EXPECT_EQ(range->HighText(), c.high);
}

// For example, {3.2, 15, 27.8} widens to 0 and 30. A missing value or 1e39 among the estimates
// leaves that result unchanged. A column with no usable estimate gives a low of "9500" above a
// high of "-9500".
INSTANTIATE_TEST_SUITE_P(
    Rows, AutoScaleTable,
    ::testing::Values(
        RangeCase{"Order1", {3.2, 15.0, 27.8}, "0", "30"},
        RangeCase{"OddMultiplesMoveOut", {5, 15}, "0", "20"},
        RangeCase{"HalfSteps", {2.5, 7.5}, "2", "8"},
        RangeCase{"OnlyMaximumDecidesOrder", {-50, 3}, "-50", "3"},
        RangeCase{"SinglePrecisionMinimum", {-12.3, -0.7}, "-12.35", "-0.65"},
        RangeCase{"BelowOne", {0.12, 0.47}, "0.1", "0.5"},
        RangeCase{"StartValuesTakePart", {12000, 15000}, "5000", "20000"},
        RangeCase{"AllEqual", {10, 10, 10}, "10", "10"},
        RangeCase{"AllMissing", {MissingValue, MissingValue}, "9500", "-9500"},
        RangeCase{"NoStation", {}, "9500", "-9500"},
        RangeCase{"MissingSkipped", {MissingValue, 3.2, 27.8}, "0", "30"},
        RangeCase{"MaximumTenIsOrderZero", {3, 10}, "3", "10"},
        RangeCase{"MaximumTenAndAHalfIsOrderOne", {3, 10.5}, "0", "15"},
        RangeCase{"AllZero", {0, 0}, "0", "0"},
        RangeCase{"BeyondFloatSkipped", {1e39, 3.2, 27.8}, "0", "30"}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

// Columns 6, 7 and 8 are the fixture's three parameters, and each expected pair comes from their
// leave-one-out estimates.
TEST(AutoScale, FixtureColumns) {
  const auto d = testing::FixtureRun();
  const struct {
    int col;
    const char* low;
    const char* high;
  } cases[] = {{6, "-55", "15"}, {7, "0", "70"}, {8, "0", "1000"}};
  for (const auto& c : cases) {
    const auto range = ComputeAutoRange(d.Ref, d.Run, c.col);
    ASSERT_TRUE(range.has_value()) << c.col;
    EXPECT_EQ(range->LowText(), c.low) << c.col;
    EXPECT_EQ(range->HighText(), c.high) << c.col;
  }
}

// A column one past ColCount, an empty RunResult, and a maximum of 3.4e38f, whose widening would
// pass the largest float, each give no value.
TEST(AutoScale, RefusesWhatCannotBeRanged) {
  const auto d = testing::FixtureRun();
  // A column the dataset does not have (a reference without parameters).
  EXPECT_FALSE(ComputeAutoRange(d.Ref, d.Run, d.Ref.ColCount + 1).has_value());
  // No run yet: the estimate table is empty.
  EXPECT_FALSE(ComputeAutoRange(d.Ref, RunResult{}, ColFirstParam).has_value());
  // The widened maximum would lie beyond the float range.
  EXPECT_FALSE(AutoRangeFromExtremes(1.0f, 3.4e38f).has_value());
}

}  // namespace
}  // namespace kes
