/*
 * Runs the soldier rules and the barracks window on sample tables, with each server answer made by
 * hand. The rule cases call functions on records built on the spot. The window cases share one
 * barracks record, which the fixture puts into the game state: a case alters it, opens the window,
 * acts through a view or a widget, and then delivers a reply of its own making. What the reply
 * should have changed is read back both from the record and from the widgets. Requests are noted
 * by the id of their reply, so a case can also show that nothing was sent.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "growth/stats/AbilityValue.h"
#include "mine/barracks/BarracksRules.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/barracks/SoldierSlot.h"
#include "mine/barracks/UIBarracksUpgrade.h"
#include "mine/barracks/UISoldierManage.h"
#include "mine/barracks/UISoldierRecruit.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "support/Frames.h"
#include "support/KeptRows.h"
#include "support/Replies.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "ui/UITest.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace Replies;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

// Values of an ability's nType, not of the list filter: ListSoldiers with filter 2 returns the
// soldier of type kParty, which is 3. Passing one of these as a filter would pick another list.
constexpr int32_t kSolo = 2, kParty = 3, kRaider = 4;

// Type 0 leaves SpeAbility empty, which is how a soldier without a special ability is made; any
// other type adds exactly one ability. The ability's id and count are the same for all soldiers
// here, so cases can differ by type alone.
Shared<_SOLDIER_DATA> Soldier(uint32_t serial, uint32_t id, int32_t enchant = 0, int32_t type = kSolo) {
    auto soldier = MakeShared<_SOLDIER_DATA>();
    soldier->nSerial = serial;
    soldier->nID = id;
    soldier->nEnchant = enchant;
    if (type != 0) {
        auto ability = MakeShared<_SOLDIER_DATA::_SOLDIER_ABILITY>();
        ability->nID = 227;
        ability->nCount = 300;
        ability->nType = type;
        soldier->SpeAbility.Add(ability);
    }
    return soldier;
}

// Places count from 0, and serial 0 marks an empty place. The list may be shorter than the five
// places of a team, which some cases use on purpose.
SharedList<uint32_t> Team(std::vector<uint32_t> serials) {
    return SharedList<uint32_t>(std::move(serials));
}

/// The barracks window against the sample world's tables, without a server: the tests answer the requests.
class BarracksTest : public UITest {
protected:
    // The watch is handed reply ids, so cases count with the kId of a response packet, not of a
    // request. Its lambda holds this fixture, which is why the destructor has to take it off
    // again.
    BarracksTest() {
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
        barrack->nID = 400001;
        // Cases depend on level 2: it opens two of the three recruit slots and makes level 3 the
        // next one to buy.
        barrack->nLevel = 2;
        barrack->nSoldierSerial = 4;
        for (int32_t k = 0; k < 3; ++k)
            barrack->SoldierRecruit.Add(MakeShared<_BARRACK_DATA::_RECRUIT_SLOT>());
        // Serial 1 stands in the attack team below, while 2 and 3 are free; all three start
        // unlocked. Serial 3 has the highest enchant and heads the lists, so the window selects it
        // first.
        barrack->SoldierData.Add(Soldier(1, 1000, 0, kSolo));
        barrack->SoldierData.Add(Soldier(2, 1010, 1, kParty));
        barrack->SoldierData.Add(Soldier(3, 1000, 5, kRaider));
        barrack->AttackEquip = Team({1, 0, 0, 0, 0});
        barrack->DefenceEquip = Team({0, 0, 0, 0, 0});
        auto base = MakeShared<_ARCANAMINE_DATA>();
        // The game state shares this record with the fixture. A change made through barrack is
        // therefore what the window reads, and what a reply stores shows in barrack, until a case
        // puts another record in its place.
        base->Barrack = barrack;
        game->SetArcanaData(base);
    }
    // The watch goes first, since its lambda points into this object. The window and the message
    // list belong to managers that outlive the case, so they are cleared for the next one.
    ~BarracksTest() override {
        Network::Packets().WatchRequests({});
        UGUIManager::RemoveUI<InterMineBarracks>();
        MessageBox::Clear();
    }

    // A case that needs other data must change the record before this call, or call UpdateData on
    // the window afterwards, because the first drawing uses the record as it then stands.
    Ref<InterMineBarracks> Open() {
        const auto window = UGUIManager::Open<InterMineBarracks>();
        StepFrames(3);
        return window;
    }
    // Counts from the start of the case and is never reset, so a second request of the same kind
    // reads as 2.
    int32_t Asked(int32_t replyId) const { return static_cast<int32_t>(std::ranges::count(asked, replyId)); }

    Shared<_BARRACK_DATA> barrack = MakeShared<_BARRACK_DATA>();
    KeptRows rows;
    // Reply ids in the order of sending, repeats included.
    std::vector<int32_t> asked;
};

// The soldier's record and the rules of its lists

TEST(SoldierRules, DerivedValuesAndSortWithOutOfRangeValuesReadingAsNone) {
    // Ids rise by ten for each grade: 1000 is grade 1, 1020 is grade 3, and 1230 gives (1230 -
    // 1000) / 10 + 1 = 24.
    const auto soldier = Soldier(1, 1230, 0, kParty);
    EXPECT_EQ(soldier->Grade(), 24);
    // The ability id is the soldier's id plus its enchant: 1020 + 2 = 1022.
    EXPECT_EQ(Soldier(1, 1020, 2)->AbilityID(), 1022u);
    // The look is ten times the id plus the type: 1230 * 10 + 3 = 12303.
    EXPECT_EQ(soldier->AppearanceID(), 12303u);
    // No special ability is type 0, and its look is the bare kind.
    const auto plain = Soldier(2, 1020, 0, 0);
    EXPECT_EQ(BarracksRules::SoldierType(*plain), 0);
    // With type 0 the same sum gives 1020 * 10 + 0 = 10200.
    EXPECT_EQ(plain->AppearanceID(), 10200u);

    auto barrack = MakeShared<_BARRACK_DATA>();
    // Grades 3, 1, 1 with enchants 0, 2, 5; one party soldier; one without special ability, never listed.
    for (const auto& each : {Soldier(1, 1020, 0), Soldier(2, 1000, 2), Soldier(3, 1000, 5, kParty), plain})
        barrack->SoldierData.Add(each);
    std::vector<uint32_t> order;
    for (const auto& each : BarracksRules::ListSoldiers(barrack, 0))
        order.push_back(each->nSerial);
    // Of the two soldiers of grade 1, enchant 5 comes before enchant 2, and the one of grade 3
    // without enchant is last. Filter 0 takes every type, yet serial 2 appears once: the plain
    // soldier, which has that serial too, is left out.
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 2, 1}));
    const auto party = BarracksRules::ListSoldiers(barrack, 2);
    ASSERT_EQ(party.size(), 1u);
    EXPECT_EQ(party[0]->nSerial, 3u);
    // No soldier here is of the raider type, so its list is empty rather than falling back to all.
    EXPECT_TRUE(BarracksRules::ListSoldiers(barrack, 3).empty());
    // Three soldiers make a row, so nine fill three rows, and an empty list has none.
    EXPECT_EQ(BarracksRules::RowCount(9), 3);
    EXPECT_EQ(BarracksRules::RowCount(0), 0);
}

// The result is the new serial where a place was filled, the old one where a place was emptied,
// and 0 where both teams agree. A place beyond the end of a short list reads as 0: {1} against {1,
// 0, 0, 0, 9} agrees up to place 3 and differs at place 4, which gives 9. In the last case the 6
// sits at place 5, outside the team, and is not compared.
TEST(SoldierRules, TheChangedSoldierIsFoundAtTheFirstPositionThatDiffers) {
    const struct {
        std::vector<uint32_t> heldAttack, heldDefence, attack, defence;
        uint32_t changed;
    } cases[] = {
        {{1, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {1, 0, 7, 0, 0}, {4, 0, 0, 0, 0}, 7}, // equipped at attack 2
        {{1, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 4}, // unequipped from defence 0
        {{1, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, 0}, // nothing changed
        {{1}, {}, {1, 0, 0, 0, 9}, {}, 9},                                       // teams shorter than five
        {{1, 2, 3, 4, 5, 6}, {}, {1, 2, 3, 4, 5}, {}, 0},                        // past five nothing counts
    };
    for (const auto& each : cases)
        EXPECT_EQ(BarracksRules::ChangedSerial(Team(each.heldAttack), Team(each.heldDefence), Team(each.attack),
                                               Team(each.defence)),
                  each.changed);
}

TEST_F(BarracksTest, ASlotShowsGradeEnchantTeamAndLockAndAGradePastTheFramesKeepsTheFrameItHad) {
    const auto window = Open();
    const auto slots = window->SoldierManage()->Object()->GetComponentsInChildren<SoldierSlot>();
    // The search is by serial, since the position of a slot depends on the sorting. Serial 3 has
    // enchant 5, hence the "+5" expected below.
    const auto shown = std::ranges::find_if(slots, [](const auto& slot) { return slot->SoldierSerial() == 3; });
    ASSERT_NE(shown, slots.end());
    EXPECT_EQ((*shown)->Object()->FindDescendant("txtIntension")->GetComponent<Text>()->GetText(), "+5");

    // Grade 24 lies past the frames of the grades: the slot keeps its frame and shows the rest.
    const Ref<SoldierSlot> slot = *shown;
    // The sprite's name is taken before the new data is set, as there is nothing else to compare
    // the kept frame with.
    const Ref<Image> frame = slot->Object()->FindDescendant("imgGrade")->GetComponent<Image>();
    const std::string before = frame->SpriteName();
    // Enchant 3 differs from the 5 shown so far, so the "+3" proves that the slot was redrawn and
    // did not simply stop at the unknown grade.
    slot->SetData(Soldier(9, 1230, 3, 0));
    EXPECT_EQ(frame->SpriteName(), before);
    EXPECT_EQ(slot->Object()->FindDescendant("txtIntension")->GetComponent<Text>()->GetText(), "+3");
}

TEST_F(BarracksTest, TheLockTakesTheServersAnswerAndARefusalPutsTheToggleBack) {
    const auto window = Open();
    const auto slot = window->SoldierManage()->FindSlot(2);
    ASSERT_TRUE(slot);
    const Ref<Toggle> toggle = slot->Object()->FindDescendant("toggleLock")->GetComponent<Toggle>();

    // Setting the toggle acts like a tap: it sends the request at once and shows the wanted state
    // before the server has agreed.
    toggle->SetIsOn(true);
    toggle->SetIsOn(false); // A second tap while the first is out asks nothing.
    EXPECT_EQ(Asked(_PACKET_RESPONSE_SOLDIER_LOCK::kId), 1);
    // A negative code is a refusal. The record was never changed, so only the toggle has to go
    // back.
    auto refused = Answered<_PACKET_RESPONSE_SOLDIER_LOCK>(-6);
    Deliver(refused);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(barrack->FindSoldier(2)->nLock, 0);

    // That this tap is sent at all shows that the refusal ended the wait for an answer.
    toggle->SetIsOn(true);
    auto locked = Answered<_PACKET_RESPONSE_SOLDIER_LOCK>();
    locked->nSoldierSerial = 2;
    locked->nLock = 1;
    Deliver(locked);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(barrack->FindSoldier(2)->nLock, 1);

    // A base load while the unlock is out brings new soldier records; the slot still shows the answer.
    toggle->SetIsOn(false);
    auto loaded = MakeShared<_BARRACK_DATA>();
    for (const uint32_t serial : {1u, 2u, 3u}) {
        // Copies, not shared records: the slot goes on holding the old soldier while the game
        // state holds the new one. Both copies have nLock 1 at this point, so the two zeros
        // checked at the end show that the answer reached each of them.
        auto copy = MakeShared<_SOLDIER_DATA>(*barrack->FindSoldier(serial));
        loaded->SoldierData.Add(copy);
    }
    // From here on barrack is no longer the record in the game state, so the last check reads
    // loaded.
    game->ArcanaData()->Barrack = loaded;
    auto unlocked = Answered<_PACKET_RESPONSE_SOLDIER_LOCK>();
    unlocked->nSoldierSerial = 2;
    unlocked->nLock = 0;
    Deliver(unlocked);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(slot->SoldierData()->nLock, 0);
    EXPECT_EQ(loaded->FindSoldier(2)->nLock, 0);
}

TEST_F(BarracksTest, TeamsShorterThanFiveLeaveThePlacesEmptyAndAnEquipReplyRedrawsTheChangedSoldier) {
    // One team is short and the other has no list at all; the view still has to fill all of its
    // five places.
    barrack->AttackEquip = Team({1});
    barrack->DefenceEquip = nullptr;
    const auto window = Open();
    const auto manage = window->SoldierManage();
    const auto team = manage->Object()->FindDescendant("attackTeam")->GetComponentsInChildren<SoldierSlot>();
    ASSERT_EQ(team.size(), 5u);
    EXPECT_EQ(team[0]->SoldierSerial(), 1u);
    for (size_t k = 1; k < team.size(); ++k)
        EXPECT_EQ(team[k]->SoldierSerial(), 0u);

    // Serial 1 stands in a team already: nothing is asked.
    manage->SendSoldierEquip(1, 1);
    EXPECT_EQ(Asked(_PACKET_RESPONSE_SOLDIER_EQUIP::kId), 0);
    manage->SendSoldierEquip(2, 0);
    auto reply = Answered<_PACKET_RESPONSE_SOLDIER_EQUIP>();
    // The reply carries both teams whole, not the place that changed. Against the held {1}, place
    // 1 goes from 0 to 2, so serial 2 is the soldier whose slots need a new drawing.
    reply->AttackEquip = Team({1, 2, 0, 0, 0});
    reply->DefenceEquip = Team({0, 0, 0, 0, 0});
    Deliver(reply);
    EXPECT_EQ(barrack->AttackEquip.ToVector(), (std::vector<uint32_t>{1, 2, 0, 0, 0}));
    EXPECT_EQ(team[1]->SoldierSerial(), 2u);
    // The soldier's slot in the list has to follow as well as the one in the team, because it
    // shows the mark of the team.
    EXPECT_TRUE(manage->FindSlot(2)->Object()->FindDescendant("goAttack")->ActiveSelf());
}

TEST_F(BarracksTest, SellingIsOfferedOnlyForAFreeUnlockedSoldierAndTheReplyRemovesIt) {
    const auto window = Open();
    const auto manage = window->SoldierManage();
    const Ref<Button> sell = manage->Object()->FindDescendant("buttonSell")->GetComponent<Button>();
    manage->OnSelectSoldier(manage->FindSlot(1));
    EXPECT_FALSE(sell->Interactable()) << "in the attack team";
    // Calling the send directly goes past the greyed button, so this checks that the send has a
    // guard of its own.
    manage->SendSoldierSell(1);
    EXPECT_EQ(Asked(_PACKET_RESPONSE_SOLDIER_SELL::kId), 0);

    manage->OnSelectSoldier(manage->FindSlot(3));
    EXPECT_TRUE(sell->Interactable());
    manage->SendSoldierSell(3);
    auto reply = Answered<_PACKET_RESPONSE_SOLDIER_SELL>();
    // The reply names the soldier and nothing more; the client takes the record out of the list
    // itself, which leaves two of the three.
    reply->nSoldierSerial = 3;
    Deliver(reply);
    EXPECT_FALSE(barrack->FindSoldier(3));
    EXPECT_EQ(manage->ListSoldierData().size(), 2u);
}

TEST_F(BarracksTest, TheSoldierThatAListSelectsFirstHasItsOwnButtons) {
    // Serial 3 heads every list it is in (grade 1, enchant 5), and stands in the attack team.
    barrack->AttackEquip = Team({3, 0, 0, 0, 0});
    const auto window = Open();
    const auto manage = window->SoldierManage();
    const auto button = [&](std::string_view name) {
        return manage->Object()->FindDescendant(name)->GetComponent<Button>();
    };
    // The -1 stands for no tap, which checks the selection that the window makes on opening.
    // Serial 3 is the only raider, so tab 3 lists it alone, and tab 0 lists it first among all.
    for (const int32_t tab : {-1, 3, 0}) {
        if (tab >= 0)
            manage->OnClickTab(tab);
        SCOPED_TRACE(tab < 0 ? "as the tab opens" : Format("tab {0}", tab));
        ASSERT_TRUE(manage->CurrentData());
        ASSERT_EQ(manage->CurrentData()->nSerial, 3u);
        EXPECT_FALSE(button("buttonSell")->Interactable()) << "in the attack team";
        EXPECT_TRUE(button("buttonUnequip")->Object()->ActiveSelf());
        EXPECT_FALSE(button("buttonEquip")->Object()->ActiveSelf());
    }
}

TEST_F(BarracksTest, AnEnchantReplyRedrawsTheSoldierItNamesAndOneForAnUnknownSoldierStillTakesTheMaterials) {
    const auto window = Open();
    const auto manage = window->SoldierManage();
    manage->SendSoldierEnchant(1);
    manage->SendSoldierEnchant(1); // One at a time.
    EXPECT_EQ(Asked(_PACKET_RESPONSE_SOLDIER_ENCHANT::kId), 1);
    auto reply = Answered<_PACKET_RESPONSE_SOLDIER_ENCHANT>();
    auto material = MakeShared<_ARCANA_MATERIAL>();
    material->nMaterialID = 73;
    material->nCount = 4321;
    reply->Materials.Add(material);
    // No soldier has serial 77, so nothing can be redrawn, but the materials were still spent on
    // the server. Their counts are new totals: 4321 replaces the held count and is not added to
    // it.
    reply->nSoldierSerial = 77;
    reply->nEnchant = 3;
    Deliver(reply);
    EXPECT_EQ(Zelqor::Extensions_Struct::GetItemCount(player, 73), 4321);
    EXPECT_EQ(barrack->FindSoldier(1)->nEnchant, 0);
    // An answer for an unknown soldier also has to end the wait, or no further enchant could be
    // sent.
    manage->SendSoldierEnchant(1);
    EXPECT_EQ(Asked(_PACKET_RESPONSE_SOLDIER_ENCHANT::kId), 2);

    // The server's word on which soldier it enchanted is the one drawn.
    auto other = Answered<_PACKET_RESPONSE_SOLDIER_ENCHANT>();
    // The request was for serial 1 and the reply names serial 3, so a handler that remembered its
    // own request would raise the wrong soldier.
    other->nSoldierSerial = 3;
    other->nEnchant = 6;
    Deliver(other);
    EXPECT_EQ(barrack->FindSoldier(3)->nEnchant, 6);
    EXPECT_EQ(manage->FindSlot(3)->Object()->FindDescendant("txtIntension")->GetComponent<Text>()->GetText(), "+6");
}

TEST_F(BarracksTest, ASlotViewPastTheServersRecruitListReadsAsAFreeSlot) {
    // Setting null drops the three slots of the fixture, and the Add after it begins a new list.
    // One record is left for three slot views.
    barrack->SoldierRecruit = nullptr;
    barrack->SoldierRecruit.Add(MakeShared<_BARRACK_DATA::_RECRUIT_SLOT>());
    barrack->SoldierRecruit[0]->eRecruitState = eSOLDIERRECRUITSTATE_ING;
    barrack->SoldierRecruit[0]->nRecruitID = 10002;
    barrack->SoldierRecruit[0]->nRecruitType = eRECRUITTYPE_BASIC;
    const auto window = Open();
    window->SelectTab(InterMineBarracks::kRecruit);
    StepFrames(2);
    const auto& slots = window->SoldierRecruit()->Slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->Object()->FindDescendant("training")->ActiveSelf());
    EXPECT_EQ(slots[0]->Object()->FindDescendant("textInfo")->GetComponent<Text>()->GetText(),
              Localize("UI_Barrack_0038"));
    // These two views have no record behind them, and must read as free without reaching past the
    // end of the list.
    for (const size_t k : {1u, 2u})
        EXPECT_FALSE(slots[k]->Object()->FindDescendant("training")->ActiveSelf());
    // At level 2 two slots are open; the third waits for the first level with three.
    EXPECT_FALSE(slots[1]->Object()->FindDescendant("goLock")->ActiveSelf());
    EXPECT_TRUE(slots[2]->Object()->FindDescendant("goLock")->ActiveSelf());
    EXPECT_EQ(slots[2]->Object()->FindDescendant("textLock")->GetComponent<Text>()->GetText(),
              Localize("UI_Barrack_0026", 3));
}

TEST_F(BarracksTest, TheUpgradeViewBrowsesLevelsAndARowWithFewerMaterialsHidesTheRest) {
    auto& rows = TableManager::instance().mTableBarrack;
    rows.Values();
    const auto next = rows.Find(430001);
    ASSERT_TRUE(next);
    // The row is cut in the table itself, to one material and one ability, so the view of level 3
    // has more lines than data.
    next->Material = SharedList<_TABLE_BARRACK::_MATERIAL>(std::vector{next->Material[0]});
    next->Ability = SharedList<_TABLE_BARRACK::_ABILITY>(std::vector{next->Ability[0]});

    const auto window = Open();
    window->SelectTab(InterMineBarracks::kUpgrade);
    StepFrames(2);
    const auto view = window->BarracksUpgrade();
    const auto shows = [&](std::string_view name) { return view->Object()->FindDescendant(name)->ActiveSelf(); };
    const auto text = [&](std::string_view name) {
        return view->Object()->FindDescendant(name)->GetComponent<Text>()->GetText();
    };
    // The view opens on the level that the barracks have, where a message is shown since there is
    // nothing to buy.
    EXPECT_EQ(view->ShowLevel(), 2u);
    EXPECT_TRUE(shows("textMessage"));
    EXPECT_EQ(text("textMessage"), Localize("UI_Barrack_0028"));

    view->OnNext();
    EXPECT_EQ(view->ShowLevel(), 3u);
    EXPECT_FALSE(shows("textMessage"));
    EXPECT_TRUE(shows("goMaterial"));
    // Hidden labels are fetched too and then told apart by their own active flag. Each active
    // textCost adds 1 to the sum, so one material must give exactly 1.
    const auto costs = view->Object()->FindDescendant("goMaterial")->GetComponentsInChildren<Text>(Inactive::Include);
    int32_t shownCosts = 0;
    for (const auto& cost : costs)
        shownCosts += cost->Object()->ActiveSelf() && cost->Object()->Name() == "textCost";
    EXPECT_EQ(shownCosts, 1);
    EXPECT_TRUE(shows("ability0"));
    EXPECT_FALSE(shows("ability1"));

    // Level 4 is two above the barracks' level 2, so it can be looked at but not bought yet, and a
    // message says so.
    view->OnNext();
    EXPECT_EQ(text("textMessage"), Localize("UI_Barrack_0034"));
    while (view->ShowLevel() != view->MaxLevel())
        view->OnNext();
    // One step past the top must leave the level where it is, as there is no row beyond it to
    // show.
    view->OnNext();
    EXPECT_EQ(view->ShowLevel(), view->MaxLevel());
    EXPECT_FALSE(view->Object()->FindDescendant("buttonNext")->GetComponent<Button>()->Interactable());
}

TEST_F(BarracksTest, CostsShortenTheOwnedCountButShowTheNeededAmountInFull) {
    auto& tables = TableManager::instance();
    rows.Change(tables.mTableBarrack, 430001)->Material[0].dwAmount = 3600;
    // Every row gets the same amount, so the case does not depend on which recruitment the slot
    // offers. Rows without materials are passed over, because they have no first element to
    // change.
    for (const uint32_t key : tables.mTableRecruit.Keys().ToVector())
        if (!tables.mTableRecruit.Find(key)->Material.empty())
            rows.Change(tables.mTableRecruit, key)->Material[0].dwAmount = 3600;
    for (const uint32_t key : tables.mTableArmyAbility.Keys().ToVector())
        if (!tables.mTableArmyAbility.Find(key)->Material.empty())
            rows.Change(tables.mTableArmyAbility, key)->Material[0].dwCount = 3600;
    const auto window = Open();
    // Gives an empty text on success and the whole label otherwise, so a failed check prints what
    // was shown.
    const auto endsInFull = [](const Ref<SceneObject>& view, std::string_view label) {
        const std::string text = view->FindDescendant(label)->GetComponent<Text>()->GetText();
        return text.ends_with("/ 3600") ? "" : text;
    };

    window->SelectTab(InterMineBarracks::kUpgrade);
    StepFrames(2);
    // The costs are those of the next level, so the view has to move on from level 2 first.
    window->BarracksUpgrade()->OnNext();
    EXPECT_EQ(endsInFull(window->BarracksUpgrade()->Object(), "textCost"), "");

    window->SelectTab(InterMineBarracks::kRecruit);
    StepFrames(2);
    EXPECT_EQ(endsInFull(window->SoldierRecruit()->Slots()[0]->Object(), "textCost"), "");

    window->SelectTab(InterMineBarracks::kManage);
    StepFrames(2);
    const auto manage = window->SoldierManage();
    manage->OnSelectSoldier(manage->FindSlot(1));
    manage->OnClickEnchant();
    StepFrames(2);
    EXPECT_EQ(endsInFull(window->Object(), "textPrice1"), "");
}

// The window may open before the base's first load, which then brings the barracks as they stand.
TEST_F(BarracksTest, ABaseLoadedWhileTheWindowIsOpenShowsTheBarracksItBrings) {
    // Level 0 stands for barracks that have not been loaded: the tabs that need them stay hidden.
    barrack->nLevel = 0;
    const auto window = Open();
    StepFrames(2);
    const auto view = window->BarracksUpgrade();
    const auto tab = [&](std::string_view name) { return window->Object()->FindDescendant(name)->ActiveSelf(); };
    ASSERT_EQ(view->BarrackLevel(), 0u);
    EXPECT_FALSE(tab("tabManage"));
    EXPECT_FALSE(tab("tabRecruit"));

    barrack->nLevel = 2;
    // Changing the record does not redraw anything by itself; the window takes it up in
    // UpdateData.
    window->UpdateData();
    StepFrames(2);
    EXPECT_EQ(view->BarrackLevel(), 2u);
    EXPECT_EQ(view->ShowLevel(), 2u);
    EXPECT_TRUE(tab("tabManage"));
    EXPECT_TRUE(tab("tabRecruit"));
    // A load that changes nothing leaves the level that the player browsed to.
    view->OnNext();
    // The level is 2 as before, so the view must not jump back from the 3 that the player is
    // looking at.
    window->UpdateData();
    EXPECT_EQ(view->ShowLevel(), 3u);
}

TEST_F(BarracksTest, ALevelUpRefusalChangesNothingAndASuccessTakesOnlyTheLevelIntoTheHeldBarracks) {
    const auto window = Open();
    window->SelectTab(InterMineBarracks::kUpgrade);
    StepFrames(2);
    const auto view = window->BarracksUpgrade();
    const auto notice = [] {
        StepFrames(2);
        return IsShown("InterAttention") ? TextOf("labelMessage") : "";
    };
    auto material = MakeShared<_ARCANA_MATERIAL>();
    material->nMaterialID = 73;
    material->nCount = 4321;

    view->OnClickUpgrade();
    auto refused = Answered<_PACKET_RESPONSE_BARRACK_LEVELUP>(-6);
    // The refusal is given materials and a raised level on purpose: a handler that stored them
    // without looking at the code would fail the checks below.
    refused->Materials.Add(material);
    refused->Barrack = MakeShared<_BARRACK_DATA>();
    refused->Barrack->nLevel = 3;
    Deliver(refused);
    EXPECT_EQ(notice(), Localize("UI_Barrack_0002"));
    EXPECT_EQ(barrack->nLevel, 2);
    EXPECT_NE(Zelqor::Extensions_Struct::GetItemCount(player, 73), 4321);
    EXPECT_EQ(view->BarrackLevel(), 2u);

    view->OnClickUpgrade();
    auto raised = Answered<_PACKET_RESPONSE_BARRACK_LEVELUP>();
    raised->Materials.Add(material);
    raised->Barrack = MakeShared<_BARRACK_DATA>();
    raised->Barrack->nLevel = 3;
    // A marker that must not arrive. The reply's barracks also have no soldiers, so taking them
    // over whole would lose the three that are held.
    raised->Barrack->nSoldierGage = 7;
    Deliver(raised);
    EXPECT_EQ(notice(), Localize("UI_Barrack_0001"));
    // The same object has to stay in place, since open views may still hold it.
    EXPECT_EQ(game->ArcanaData()->Barrack, barrack);
    EXPECT_EQ(barrack->nLevel, 3);
    EXPECT_EQ(barrack->SoldierData.size(), 3u);
    EXPECT_NE(barrack->nSoldierGage, 7);
    EXPECT_EQ(Zelqor::Extensions_Struct::GetItemCount(player, 73), 4321);
    EXPECT_EQ(view->BarrackLevel(), 3u);
}

TEST_F(BarracksTest, AnUnaffordableRecruitmentSaysSoAndAsksNothing) {
    // Every recruitment is priced beyond what the player owns, so both buttons fail whatever rows
    // they offer.
    for (const auto& row : TableManager::instance().mTableRecruit.Values())
        for (auto& material : row->Material)
            material.dwAmount = 1'000'000'000;
    const auto window = Open();
    window->SelectTab(InterMineBarracks::kRecruit);
    StepFrames(2);
    // Drops messages left from opening the window, so the two counted below come from the two
    // buttons.
    MessageBox::Inst()->ClearMessageList();
    for (const std::string_view button : {"buttonRecruit", "buttonRecruitRare"})
        window->SoldierRecruit()->Slots()[0]->Object()->FindDescendant(button)->GetComponent<Button>()->click();
    const auto& popups = MessageBox::Inst()->MessageList();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups.front()->message, Localize("UI_summonstore_szText33"));
    EXPECT_EQ(Asked(_PACKET_RESPONSE_SOLDIER_RECRUIT::kId), 0);
    MessageBox::Clear();
}

TEST_F(BarracksTest, ALockFromTheDetailGreysTheSaleAndShowsOnTheListsSlot) {
    const auto window = Open();
    const auto manage = window->SoldierManage();
    manage->OnSelectSoldier(manage->FindSlot(3));
    const Ref<Button> sell = manage->Object()->FindDescendant("buttonSell")->GetComponent<Button>();
    ASSERT_TRUE(sell->Interactable());
    const auto toggle = [](const Ref<SceneObject>& slot) {
        return slot->FindDescendant("toggleLock")->GetComponent<Toggle>();
    };
    // The tap is made in the detail, not in the list, so the reply has to reach another view of
    // the same soldier. It also has to grey the sale, which was open for this free soldier until
    // now.
    toggle(manage->Object()->FindDescendant("detailSlot"))->SetIsOn(true);
    auto locked = Answered<_PACKET_RESPONSE_SOLDIER_LOCK>();
    locked->nSoldierSerial = 3;
    locked->nLock = 1;
    Deliver(locked);
    EXPECT_FALSE(sell->Interactable());
    EXPECT_TRUE(toggle(manage->FindSlot(3)->Object())->IsOn());
}

} // namespace
