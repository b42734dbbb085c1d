/*
 * Checks the advancement tab of the growth window: which trial can be challenged, what its card
 * shows and what a tap on it leads to. Two plain tests give numbers straight to the AdvanceZones
 * rules; the others set the player's progress, open the real window and read it back. Open writes
 * that progress and shows the window, then Card, Looks and Message report what is on screen.
 * Frames are stepped in between, so that the window and its popups have been drawn before they are
 * read.
 */
#include "growth/advance/UIGrowthAdvance.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "growth/InterGrowth.h"
#include "growth/advance/AdvanceZones.h"
#include "growth/advance/UIAdvanceInfo.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/SkillData.h"
#include "protocol/state/player/UserData.h"
#include "support/BareStage.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

using namespace Zelqor::Enum;
using AdvanceZones::Challenge;

namespace {

// The zone that nMaxZone must have reached before the first trial opens. The tests go 100 below
// it, to 101401, for a field that is not far enough yet.
constexpr int32_t kFirstCondition = 101501;
// Counts as the field, so a challenge may start from here; zone 1001, used further down, does not.
constexpr int32_t kFieldZone = 100101;

class UIGrowthAdvanceTest : public UITest {
protected:
    // Writes the progress before it opens the window, so that the cards are first drawn from it.
    // `cleared` is the last trial cleared, 0 for none.
    Ref<UIGrowthAdvance> Open(int32_t cleared, int32_t maxZone) {
        Zelqor::Extensions_Struct::UpdateDungeonIndex(player, ZONETYPE_PROMOTE_DUNGEON, cleared);
        player->nMaxZone = maxZone;
        player->nZone = kFieldZone;
        const auto window = UGUIManager::Open<InterGrowth>(InterGrowth::kAdvancement);
        StepFrames(2);
        return window->GetComponentInChildren<UIGrowthAdvance>();
    }
    static Ref<UIAdvanceInfo> Card(uint32_t zoneID) {
        // Only an active card counts, so a trial of the season that is not on show gives null even
        // if a card for it is in the tree.
        for (const auto& card : UGUIManager::Inst()->Object()->GetComponentsInChildren<UIAdvanceInfo>())
            if (card->Object()->ActiveInHierarchy() && card->ZoneID() == zoneID)
                return card;
        return nullptr;
    }
    /// The challenge's label, and whether the challenge and the explanation over it take a tap.
    static std::string Looks(uint32_t zoneID) {
        const auto card = Card(zoneID);
        if (!card)
            return "none";
        const auto button = card->Object()->FindDescendant("btnChallenge")->GetComponent<Button>();
        const auto message = card->Object()->FindDescendant("btnMessage");
        // The next trial reads "Challenge open -", one that must wait "Challenge shut why" and a
        // cleared one "Cleared shut mute", where the explanation is still active but takes no tap.
        return Format("{0} {1} {2}", button->GetComponentInChildren<Text>()->GetText(),
                      button->Interactable() ? "open" : "shut",
                      !message->ActiveSelf()                            ? "-"
                      : message->GetComponent<Button>()->Interactable() ? "why"
                                                                        : "mute");
    }
    static std::string Message() {
        // A popup asked for just before needs these frames to show. If none is there or it is
        // hidden, the text is empty, so a test that expects a message fails on the comparison.
        StepFrames(2);
        const Ref<SceneObject> popup = Find("MessagePopup");
        return popup && popup->ActiveInHierarchy()
                   ? popup->FindDescendant("labelMessage")->GetComponent<Text>()->GetText()
                   : "";
    }
};

} // namespace

TEST(AdvanceZonesTest, OnlyTheNextTrialOpensAndOnlyOnceTheFieldIsFarEnough) {
    struct Case {
        uint32_t zone;
        int32_t progress;
        int32_t maxZone;
        Challenge expected;
    };
    // The field condition is 101501 in each case, so only progress and field decide. Trial 7002
    // stays closed even at field 999999 while 7001 is not cleared, and opens at exactly 101501
    // once it is. A cleared trial stays cleared whatever the field, here 0.
    for (const auto& [zone, progress, maxZone, expected] : std::initializer_list<Case>{
             {7001, 0, kFirstCondition, Challenge::kOpen},
             {7001, 0, kFirstCondition - 100, Challenge::kClosed},
             {7002, 0, 999999, Challenge::kClosed},
             {7002, 7001, kFirstCondition, Challenge::kOpen},
             {7001, 7001, 0, Challenge::kCleared},
             {7003, 7001, 999999, Challenge::kClosed},
         })
        EXPECT_EQ(AdvanceZones::StateOf(zone, kFirstCondition, progress, maxZone), expected)
            << zone << " after " << progress;
}

