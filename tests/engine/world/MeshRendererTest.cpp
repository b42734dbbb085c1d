/*
 * Checks that the single material of a renderer is the first of its list, and that an emptied list
 * falls back to a new copy of the model's own.
 */
#include "engine/world/MeshRenderer.h"

#include "support/WorldFixture.h"

using MeshRendererTest = WorldFixture;

TEST_F(MeshRendererTest, AListOfMaterialsLeadsWithTheOneThatShades) {
    const Ref<MeshRenderer> mesh = SceneObject::Create("Mesh")->AddComponent<MeshRenderer>();
    mesh->SetModel("Slime");
    const Shared<Material> own = mesh->GetMaterial();
    ASSERT_EQ(mesh->Materials(), std::vector{own});
    EXPECT_EQ(own->name, "Slime");

    const Shared<Material> gold = MakeShared<Material>();
    const Shared<Material> ghost = MakeShared<Material>();
    mesh->SetMaterials({gold, ghost});
    EXPECT_EQ(mesh->GetMaterial(), gold);
    // Replaces the first entry only, so ghost keeps its place behind it.
    mesh->SetMaterial(own);
    EXPECT_EQ(mesh->Materials(), (std::vector{own, ghost}));

    // Nothing left goes back to a fresh copy, as a single null did before.
    mesh->SetMaterials({});
    const Shared<Material> fresh = mesh->GetMaterial();
    EXPECT_TRUE(fresh && fresh != own && fresh->name == "Slime");
    // A null drops the current copy too, and the list holds one new one.
    mesh->SetMaterial(nullptr);
    EXPECT_NE(mesh->GetMaterial(), fresh);
    EXPECT_EQ(mesh->Materials().size(), 1u);
}
