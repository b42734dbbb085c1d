/*
 * Builds models from short XML definitions and checks their normals, colours, error reports and
 * bones, then loads each named model, clip, graph and sound. A model that cannot be built comes
 * back as the Placeholder, so the last test compares the name found with the name asked for
 * instead of testing for null.
 */
#include "engine/world/Model.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/audio/Sound.h"
#include "engine/world/MeshRenderer.h"
#include "support/ExpectLog.h"
#include "support/WorldFixture.h"

using ModelTest = WorldFixture;

TEST_F(ModelTest, EveryShapeFacesOutwardsMirroredOrNot) {
    const std::string shapes[] = {"Box", "Sphere", "Cylinder", "Cone", "Dome", R"(Blade points="0 1, 1 -1, -1 -1")"};
    std::string models;
    // The place in the array names the model, Test0 for the box up to Test5 for the blade. The
    // loops have to go by reference, since a copy of the shape would have no place in the array to
    // subtract.
    for (const std::string& shape : shapes)
        models += Format(R"(<Model name="Test{0}"><{1} color="red" mirror="true"/></Model>)", &shape - shapes, shape);
    Define("models", models);
    // The shapes lie around the origin, so an outward normal does not point against its vertex's
    // position; a face turned inside out gives a negative product.
    for (const std::string& shape : shapes)
        for (const Model::Vertex& vertex : Model::Find(Format("Test{0}", &shape - shapes))->vertices)
            ASSERT_GE(Dot(vertex.normal, vertex.position), 0) << shape;
}

TEST_F(ModelTest, TheOutermostColourWins) {
    // The trim is worked out from the coat that wins in the end. TestBlue uses TestGreen, which
    // builds on TestPlain, yet its trim is half of blue rather than of green or red.
    Define("models", R"(
        <Model name="TestPlain" colors="coat=red trim=coat*0.5"><Box color="trim"/></Model>
        <Model name="TestGreen" base="TestPlain" colors="coat=green"/>
        <Model name="TestBlue"><Use model="TestGreen" colors="coat=blue"/></Model>)");
    EXPECT_EQ(Model::Find("TestGreen")->vertices.at(0).color, Color::Green().Shaded(0.5f).Packed());
    EXPECT_EQ(Model::Find("TestBlue")->vertices.at(0).color, Color::Blue().Shaded(0.5f).Packed());
}

TEST_F(ModelTest, MistakesAreReportedAndGiveAPlaceholder) {
    Define("models", R"(
        <Model name="TestTypo"><Box color="red" colour="red"/></Model>
        <Model name="TestCircle"><Use model="TestCircle"/></Model>)");
    for (const auto& [name, message] : {std::pair("TestTypo", "test.xml:2: <Box> has no attribute \"colour\""),
                                        {"TestCircle", "contains itself"},
                                        {"TestMissing", "no Model \"TestMissing\""}}) {
        // Lives for one pass, so each name has to bring its own message.
        const ExpectLog expected(message);
        EXPECT_EQ(Model::Find(name)->name, "Placeholder");
    }
}

TEST_F(ModelTest, BonesAdoptTheTemplatesObjectsAndCopiesGetTheirOwn) {
    const Ref<SceneObject> figure = Spawn(
        R"(<MeshRenderer model="Goblin"><Object name="RightHand"><Object name="Torch"/></Object></MeshRenderer>)");
    // The hand written directly under the renderer ends up below the right arm and takes its torch
    // along.
    EXPECT_TRUE(figure->Find("Hips/Chest/ArmR/RightHand/Torch"));
    EXPECT_LT(figure->Find("Hips/Chest/ArmL")->Position().x, 0);

    const Ref<MeshRenderer> original = figure->GetComponent<MeshRenderer>();
    const Ref<MeshRenderer> copy = Instantiate(original);
    // A single child means that the copy did not grow a second set of bones beside the copied
    // ones.
    EXPECT_EQ(copy->Object()->ChildCount(), 1);
    EXPECT_EQ(copy->RootBone(), copy->Object()->Find("Hips"));
    copy->GetMaterial()->SetFloat("_BurnCutoff", 0.5f);
    EXPECT_EQ(original->GetMaterial()->GetFloat("_BurnCutoff"), 0);
}

TEST(WorldResources, AllOfTheGamesOwnAreSound) {
    for (const std::string& name : Model::Names())
        EXPECT_EQ(Model::Find(name)->name, name);
    for (const std::string& name : AnimationClip::Names())
        EXPECT_TRUE(AnimationClip::Find(name)) << name;
    for (const std::string& name : AnimationGraph::Names())
        EXPECT_TRUE(AnimationGraph::Find(name)) << name;
    for (const std::string& id : Sound::Ids())
        EXPECT_TRUE(Sound::Find(id)) << id;
}
