/*
 * Tests how the registry finds actors and looks after them: targets, sectors, rival players and
 * pets. Monsters come from the shared fixture; rivals are loaded through the registry, which hands
 * over the model some frames later, so a test waits for it before giving it data and calling Init.
 * Pets are looked up afresh after each change of the deck.
 */
#include "battle/actors/ActorTest.h"
#include "battle/actors/entities/EntityPet.h"
#include "battle/stage/screens/UIEntity.h"
#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Text.h"
#include "protocol/state/contents/PvpData.h"
#include "tables/rows/items/ItemRows.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EntityManagerTest : public ActorTest {
protected:
    std::vector<Ref<Entity>> InSector(const Ref<SceneObject>& centre, float range, float angle,
                                      bool notBehind = false) {
        // Starts with the hero in the list on purpose. The expected lists do not contain it, so
        // GetList has to replace what it is given and not append to it.
        std::vector<Ref<Entity>> found{hero};
        registry->GetList(hero, centre, range, angle, found, notBehind);
        return found;
    }

    std::vector<Ref<EntityPet>> Pets() { return registry->GetComponentsInChildren<EntityPet>(); }
};

TEST_F(EntityManagerTest, FindsTheNearestLivingEnemyDuringBattle) {
    Spawn({101, 0, 0});
    // The one monster stands 101 away, which is out of reach for a target.
    EXPECT_FALSE(registry->FindTarget(hero, hero->Object()));

    const Ref<EntityMonster> first = Spawn({5, 0, 0});
    const Ref<EntityMonster> second = Spawn({-5, 0, 0});
    // Both are 5 away; on a tie the one spawned first is taken.
    EXPECT_EQ(registry->FindTarget(hero, hero->Object()), first);
    Hit(first, 100);
    EXPECT_EQ(registry->FindTarget(hero, hero->Object()), second);

    stage->SetcurrentState(StageManager::State::SendEnd);
    // The second monster is still alive, so it is the state of the stage alone that ends the
    // search.
    EXPECT_FALSE(registry->FindTarget(hero, hero->Object()));
}

TEST_F(EntityManagerTest, ASectorTakesInBodiesThatReachIntoIt) {
    // Bodies have a radius of 0.5, so with a range of 3 this one just touches the sector (3.5 -
    // 0.5 = 3), while the one at 3.6 stays outside.
    const Ref<Entity> ahead = Spawn({0, 0, 3.5f});
    // Lies about 44.7 degrees off the front: inside the 45 on each side that a sector of 90 has,
    // outside the 40 of one of 80. The angle goes by the centre, not by the body's edge.
    const Ref<Entity> aslant = Spawn({1, 0, 1.01f});
    const Ref<Entity> behind = Spawn({0, 0, -1});
    Spawn({0, 0, 3.6f});

    EXPECT_THAT(InSector(hero->Object(), 3, 90), ElementsAre(ahead, aslant));
    EXPECT_THAT(InSector(hero->Object(), 3, 80), ElementsAre(ahead));
    // An angle of 0 means all around, just as 360 does.
    EXPECT_THAT(InSector(hero->Object(), 3, 0), ElementsAre(ahead, aslant, behind));
    EXPECT_THAT(InSector(hero->Object(), 3, 360), ElementsAre(ahead, aslant, behind));
    EXPECT_THAT(InSector(aslant->Object(), 0, 360), IsEmpty());
    EXPECT_THAT(InSector(aslant->Object(), 2, 0), ElementsAre(aslant, behind));
    // With notBehind, the full circle no longer takes in what stands at the back of the centre
    // object.
    EXPECT_THAT(InSector(aslant->Object(), 2, 0, true), ElementsAre(aslant));
}