TEST(AdvanceZonesTest, TheListScrollsToTheNextTrialWithinItsSeason) {
    // Four trials in the first season and two in the second.
    EXPECT_EQ(AdvanceZones::ScrollIndex(4, 2, 0, 0), 0);
    // The arguments are the sizes of both seasons, the season on show and the last trial cleared.
    // After 7002 two trials are done, so index 2 is the next one, 7003.
    EXPECT_EQ(AdvanceZones::ScrollIndex(4, 2, 0, 7002), 2);
    // With all four cleared the next index would be 4, past the end, so it stops at the last, 3.
    EXPECT_EQ(AdvanceZones::ScrollIndex(4, 2, 0, 7004), 3);
    // The second season counts from its own first trial: 7004 cleared gives 0, which is 7005.
    // After 7006 the count would be 2 and stops at 1.
    EXPECT_EQ(AdvanceZones::ScrollIndex(4, 2, 1, 7004), 0);
    EXPECT_EQ(AdvanceZones::ScrollIndex(4, 2, 1, 7005), 1);
    EXPECT_EQ(AdvanceZones::ScrollIndex(4, 2, 1, 7006), 1);
    // A season without trials gives 0, not the -1 that its size less one would make.
    EXPECT_EQ(AdvanceZones::ScrollIndex(4, 0, 1, 7006), 0);
}

TEST_F(UIGrowthAdvanceTest, CardsShowWhatIsClearedWhatIsNextAndWhatMustWait) {
    const auto tab = Open(0, kFirstCondition - 100);
    EXPECT_EQ(tab->SelectedTab(), 0);
    EXPECT_FALSE(tab->Object()->FindDescendant("goSelectSeason")->ActiveInHierarchy());
    EXPECT_EQ(Looks(7001), "Challenge shut why");

    // Clearing more of the field opens the first trial as soon as its dot is checked again.
    player->nMaxZone = kFirstCondition;
    InterGrowth::BadgeCheckAdvance();
    EXPECT_EQ(Looks(7001), "Challenge open -");
    EXPECT_EQ(Looks(7002), "Challenge shut why");

    UGUIManager::GetUI<InterGrowth>()->OnClose();
    Open(7001, 999999);
    EXPECT_EQ(Looks(7001), "Cleared shut mute");
    EXPECT_EQ(Looks(7002), "Challenge open -");
    EXPECT_EQ(Looks(7003), "Challenge shut why");
    // Looks does not cover the lock, and it reports both a cleared and a waiting card as shut.
    const auto locked = [](uint32_t zone) { return Card(zone)->Object()->FindDescendant("goLock")->ActiveSelf(); };
    EXPECT_FALSE(locked(7001)) << "a cleared trial is no locked one";
    EXPECT_TRUE(locked(7003));

    // Calls the handler directly, without a tap, so only the text it puts in the popup is tested
    // here.
    Card(7003)->OnClickMsg();
    EXPECT_EQ(Message(), "Clear stage 3-15 to unlock this.");
}

TEST_F(UIGrowthAdvanceTest, TheSecondSeasonShowsOnceTheFirstIsCleared) {
    // 7004 is the last trial of the first season, so the second one has just become the season to
    // play.
    const auto tab = Open(7004, 999999);
    EXPECT_TRUE(tab->Object()->FindDescendant("goSelectSeason")->ActiveInHierarchy());
    EXPECT_EQ(tab->SelectedTab(), 1);
    EXPECT_EQ(tab->Zones(1), (std::vector<uint32_t>{7005, 7006}));
    EXPECT_EQ(Looks(7005), "Challenge open -");
    EXPECT_EQ(Looks(7001), "none");

    // Shown again after the first season was chosen, it chooses the second again.
    tab->Object()->GetComponentInChildren<Toggle>()->SetIsOn(true);
    StepFrames(2);
    EXPECT_EQ(Looks(7004), "Cleared shut mute");
    tab->Object()->SetActive(false);
    tab->Object()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(tab->SelectedTab(), 1);
    EXPECT_EQ(Looks(7006), "Challenge shut why");
}

TEST_F(UIGrowthAdvanceTest, AChallengeLeavesOnlyFromTheFieldAndClosesTheWindow) {
    const Ref<BareStage> stage = BareStage::Make();
    BareStage::PlaceHero();
    const auto tab = Open(0, kFirstCondition);
    player->nZone = 1001;
    tab->RequestStageChange(7001);
    EXPECT_EQ(Message(), "Return to the field first.");
    EXPECT_TRUE(UGUIManager::IsOpened<InterGrowth>());
    EXPECT_NE(stage->nextStage, 7001U);

    // Takes away the refusal's popup, so that nothing of the first request is left when the second
    // is made.
    MessageBox::Clear();
    player->nZone = kFieldZone;
    tab->RequestStageChange(7001);
    EXPECT_EQ(stage->nextStage, 7001U);
    // The stage has its next zone as soon as the request returns, but the window is looked for
    // only two frames later.
    StepFrames(2);
    EXPECT_FALSE(UGUIManager::IsOpened<InterGrowth>());
}

