/*
 * Checks that the loader dresses the hero in the right parts and fastens them to its body.
 * Requests come from the equipped items, from direct calls by file name, or from parts already
 * placed under the hero. Loading finishes in later frames, so the tests step two frames between a
 * request and a look at the slot. Body, face and hair must share the hero's bones, while weapons
 * hang on the right hand and accessories on the head.
 */
#include "battle/actors/parts/PartsLoader.h"

#include "battle/actors/ActorTest.h"
#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/parts/AttachParts.h"
#include "battle/actors/parts/PartsList.h"
#include "engine/resources/Resources.h"
#include "engine/world/MeshRenderer.h"
#include "protocol/enums/SlotEnums.h"
#include "support/ExpectLog.h"

namespace {

using PARTS = PartsLoader::PARTS;

class PartsLoaderTest : public ActorTest {
protected:
    // An empty slot gives an empty name, so tests can compare without a null check.
    std::string Worn(PARTS slot) const { return loader->LoadedPart(slot) ? loader->LoadedPart(slot)->Name() : ""; }
    size_t MeshCount() const { return hero->GetComponentsInChildren<MeshRenderer>().size(); }

    void ExpectOnHerosBones(const Ref<SceneObject>& part) const {
        const std::vector<Ref<SceneObject>>& skeleton = hero->GetComponent<MeshRenderer>()->Bones();
        // The part's mesh may know more bones than the hero's, but must include all of the hero's
        // own. With bones of its own the part would not move with the hero's animation.
        EXPECT_THAT(skeleton, testing::IsSubsetOf(part->GetComponent<MeshRenderer>()->Bones())) << part->Name();
    }

    // Initialized after the base class has been constructed, which is what makes the hero
    // available here.
    const Ref<PartsLoader> loader = hero->GetComponent<PartsLoader>();
};

TEST_F(PartsLoaderTest, CostumesCoverTheLookThatComesWithTheWeapon) {
    player->nEquipItem[Zelqor::Enum::EQUIPSLOT_WEAPON] = 0;
    player->nEquipItem[Zelqor::Enum::EQUIPSLOT_COSTUME_CLOTHES] = 300002;
    player->nEquipItem[Zelqor::Enum::EQUIPSLOT_COSTUME_ACC] = 302001;
    hero->ChangeParts();
    StepFrames(2);
    EXPECT_EQ(Worn(PARTS::BODY), "Body_Mage");
    EXPECT_EQ(Worn(PARTS::HAIR), "Hair_Short");
    ExpectOnHerosBones(loader->LoadedPart(PARTS::BODY));
    // Item 0 in the weapon slot still has to yield a weapon part, since its parent is read here.
    EXPECT_EQ(loader->LoadedPart(PARTS::WEAPON)->Parent(), hero->entityBase->RightHand());
    EXPECT_EQ(loader->LoadedPart(PARTS::ACC)->Parent(), hero->entityBase->HeadAcc());

    player->nEquipItem[Zelqor::Enum::EQUIPSLOT_COSTUME_ACC] = 0;
    const Ref<SceneObject> body = loader->LoadedPart(PARTS::BODY);
    hero->ChangeParts();
    StepFrames(2);
    EXPECT_EQ(Worn(PARTS::ACC), "");
    // The reference turns false once its object is destroyed, so this shows that the same body
    // outlived the second ChangeParts.
    EXPECT_TRUE(body) << "an unchanged part was loaded again";
}

TEST_F(PartsLoaderTest, OnlyTheLastRequestForASlotCounts) {
    const size_t meshes = MeshCount();
    int loads = 0;
    // Both requests are made before a frame passes, so the axe is still pending when the hammer
    // replaces it. One callback runs, and the mesh count stays the same because the hammer takes
    // the place of the earlier weapon.
    for (const char* file : {"Weapon_Axe", "Weapon_Hammer"})
        loader->LoadAttach(file, PARTS::WEAPON, [&] { ++loads; });
    StepFrames(2);
    EXPECT_EQ(Worn(PARTS::WEAPON), "Weapon_Hammer");
    EXPECT_EQ(MeshCount(), meshes);
    EXPECT_EQ(loads, 1);

    const ExpectLog missing("no character part");
    loader->LoadAttach("../../../../resources/Datas/Character/Player", PARTS::WEAPON);
    StepFrames(2);
    // A failed load empties the slot; the hammer does not stay on.
    EXPECT_EQ(Worn(PARTS::WEAPON), "");
}

TEST_F(PartsLoaderTest, EveryListedPartLoads) {
    const auto list = Resources::Load<PartsList>("Datas/Character/Girl_PF/PartsList");
    for (const PARTS slot : {PARTS::BODY, PARTS::FACE, PARTS::HAIR, PARTS::WEAPON, PARTS::ACC}) {
        // The index is stepped first and tested last, so the part at index 0 is loaded too before
        // the loop stops.
        do {
            loader->decreaseIndex(slot);
            const std::string file = list->GetFile(slot, loader->GetIndex(slot));
            loader->LoadAttach(file, slot);
            StepFrames(2);
            ASSERT_EQ(Worn(slot), file);
            // This relies on the order of the enum: BODY, FACE and HAIR come before WEAPON and are
            // the slots with skinned meshes.
            if (slot < PARTS::WEAPON)
                ExpectOnHerosBones(loader->LoadedPart(slot));
        } while (loader->GetIndex(slot) != 0);
    }
}

TEST_F(PartsLoaderTest, PartsPlacedByHandAreFittedOnRequest) {
    const auto body = Resources::RequireTemplate("Datas/Character/Girl_PF/Body_Knight")->Instantiate(hero->Object());
    const auto axe = Resources::RequireTemplate("Datas/Character/Weapon_PF/Weapon_Axe")->Instantiate(hero->Object());
    axe->SetName("WP_Axe");
    // Setting the flag is the request; the fitting happens in the frames that follow.
    hero->Object()->AddComponent<AttachParts>()->attach = true;
    StepFrames(2);
    ExpectOnHerosBones(body);
    ExpectOnHerosBones(loader->LoadedPart(PARTS::BODY));
    EXPECT_EQ(axe->Parent(), hero->entityBase->RightHand());
}

} // namespace
