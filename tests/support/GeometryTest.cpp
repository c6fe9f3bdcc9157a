/*
 * Checks vectors, matrices, rotations and planes, partly against glm and partly against results
 * worked out by hand. The fixture supplies repeatable random angles and matrices, and the helpers
 * compare element by element within a tolerance. Exact comparison is kept for cases whose results
 * must carry no rounding, such as directions along the axes.
 */
#include "support/geometry/Plane.h"
#include "support/geometry/Rotation.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

#include <random>

namespace {

constexpr float kTolerance = 2e-4f;

class Geometry : public testing::Test {
protected:
    Geometry() { icMath::Init(); }

    float random(float limit) { return std::uniform_real_distribution(-limit, limit)(m_generator); }
    // The order is pitch, yaw, roll. Pitch stays clear of 90 degrees, where yaw and roll merge and
    // could not be recovered. The other two stay clear of the jump at 180.
    icAngles randomAngles() { return {random(85), random(179), random(179)}; }

    template <std::size_t N>
    icMatrix<N> randomMatrix()
    {
        // A heavy diagonal keeps it and its blocks well away from singular.
        icMatrix<N> matrix;
        // Each diagonal element is at least N, while the other N - 1 elements of its row add up to
        // at most N - 1. For N = 3 that is 3 or more against 2 or less, so no such matrix is
        // singular.
        for (std::size_t i = 0; i < N * N; ++i)
            matrix[i / N][i % N] = random(1) + (i / N == i % N ? N + 1 : 0);
        return matrix;
    }

    template <std::size_t N>
    void expectInversesMultiplyToIdentity();

private:
    // gtest builds the fixture anew for each test, so each test draws the same numbers whatever
    // ran before it.
    std::mt19937 m_generator{7};
};

// A braced list for `expected` takes no part in deduction, so T comes from `actual` alone and
// callers can write plain numbers.
template <typename T>
void expectNear(const icFloats<T>& actual, const T& expected, float tolerance = kTolerance)
{
    EXPECT_THAT(actual.values(), testing::Pointwise(testing::FloatNear(tolerance), expected.values()));
}

/// Our rows are glm's columns.
template <std::size_t N, typename Other>
void expectSameMatrix(const icMatrix<N>& actual, const Other& expected)
{
    for (std::size_t i = 0; i < N * N; ++i)
        EXPECT_NEAR(actual[i / N][i % N], expected[i / N][i % N], kTolerance) << actual.ToString(4);
}

template <std::size_t N>
void Geometry::expectInversesMultiplyToIdentity()
{
    const icMatrix<N> matrix = randomMatrix<N>();
    // Both ways of inverting have to keep the same promises, so they run through the same checks
    // as member pointers.
    for (const auto invert : {&icMatrix<N>::InverseSelf, &icMatrix<N>::InverseFastSelf}) {
        icMatrix<N> inverse = matrix;
        ASSERT_TRUE((inverse.*invert)());
        expectSameMatrix(matrix * inverse, icMatrix<N>::identity());

        icMatrix<N> singular = matrix;
        // A row of zeros makes the determinant 0. The call must then report failure and leave the
        // matrix as it was.
        singular[N - 1] = {};
        const icMatrix<N> before = singular;
        EXPECT_FALSE((singular.*invert)());
        EXPECT_EQ(singular, before);
    }
}

glm::quat toGlm(const icQuat& q)
{
    // The constructor of glm::quat takes w first, although icQuat keeps it last.
    return {q.w, q.x, q.y, q.z};
}

} // namespace

