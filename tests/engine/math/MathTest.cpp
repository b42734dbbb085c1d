/*
 * Pins the conventions of the math types: how casts clamp and round, which way rotations turn, in
 * what order a matrix applies its parts and which texts are accepted. The tests share no state.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "support/WorldFixture.h"

TEST(Math, CastsSaturateAndHalvesRoundToEven) {
    EXPECT_EQ(TruncateToInt(1e20), INT32_MAX);
    EXPECT_EQ(TruncateToInt64(-1e30), INT64_MIN);
    EXPECT_EQ(SaturatingCast<int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(Vec3(0, 1e-5f, 0).Normalized(), Vec3());
}

TEST(Math, RotationsAreLeftHandedAndReadBackWithinAFullTurn) {
    EXPECT_THAT(Quat::Euler(0, 90, 0) * Vec3::Forward(), IsNear(Vec3::Right()));
    EXPECT_THAT(Quat::AngleAxis(90, Vec3::Right()) * Vec3::Forward(), IsNear(Vec3::Down()));
    EXPECT_THAT(Quat::Euler(-30, -90, 20).EulerAngles(), IsNear(Vec3(330, 270, 20)));
    // At a pitch of 90 degrees yaw and roll turn about the same line, so just their difference can
    // be read back: 50 - 10 gives yaw 40 and roll 0.
    EXPECT_THAT(Quat::Euler(90, 50, 10).EulerAngles(), IsNear(Vec3(90, 40, 0)));
    for (const Vec3 forward : {Vec3(1, 2, -3), Vec3::Up(), Vec3::Back()})
        EXPECT_THAT(Quat::LookRotation(forward) * Vec3::Forward(), IsNear(forward.Normalized()));
    EXPECT_EQ(Quat::LookRotation({}), Quat());
    // The short way from 350 to 30 is 40 degrees through zero, so half of it ends at 10 and not at
    // 190.
    EXPECT_NEAR(Slerp(Quat::Euler(0, 350, 0), Quat::Euler(0, 30, 0), 0.5f).EulerAngles().y, 10, 0.01);
}

TEST(Math, MatricesScaleThenTurnThenMove) {
    const Mat4 transform = Mat4::Trs({1, 2, 3}, Quat::Euler(0, 90, 0), {1, 1, 2});
    // Scaling makes (0, 0, 2), the turn to the right makes (2, 0, 0) and the move makes (3, 2, 3).
    EXPECT_THAT(transform.TransformPoint({0, 0, 1}), IsNear(Vec3(3, 2, 3)));
    EXPECT_THAT((transform.Inverse() * transform).TransformPoint({4, 5, 6}), IsNear(Vec3(4, 5, 6)));
    EXPECT_EQ(Mat4::Scale({}).Inverse().TransformPoint({1, 1, 1}), Vec3());
}

TEST(Math, ValuesAreReadFromText) {
    Color color;
    ASSERT_TRUE(FromText("#f80", color));
    EXPECT_EQ(ToText(color.WithAlpha(0.5f)), "#ff880080");
    Vec3 vector;
    ASSERT_TRUE(FromText("2", vector));
    EXPECT_EQ(vector, Vec3(2, 2, 2));
    for (const char* bad : {"", "#12345", "#-1-1-1", "1 2", "1 2 x", "nan"})
        EXPECT_FALSE(FromText(bad, color) || FromText(bad, vector)) << bad;

    Curve curve;
    ASSERT_TRUE(FromText("0 0; 1 4; 2 4 0; 3 0 0", curve));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1);
    // The third number of a key is its slope. With both slopes 0 the curve eases: 4 * (1 - 3 *
    // 0.0625 + 2 * 0.015625) = 3.375, where a straight line would give 3.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.25f), 3.375f);
    EXPECT_EQ(curve.Evaluate(9), 0);
    Curve copy;
    ASSERT_TRUE(FromText(ToText(curve), copy));
    EXPECT_EQ(copy, curve);
    EXPECT_FALSE(FromText("1 0; 0 1", curve));
}
