/*
 * Checks the nearest points and edges of walkable areas, and how agents on one spot spread apart
 * inside one. Every search has a reach and gives nothing when no area lies within it.
 */
#include "engine/world/navigation/NavAgent.h"

#include "engine/scene/Scene.h"
#include "engine/world/navigation/WalkableArea.h"
#include "support/WorldFixture.h"

using NavAgentTest = WorldFixture;

TEST_F(NavAgentTest, NearestPointsAndEdgesFollowTheRoundedRectangle) {
    EXPECT_FALSE(WalkableArea::NearestEdge({}));
    // The area reaches 10 by 6 from its middle, and the corner's arc is centred at (105, 1). The
    // point (111, 9) is (6, 8) or 10 away from there; cut to the radius of 5 that is (3, 4), hence
    // (108, 5).
    Spawn(R"(<WalkableArea position="100 1 0" size="20 12" cornerRadius="5"/>)");
    EXPECT_EQ(WalkableArea::NearestPoint({108, 0, 0.5f}, 10), Vec3(108, 1, 0.5f));
    EXPECT_THAT(WalkableArea::NearestPoint({111, 0, 9}, 10).value(), IsNear(Vec3(108, 1, 5)));
    EXPECT_FALSE(WalkableArea::NearestPoint({121, 0, 0}, 10));
    EXPECT_THAT(WalkableArea::NearestEdge({101, 1, -0.5f}).value().position, IsNear(Vec3(101, 1, -6)));
    EXPECT_NEAR(WalkableArea::NearestEdge({108.5f, 1, 0}).value().distance, 1.5, 0.001);
}

TEST_F(NavAgentTest, ACrowdOnOneSpotSpreadsWithoutMovingItsLeader) {
    Spawn(R"(<WalkableArea size="4 20"/>)");
    const Ref<SceneObject> ghost = Spawn(R"(<NavAgent avoidance="None"/>)");
    // All stand on the origin; 18 of them are copies of the second. The first, with priority 0,
    // has to keep its place.
    std::vector crowd{Spawn(R"(<NavAgent priority="0"/>)"), Spawn("<NavAgent/>")};
    while (crowd.size() < 20)
        crowd.push_back(crowd.back()->Instantiate());
    StepSeconds(3);

    EXPECT_EQ(crowd.front()->Position(), Vec3());
    EXPECT_EQ(ghost->Position(), Vec3());
    for (size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_LE(std::abs(crowd[i]->Position().x), 2);
        for (size_t other = 0; other < i; ++other)
            EXPECT_GT(Distance(crowd[i]->Position(), crowd[other]->Position()), 0.9f);
    }
}

TEST_F(NavAgentTest, TheNearestPointMayBeSoughtInOneSceneOnly) {
    Spawn(R"(<WalkableArea size="4 4"/>)");
    const Ref<Scene> aside = Scene::Create("Aside");
    const Ref<SceneObject> far = Spawn(R"(<WalkableArea position="8 0 0" size="4 4"/>)");
    aside->Take(*far);
    EXPECT_EQ(WalkableArea::NearestPoint({3.5f, 0, 0}, 10), Vec3(2, 0, 0));
    // The area set aside begins at 6, farther off than the edge at 2, so only the scene given
    // makes it the answer.
    EXPECT_EQ(WalkableArea::NearestPoint({3.5f, 0, 0}, 10, aside.Get()), Vec3(6, 0, 0));
    EXPECT_FALSE(WalkableArea::NearestPoint({-3, 0, 0}, 5, aside.Get()));
}