TEST_F(Geometry, EveryRotationFormAgreesWithGlm)
{
    for (int i = 0; i < 200; ++i) {
        const icAngles angles = randomAngles();
        // glm expects radians about x, y and z, which are roll, pitch and yaw here.
        const glm::quat turn(glm::radians(glm::vec3(angles.roll, angles.pitch, angles.yaw)));
        const glm::mat3 expected = glm::mat3_cast(turn);
        const icMat3 matrix = angles.ToMat3();

        expectSameMatrix(matrix, expected);
        expectSameMatrix(angles.ToQuat().ToMat3(), expected);
        expectSameMatrix(angles.ToRotation().ToMat3(), expected);
        expectSameMatrix(matrix.ToQuat().ToMat3(), expected);
        expectSameMatrix(matrix.ToCQuat().ToMat3(), expected);
        expectSameMatrix(matrix.ToRotation().ToQuat().ToMat3(), expected);
        // The 4x4 form is laid out as the transpose of the 3x3 form, hence the transposed
        // expectation.
        expectSameMatrix(angles.ToMat4(), glm::transpose(glm::mat4_cast(turn)));
        // These are degrees and not matrix elements, so the tolerance is wider.
        expectNear(matrix.ToAngles(), angles, 0.01f);
        // A direction says nothing about roll, so 0 is expected whatever the roll was. Pitch may
        // come back as 270 for -90, which Normalize180 undoes.
        expectNear(angles.ToForward().ToAngles().Normalize180(), {angles.pitch, angles.yaw, 0}, 0.01f);
    }
}

TEST_F(Geometry, SlerpAgreesWithGlm)
{
    for (int i = 0; i < 200; ++i) {
        const icQuat from = randomAngles().ToQuat();
        const icQuat to = randomAngles().ToQuat();
        // Gives 0.01 to 0.99, so the ends are left out.
        const float t = random(0.49f) + 0.5f;
        const glm::quat expected = glm::slerp(toGlm(from), toGlm(to), t);
        expectNear(icQuat().Slerp(from, to, t), {expected.x, expected.y, expected.z, expected.w});
    }
    icVec3 between;
    // A third of the quarter turn from x to y is 30 degrees, whose cosine is half the root of
    // three and whose sine is 0.5.
    between.SLerp({1, 0, 0}, {0, 1, 0}, 1.0f / 3);
    expectNear(between, {icMath::SQRT_THREE / 2, 0.5f, 0});
    // A fraction of 7 lies beyond the end and is held there instead of extrapolating.
    EXPECT_EQ(icVec5().Lerp(vec5_origin, {2, 4, 6, 8, 10}, 7), icVec5(2, 4, 6, 8, 10));
}

TEST_F(Geometry, DirectionsAlongTheAxesAreExact)
{
    // Whole turns are removed: -30 + 360 = 330, 725 - 720 = 5, and 360 itself becomes 0. In the
    // other range 180 stays 180 and -190 becomes 170.
    EXPECT_EQ(icAngles(-30, 725, 360).Normalize360(), icAngles(330, 5, 0));
    EXPECT_EQ(icAngles(270, 180, -190).Normalize180(), icAngles(-90, 180, 170));
    EXPECT_EQ(icAngles(0, 90, 0).ToRotation().axis(), icVec3(0, 0, -1));
    EXPECT_EQ(icVec3(0, 0, -1).ToPitch(), 270);
    // The vector is not normalized first, so its length of 5 shows up in the result.
    EXPECT_STREQ(icVec3(0, 0, 5).ToMat3().ToString(), "0 0 5 1 0 0 0 5 0");
    EXPECT_EQ(icVec3(0, -0.9999f, 0).SnapAxial(), icVec3(0, -1, 0));
    EXPECT_EQ(icVec3(1, 0.2f, 0).SnapAxial(), icVec3(1, 0, 0));
    // Neither component is near enough to an axis, so the vector stays as it is.
    EXPECT_EQ(icVec3(0.6f, 0.8f, 0).SnapAxial(), icVec3(0.6f, 0.8f, 0));
    EXPECT_EQ(icQuat().ToAngularVelocity(), vec3_origin);
    // At a pitch of 90 degrees yaw and roll turn about the same axis. The whole turn is then given
    // as yaw, with roll 0.
    expectNear(icMat3({0, 0, -1}, {-1, 0, 0}, {0, 1, 0}).ToAngles(), {90, 90, 0});
}

