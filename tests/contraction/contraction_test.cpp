// Compound expressions of the library whose results change when a multiply and an add are
// fused into one instruction: with k = 1 + 2^-30, k * k - k * k is exactly 0 when each
// product is rounded, and +-2^-60 (the rounding error of k * k) when one of them is not.
// One row per kind of compound expression. Each row passes in any build of the library
// that keeps contraction off, and fails where the compiler fused that expression; the test
// command builds the library with -ffp-contract=fast -march=x86-64-v3 as well, to prove
// that its own flags win. Expected values are exact, or computed here under the same
// no-contraction rule as the library.

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <tavrel/tavrel.h>

namespace {

constexpr double k = 1.0 + 0x1p-30;
constexpr double kk = k * k;  // rounded: 1 + 2^-29, short of k^2 by 2^-60

std::vector<double> xyz(const MKVector& v) { return {v.x(), v.y(), v.z()}; }
std::vector<double> xyz(const MKPosition& p) { return {p.x(), p.y(), p.z()}; }
std::vector<double> row(const MKMatrix& m, int i)
{
    return {m.element(i, 0), m.element(i, 1), m.element(i, 2)};
}
std::vector<double> bounds(const MKInterval& r) { return {r.low(), r.high()}; }

struct Case {
    const char* what;
    std::function<std::vector<double>()> result;
    std::vector<double> expected;
};

// Rows (k, -k, 0), (0, k, k), (k, 0, -k): each row's products with (k, k, k) cancel.
const MKMatrix kCancelling(MKVector(k, -k, 0.0), MKVector(0.0, k, -k), MKVector(k, 0.0, -k));

TEST(Contraction, CompoundExpressionsRoundEveryProduct)
{
    const MKVector kkk(k, k, k);
    const MKTransf shifted(GetScalingMatrix(1.0), MKVector(-kk, -kk, -kk), k, 0, 0, 0);
    const MKTransf mixing(kCancelling, MKVector(), 1.0, 0, 0, 0);
    const MKPosition collinear[] = {MKPosition(0.0, 0.0, 0.0), MKPosition(k, k, 0.0),
                                    MKPosition(2 * k, 2 * k, 0.0)};
    // (1 - t) a + t b with t = 1 + k, a = t, b = k: -k t + t k.
    const double t = 2.0 + 0x1p-30;
    const double t_low = t, k_high = k;
    // The rotation matrix's diagonal is ((1 - c) n_i) n_i + c; c is read back from a
    // rotation about no axis, which leaves cos(angle) on its diagonal.
    // (This angle and axis give a fused diagonal element that differs.)
    const double angle = 29 * 0.0137;
    const double c = GetRotationMatrix(angle, MKVector()).element(0, 0);
    const MKVector axis(3.0, 1.0, 29.0);
    const MKUnitVector n = normalise(axis);  // as the factory normalises it
    const MKMatrix rotation = GetRotationMatrix(angle, axis);

    const Case cases[] = {
        {"cross product", [&] { return xyz(kkk * kkk); }, {0.0, 0.0, 0.0}},
        {"dot product, x and y terms",
         [] { return std::vector<double>{MKVector(k, -k, 0.0) % MKVector(k, k, 5.0)}; },
         {0.0}},
        {"dot product, y and z terms",
         [] { return std::vector<double>{MKVector(0.0, k, k) % MKVector(3.0, k, -k)}; },
         {0.0}},
        {"point dot direction",
         [] { return std::vector<double>{MKPosition(k, -k, 0.0) % MKVector(k, k, 0.0)}; },
         {0.0}},
        {"matrix product",
         [&] { return row(kCancelling * MKMatrix(kkk, kkk, kkk), 2); },
         {0.0, 0.0, 0.0}},
        {"matrix product, sums",
         [&] { return row(MKMatrix(kkk, kkk, kkk) * kCancelling.transpose(), 1); },
         {0.0, 0.0, 0.0}},
        {"row vector times matrix",
         [&] { return xyz(kkk * kCancelling.transpose()); },
         {0.0, 0.0, 0.0}},
        {"matrix times column vector", [&] { return xyz(kCancelling * kkk); }, {0.0, 0.0, 0.0}},
        {"point times matrix",
         [&] { return xyz(MKPosition(k, k, k) * kCancelling.transpose()); },
         {0.0, 0.0, 0.0}},
        {"transform of a point, (p A) s + t",
         [&] { return xyz(MKPosition(k, k, k) * shifted); },
         {0.0, 0.0, 0.0}},
        {"transform of a vector, (v A) s", [&] { return xyz(kkk * mixing.inverse().inverse()); },
         xyz(kkk * kCancelling)},
        {"composition, (t_a A_b) s_b + t_b",
         [&] { return xyz((GetTranslateTransf(kkk) * shifted).translation()); },
         {0.0, 0.0, 0.0}},
        {"rotation matrix diagonal",
         [&] {
             return std::vector<double>{rotation.element(0, 0), rotation.element(1, 1),
                                        rotation.element(2, 2)};
         },
         {((1.0 - c) * n.x()) * n.x() + c, ((1.0 - c) * n.y()) * n.y() + c,
          ((1.0 - c) * n.z()) * n.z() + c}},
        {"polygon area of collinear points",
         [&] { return std::vector<double>{GetSignedAreaOfPolygon(3, collinear, MKZAxis)}; },
         {0.0}},
        {"point interpolation, (1 - t) a + t b",
         [&] { return xyz(interpolate(t, MKPosition(t, 0, 0), MKPosition(k, 0, 0))); },
         {0.0, 0.0, 0.0}},
        {"interval interpolation",
         [&] {
             return std::vector<double>{
                 MKInterval(MK_INTERVAL_INFINITE, &t_low, &k_high).interpolate(t)};
         },
         {0.0}},
        {"parameter cross product",
         [] { return std::vector<double>{MKParVector(k, k) * MKParVector(k, k)}; },
         {0.0}},
        {"parameter dot product",
         [] { return std::vector<double>{MKParVector(k, -k) % MKParVector(k, k)}; },
         {0.0}},
        {"box times matrix",
         [&] { return bounds((MKBox(MKPosition(k, k, k)) * kCancelling.transpose()).x_range()); },
         {0.0, 0.0}},
        {"box extent along a direction",
         [&] {
             MKUnitVector u;
             u.x() = k;
             u.y() = -k;
             return bounds(u % MKBox(MKPosition(k, k, 3.0)));
         },
         {0.0, 0.0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const std::vector<double> got = row.result();
        ASSERT_EQ(got.size(), row.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], row.expected[i]) << "component " << i;
    }
}

}  // namespace
