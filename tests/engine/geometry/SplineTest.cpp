/*
 * Checks that splines are measured by distance travelled: points lie where the curve says, even
 * samples are evenly spaced, and distances past the end wrap or stop.
 */
#include "engine/geometry/Spline.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::IsNear;

TEST(Spline, PassesThroughItsPointsAtAnEvenSpeed) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 1, 0}, {10, 2, 3}, {12, -4, 3}};
    const Spline spline = Spline::CatmullRom(points);
    for (int i = 0; i < 4; ++i) EXPECT_THAT(spline.PointAt(spline.DistanceOfPoint(i)), IsNear(points[i], 1e-3f));

    // 60 steps give 61 points, which the loop reads up to index 60.
    const std::vector<Vec3> samples = spline.Sample(60);
    for (int i = 0; i < 60; ++i) EXPECT_NEAR(glm::distance(samples[i], samples[i + 1]), spline.Length() / 60, 0.01f);
}

TEST(Spline, WrapsWhenClosedAndStopsWhenOpen) {
    const std::vector<Vec3> points{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    // The closed triangle is 3 + 4 + 5 = 12 round, so 13 is 1 past the start. Open, the line is 7
    // long and 13 stays at its end.
    EXPECT_THAT(Spline::Linear(points, Spline::Ends::Closed).PointAt(13), IsNear(Vec3(1, 0, 0), 1e-3f));
    EXPECT_THAT(Spline::Linear(points).PointAt(13), IsNear(points.back(), 1e-3f));
    EXPECT_THAT(Spline::Linear(points).TangentAt(13), IsNear(AxisY, 1e-3f));
    EXPECT_EQ(Spline::CatmullRom({points[1]}).PointAt(1), points[1]);
}

}  // namespace
}  // namespace engine