TEST_F(UIGrowthAdvanceTest, AnEmptyDeckIsOfferedForChoosingBeforeTheTrial) {
    Open(0, kFirstCondition);
    const auto card = Card(7001);
    std::vector<uint32_t> entered;
    // Takes the place of the card's own callback, so a challenge is only recorded here and the
    // window stays open for the next click.
    card->OnClickStageChange = [&entered](uint32_t zone) { entered.push_back(zone); };
    const auto deck = player->SkillDeck.At(TableHelper::GetSkillDeck(ZONETYPE_PROMOTE_DUNGEON));
    ASSERT_TRUE(deck);
    // A new list of the deck's old length leaves no skill in it. The length is at least 1, because
    // slot 0 is written further down.
    deck->nEquipSKill = SharedList<uint32_t>::Make(std::max<size_t>(deck->nEquipSKill.size(), 1));

    card->OnClickButton();
    EXPECT_EQ(Message(), "No skills are equipped for this battle yet. Choose them before you enter?");
    Tap("buttonCancel");
    StepFrames(2);
    // Cancel turns down the choosing, not the trial: the player enters with the empty deck.
    EXPECT_EQ(entered, std::vector<uint32_t>{7001});

    card->OnClickButton();
    StepFrames(2);
    Tap("buttonOk");
    StepFrames(2);
    EXPECT_TRUE(UGUIManager::IsOpened<InterSkillSetting>());
    EXPECT_EQ(entered.size(), 1U) << "entered only once the deck is saved";

    // A deck with a skill in it goes straight in, but not from a raid party.
    UGUIManager::GetUI<InterSkillSetting>()->OnClose();
    // One skill in the first slot is enough for the deck to count as filled. No question comes up
    // then, and the callback runs within the click itself.
    deck->nEquipSKill[0] = player->SkillData.At(0)->nSkillID;
    card->OnClickButton();
    EXPECT_EQ(entered.size(), 2U);
    const auto raid = MakeShared<Zelqor::Struct::_RAID_INFO>();
    // With a party number set the click no longer enters, so the count stays at 2 although the
    // deck is filled.
    raid->nPartyID = 3;
    GameData::Inst()->SetRaidInfo(raid);
    card->OnClickButton();
    EXPECT_EQ(entered.size(), 2U);
}

TEST_F(UIGrowthAdvanceTest, ACardShowsAsManyAbilitiesAsItHasLines) {
    const auto zone = TableManager::instance().mTableZone.Find(7001);
    const auto rank = AdvanceZones::RewardItem(*zone);
    // The card takes its lines from the ability row of the trial's reward item, so that row is
    // changed before Open draws the card.
    const auto abilities = TableManager::instance().mTableItemAbility.Find(rank->dwItemAbilityIndex);
    ASSERT_TRUE(abilities);
    abilities->dwabilityIndex = SharedList<int32_t>{1, 2, 3, 4, 5};
    abilities->dwabilitycount = SharedList<int64_t>{10, 20, 30, 40, 50};
    Open(0, 0);
    const auto card = Card(7001);
    int shown = 0;
    // Name texts left empty do not count, so the sum is the number of lines really filled from the
    // five abilities.
    for (const auto& text : card->Object()->GetComponentsInChildren<Text>())
        shown += text->Object()->Name() == "_textAbilityName" && !text->GetText().empty() ? 1 : 0;
    EXPECT_EQ(shown, UIAdvanceInfo::kAbilityLines);
}

TEST_F(UIGrowthAdvanceTest, ThePreviewModelStandsAboveTheBattleByTheTrialsStageWithoutItsOutlineLight) {
    // Gives the preview a model with a single MeshRenderer, so that counting the renderers in the
    // scene counts the models.
    folder.Write("Character/Girl/Girl Bone.xml", R"(<Object><MeshRenderer name="skin"/></Object>)");
    Open(0, 0);
    const auto card = Card(7001);
    const auto stage = TableManager::instance().mTableZone.Find(7001)->dwZoneStage;
    card->CreateModel(AdvanceZones::RewardItem(*TableManager::instance().mTableZone.Find(7001))->dwID);
    // A second call, even with item 0, must leave exactly one model behind.
    card->CreateModel(0);
    StepFrames();
    const auto models = Scene::FindComponents<MeshRenderer>();
    ASSERT_EQ(models.size(), 1U) << "the new model replaces the old";
    // x is -5 times the stage number, so stage 2 would stand at -10; trials of different stages
    // get different places.
    EXPECT_EQ(models[0]->Object()->Position(), Vec3(-5.0f * static_cast<float>(stage), 10000, 0));

    // Set to 1 first, so that the 0 below can only come from RimLightOff.
    models[0]->GetMaterial()->rim = 1;
    card->RimLightOff();
    EXPECT_EQ(models[0]->GetMaterial()->rim, 0);
}