TEST_F(EntityManagerTest, PlayersFightEachOtherOnlyInPvp) {
    Ref<EntityPlayer> rival;
    registry->LoadPlayer([&](const Ref<SceneObject>& model) { rival = model->AddComponent<EntityPlayer>(); });
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(rival); }));
    // An attack of 6 against the hero's defence of 5 leaves 1 a blow, so the hero loses a little
    // but outlives the rival's 50 hit points.
    rival->SetData(MakeShared<Zelqor::Struct::_PLAYER_DATA>(
        Zelqor::Struct::_PLAYER_DATA{.llAbility = player->llAbility, .LastAbility = {"6", "6", "6", "6", "50"}}));
    rival->Init({0, 0, 8}, {});
    rival->UpdateAbility();
    registry->PlayerReady();
    StepSeconds(2);
    // Both were free to fight for two seconds and did not; changing the zone below is all it takes
    // to start them.
    EXPECT_EQ(Hp(rival), 50);

    game->zoneType = Zelqor::Enum::ZONETYPE_1VS1_PVP;
    ASSERT_TRUE(StepUntil([&] { return rival->IsDead(); }));
    EXPECT_LT(Hp(hero), 500);

    registry->DeletePlayer();
    StepFrames();
    EXPECT_FALSE(rival);
    EXPECT_THAT(registry->GetPlayerList(), ElementsAre(hero));
}

TEST_F(EntityManagerTest, NicknamesOverTheHeadsAreShownAsTheyWereTyped) {
    const std::string typed = "<color=red>Ada</color><link=\"x\"><u>";
    const auto shownOver = [](const Ref<EntityPlayer>& actor) {
        const Ref<Text> name = actor->uiEntity->Object()->FindDescendant("textName")->GetComponent<Text>();
        // Gives what a player would read: on a rich label the tags are taken out first, on a plain
        // one they are part of the text.
        return name->Rich() ? RichText::Strip(name->GetText()) : name->GetText();
    };
    Ref<EntityPlayer> rival;
    registry->LoadPlayer([&](const Ref<SceneObject>& model) { rival = model->AddComponent<EntityPlayer>(); });
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(rival); }));
    rival->SetData(MakeShared<Zelqor::Struct::_PLAYER_DATA>(
        Zelqor::Struct::_PLAYER_DATA{.szNickName = typed, .llAbility = player->llAbility, .LastAbility = {"6"}}));
    player->szNickName = typed;

    game->zoneType = Zelqor::Enum::ZONETYPE_1VS1_PVP;
    for (const Ref<EntityPlayer>& named : {Ref<EntityPlayer>(hero), rival}) {
        // The hero was placed before its nickname changed, so it needs another Init for the label
        // to take the new one.
        named->Init();
        EXPECT_EQ(shownOver(named), typed);
    }
}

TEST_F(EntityManagerTest, PetsFollowTheDeckAndTheirOwner) {
    std::vector<int32_t> ids;
    for (const Shared<_TABLE_ITEM>& item : tables.mTableItem.Values())
        if (item->body_mesh == "Pet_PF/Pet_Fox")
            ids.push_back(static_cast<int32_t>(item->dwID));
    ASSERT_GE(ids.size(), 2);

    // The deck has five places, and 0 leaves one empty.
    registry->SummonPet({ids[0], 0, ids[1], 0, 0}, hero);
    ASSERT_EQ(Pets().size(), 2);
    const Ref<EntityPet> kept = Pets()[1];
    registry->SummonPet({0, ids[1], 0, 0, 0}, hero);
    // The pet in both decks is kept and moves from the third place to the second, one to the left
    // of its owner. The other is gone only after the next frame.
    EXPECT_LT(Distance(kept->Position(), {-1, 0, 0}), 0.001);
    StepFrames();
    EXPECT_THAT(Pets(), ElementsAre(kept));

    // Hiding it in mid-clip loses the event that ends the idling.
    ASSERT_TRUE(StepUntil([&] { return kept->currentState() == EntityPet::State::Idle; }));
    // Two frames take it into the idle clip, so that hiding interrupts it midway.
    StepFrames(2);
    registry->HidePet(true);
    registry->HidePet(false);
    EXPECT_EQ(kept->currentState(), EntityPet::State::Ready);
    ASSERT_TRUE(StepUntil([&] { return kept->currentState() == EntityPet::State::Idle; }));

    hero->Init({10, 0, 0});
    // The owner went to 10, so the same place beside it is now 9.
    EXPECT_TRUE(StepUntil([&] { return Distance(kept->Position(), {9, 0, 0}) < 0.5f; }, 10));
}

} // namespace