TEST_F(Geometry, InversesMultiplyToTheIdentityAndLeaveASingularMatrixAlone)
{
    expectInversesMultiplyToIdentity<2>();
    expectInversesMultiplyToIdentity<3>();
    expectInversesMultiplyToIdentity<4>();
    expectInversesMultiplyToIdentity<5>();
    expectInversesMultiplyToIdentity<6>();

    // This swaps rows 0 and 2, and 1 and 3, so it is its own inverse. Its upper left 2x2 block is
    // zero, though, and there the fast way gives up. A false from that one does not prove a matrix
    // singular.
    icMat4 swap{{{{0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}}}};
    EXPECT_FALSE(swap.InverseFastSelf());
    EXPECT_TRUE(swap.InverseSelf());
}

TEST_F(Geometry, DeterminantAndInverseAgreeWithGlm)
{
    icMat4 matrix = randomMatrix<4>();
    glm::mat4 expected;
    for (int i = 0; i < 16; ++i)
        expected[i / 4][i % 4] = matrix[i / 4][i % 4];
    // The diagonal alone multiplies to between 256 and 1296, so rounding errors are larger than
    // for single elements.
    EXPECT_NEAR(matrix.Determinant(), glm::determinant(expected), 0.01);
    ASSERT_TRUE(matrix.InverseSelf());
    expectSameMatrix(matrix, glm::inverse(expected));
}

TEST_F(Geometry, InertiaFollowsTheBody)
{
    // A mass of 2 moves from (1, 0, 0) by (0, 3, 0) to (1, 3, 0). The first element is 2 * (0 - 9)
    // = -18, the last 2 * (1 - 10) = -18, and the mixed one 2 * 1 * 3 = 6.
    expectSameMatrix(mat3_zero.InertiaTranslate(2, {1, 0, 0}, {0, 3, 0}), icMat3({-18, 6, 0}, {6, 0, 0}, {0, 0, -18}));
    const icMat3 inertia({1, 0, 0}, {0, 2, 0}, {0, 0, 3});
    // A quarter turn about z exchanges the moments of x and y and leaves that of z.
    expectSameMatrix(inertia.InertiaRotate(icAngles(0, 90, 0).ToMat3()), icMat3({2, 0, 0}, {0, 1, 0}, {0, 0, 3}));
}

TEST_F(Geometry, LinesAndPlanesMeetWhereTheyShould)
{
    float s = -1, t = -1;
    EXPECT_FALSE(icVec2::isLineIntersect({0, 0}, {1, 1}, {0, 1}, {1, 2}, &s, &t));
    // Lines are meant, not segments: they meet at (3, 0), three lengths along the first and a
    // quarter of the way along the second.
    ASSERT_TRUE(icVec2::isLineIntersect({0, 0}, {1, 0}, {3, -1}, {3, 3}, &s, &t));
    EXPECT_EQ(icVec2(s, t), icVec2(3, 0.25f));

    // All four points satisfy z = 2x - 2y + 1. As a plane that is (-2, 2, 1, -1), divided by the
    // normal's length of 3.
    const icVec3 onSlope[] = {{0, 0, 1}, {1, 0, 3}, {0, 1, -1}, {2, 3, -1}};
    icPlane slope;
    ASSERT_TRUE(slope.HeightFit(onSlope, 4));
    expectNear(slope, {-2.0f / 3, 2.0f / 3, 1.0f / 3, -1.0f / 3});
    EXPECT_EQ(slope.Type(), icPlane::Oblique);

    // Seen from above, the points lie on the line x = y, so many planes fit them equally well. A
    // single point is accepted and gives a level plane through its height, here 5.
    const icVec3 inLine[] = {{0, 0, 0}, {1, 1, 5}, {2, 2, 1}};
    icPlane level;
    EXPECT_FALSE(level.HeightFit(inLine, 3));
    ASSERT_TRUE(level.HeightFit(inLine + 1, 1));
    EXPECT_EQ(level, icPlane(0, 0, 1, -5));

    icVec3 start, direction;
    EXPECT_FALSE(level.PlaneIntersection({0, 0, 2, 1}, start, direction));
    ASSERT_TRUE(slope.PlaneIntersection(level, start, direction));
    // A point some way along the line must lie on both planes, which tests the direction as well
    // as the start.
    for (const icPlane& plane : {slope, level})
        EXPECT_NEAR(dot(plane.normal(), start + direction * 3) + plane.d, 0, kTolerance);
}
