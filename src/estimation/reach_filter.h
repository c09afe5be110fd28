#pragma once
// The test of reach for a list of candidate stations, the innermost loop of
// finding each point's stations, and the weights of those kept, made from
// the square sums the test leaves.

namespace kes {

// Writes the number ids[c] of every candidate c in c0 .. c1 - 1 (position
// xs[c], ys[c]) within reach of (px, py) to out, in the candidates' order,
// with its square sum (dx * dx + dy * dy, PlanarDistance before its root) to
// squares, and returns how many. In reach: a square sum above 0 and not
// above reachSquared (SquaredReach of the radius). out and squares need room
// for c1 - c0 + 3 values: up to three beyond the count may be written.
int KeepInReach(const double* xs, const double* ys, const int* ids, int c0, int c1, double px, double py,
                double reachSquared, int* out, double* squares);

// The variants of KeepInReach: one candidate at a time, or four at a time
// with AVX2. Both keep the same; KeepInReach takes the fastest this
// processor has, and the tests force the other.
enum class ReachVariant { OneByOne, FourByFour };
using KeepInReachFunction = int (*)(const double* xs, const double* ys, const int* ids, int c0, int c1, double px,
                                    double py, double reachSquared, int* out, double* squares);
// Empty where this processor cannot run the variant.
KeepInReachFunction KeepInReachOf(ReachVariant variant);
KeepInReachFunction FastestKeepInReach();

// Replaces each of values[0 .. count) by Weight(its square root, exponent):
// the weights of stations from their square sums, as Weight(PlanarDistance)
// makes them.
void WeighSquares(double* values, int count, double exponent);

}  // namespace kes
