/*
 * Checks the inventory's slate page, its details panel and its grade-up popup. SlatesTest works
 * without a server: Give writes slates straight into the player's state, OpenPage opens the
 * window, and the helpers then look things up inside that window. SlateGradeUpTest signs in to a
 * local server and holds back an answer to see where a late one lands. In both, a slate's id
 * carries its element, place and stars, so many expectations are sums of those parts.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoSlate.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/details/UISlateInfo.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/UIInventorySlate.h"
#include "inventory/slots/SlateSlot.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"

#include <limits>

namespace {

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

constexpr int32_t kFire = 0;
constexpr int32_t kDark = 6;
constexpr int32_t kFirstFusion = 14;
constexpr int32_t kFireI = 200101;
// Added to a basic slate's id, this gives its revealed partner: seven elements of 1000 ids each,
// so 200101 becomes 207101.
constexpr int32_t kRevealed = 7000;

/// The slate page of the inventory, for a new player who has reached the slates.
class SlatesTest : public UITest {
protected:
    SlatesTest() { player->nMaxZone = 501001; }

    // Thousands count the element and hundreds the place, both from 0: element 6, place 1 is
    // 200101 + 6000 + 100 = 206201. The last digits are left for the stars, so a slate with seven
    // stars has the row of its id plus 7.
    static int32_t SlateID(int32_t element, int32_t place) { return kFireI + element * 1000 + place * 100; }

    /// Gives the slate with those stars and copies, in its place.
    void Give(int32_t element, int32_t place, int32_t stars, int64_t copies = 1) const {
        // Both writes are needed: the record holds stars and copies, while SlateData says which
        // slate lies in the place. The id stored there is the one without stars.
        SampleItems::Give({.nItemID = SlateID(element, place), .nCount = copies, .nStarGradeLevel = stars});
        player->SlateData->data.at(element).TrySet(place, SlateID(element, place));
    }

    // Fills all nine places of the first elements with slates of seven stars, the top grade.
    void Complete(int32_t elements) const {
        for (int32_t element = 0; element < elements; ++element)
            for (int32_t place = 0; place < 9; ++place)
                Give(element, place, 7);
    }

    /// No server answers the window's refresh here.
    Ref<UIInventorySlate> OpenPage() {
        // The other helpers search inside this window, so a test has to call OpenPage before using
        // them.
        window = UGUIManager::Open<InterInventory>();
        InterWait::Show(false);
        Find("tabSlates")->GetComponent<Toggle>()->SetIsOn(true);
        StepFrames(3);
        return window->Object()->GetComponentInChildren<UIInventorySlate>();
    }

    /// Within the page and the slate details, for the window's other pages have objects of the same names.
    Ref<SceneObject> InPage(std::string_view name) const {
        return window->Object()->GetComponentInChildren<UIInventorySlate>()->Object()->FindDescendant(name);
    }
    Ref<ItemInfoSlate> Details() const { return window->uiItemInfo->itemInfoSlate; }
    Ref<AbilityScroll> DetailLines() const { return Details()->Object()->GetComponentInChildren<AbilityScroll>(); }

    void ChooseGroup(int32_t group) const {
        // The group's tab may be chosen a frame after the group itself, so frames have to pass
        // before the page is read.
        InPage("Segments")->GetComponentsInChildren<Toggle>()[group]->SetIsOn(true);
        StepFrames(3);
    }
    bool PopupButtonOn() const { return InPopup("button")->GetComponent<Button>()->Interactable(); }

    // A hidden popup is found as well, so an empty result means that none has been made yet.
    Ref<UISlateInfo> Popup() const { return window->Object()->GetComponentInChildren<UISlateInfo>(Inactive::Include); }
    /// Within the popup, for the grid has slots too.
    Ref<SceneObject> InPopup(std::string_view name) const { return Popup()->Object()->FindDescendant(name); }
    std::string PopupText(std::string_view name) const { return InPopup(name)->GetComponent<Text>()->GetText(); }

    Ref<InterInventory> window;
};

TEST_F(SlatesTest, ThePageStartsOnTheRevealedSlatesOnceSevenElementsAreComplete) {
    Complete(7);
    const Ref<UIInventorySlate> page = OpenPage();
    EXPECT_EQ(UIInventorySlate::GroupTabIndex, UIInventorySlate::kRevealed);
    EXPECT_EQ(page->inventory->tabType, 1078);
    EXPECT_TRUE(IsShown("revealed"));
    EXPECT_FALSE(IsShown("basic"));
}

TEST_F(SlatesTest, AClosedGroupIsShownWithANoticeAndItsSlatesOpenNothing) {
    // Elements 0 to 5 are complete and dark, number 6, is missing, one short of what opens the
    // revealed slates.
    Complete(6);
    const Ref<UIInventorySlate> page = OpenPage();
    EXPECT_EQ(page->inventory->tabType, 1071);

    ChooseGroup(UIInventorySlate::kRevealed);
    StepSeconds(0.5);
    EXPECT_THAT(TextOf("labelMessage"), testing::StartsWith("The revealed slates open"));
    EXPECT_EQ(page->inventory->tabType, 1078);
    page->inventory->GetItemSlot(kFireI + kRevealed)->OnClickSlot();
    StepFrames();
    EXPECT_FALSE(Popup());

    ChooseGroup(UIInventorySlate::kBase);
    page->inventory->GetItemSlot(kFireI)->OnClickSlot();
    StepFrames();
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Popup()->Object()->ActiveSelf());
}

TEST_F(SlatesTest, ChoosingTheFusionsChoosesTheirFirstTabOnTheNextFrame) {
    const Ref<UIInventorySlate> page = OpenPage();
    InPage("Segments")->GetComponentsInChildren<Toggle>()[UIInventorySlate::kFusion]->SetIsOn(true);
    // No frame has passed yet, so this catches the state in between: the group is chosen and none
    // of its tabs is on.
    EXPECT_TRUE(std::ranges::none_of(page->inventory->tabs, [](const auto& tab) { return tab->IsOn(); }));
    StepFrames();
    EXPECT_TRUE(page->inventory->tabs[kFirstFusion]->IsOn());
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("labelMessage"), "The fused slates open after stage 8-1.");
}

TEST_F(SlatesTest, TheOptionsNeedAllNineSlatesAndACombineFourCopies) {
    // Each call gives one copy of a different slate, so the four copies for combining are counted
    // across slates. Three leave btnMix off and the fourth turns it on, while btnOption waits for
    // the ninth place.
    for (int32_t place = 0; place < 3; ++place)
        Give(kFire, place, 0);
    const Ref<UIInventorySlate> page = OpenPage();
    const auto buttons = [&] {
        // The slates are given after the page was drawn, so the grid must be refreshed before the
        // buttons tell the new state.
        page->inventory->UpdateData(false);
        StepFrames();
        return std::pair(InPage("btnOption")->GetComponent<Button>()->Interactable(),
                         InPage("btnMix")->GetComponent<Button>()->Interactable());
    };
    EXPECT_EQ(buttons(), std::pair(false, false));
    Give(kFire, 3, 0);
    EXPECT_EQ(buttons(), std::pair(false, true));
    for (int32_t place = 4; place < 8; ++place)
        Give(kFire, place, 0);
    EXPECT_EQ(buttons(), std::pair(false, true)) << "eight of nine";
    Give(kFire, 8, 0);
    EXPECT_EQ(buttons(), std::pair(true, true));
}

TEST_F(SlatesTest, TheSetEffectInForceFollowsTheWeakestSlate) {
    Complete(1);
    const Ref<UIInventorySlate> page = OpenPage();
    // Clicks the slate again so that the details are drawn from the current state, then writes one
    // sign for each line: its index when it is marked as in force, and otherwise a dash. "--2-"
    // means that the third of four is.
    const auto selected = [&] {
        page->inventory->GetItemSlot(kFireI)->OnClickSlot();
        StepFrames();
        std::string lines;
        DetailLines()->GetAbilityValue([&](int32_t index, const Ref<AbilityValue>& line) {
            lines += line->select->Object()->ActiveSelf() ? FormatValue(index) : "-";
        });
        return lines;
    };
    EXPECT_EQ(selected(), "---3") << "all at the top grade";
    Give(kFire, 4, 5);
    EXPECT_EQ(selected(), "--2-") << "the weakest at five stars, three tiers short";
    // Clears the place but not the record, so a slate that is owned and not placed must not count
    // for the set.
    player->SlateData->data.at(kFire).TrySet(4, 0);
    EXPECT_EQ(selected(), "----") << "a place empty";
    // Just outside and far outside the grades, which end at 7. The extremes would also show up
    // arithmetic that overflows on the way to a tier.
    for (const int32_t stars : {std::numeric_limits<int32_t>::min(), -1, 8, std::numeric_limits<int32_t>::max()}) {
        Give(kFire, 4, stars);
        EXPECT_EQ(selected(), "----") << stars << " stars count as none";
    }
}

TEST_F(SlatesTest, TheDetailsLeaveOutAbilitiesWithoutARowAndNameNoTierPastTheirTable) {
    constexpr int32_t kNoSuchAbility = 99999;
    Complete(1);
    TableManager& tables = TableManager::instance();
    std::vector<Shared<_TABLE_ELEMENTAL_TABLET>> effects;
    // The list shares its rows with the table, so the change to effects[1] below reaches what the
    // page reads. It is made before the page opens.
    for (const auto& effect : tables.mTableElementalTablet.Values())
        if (effect->dwTablet == 1)
            effects.push_back(effect);
    ASSERT_EQ(effects.size(), 4);
    effects[1]->dwAbilityIndex = SharedList<int32_t>({kNoSuchAbility});
    const auto keyRow = tables.mTableItemAbility.Find(tables.mTableItem.Find(kFireI)->dwItemAbilityIndex);
    // Six options, of which two are filled in below, the first with an ability that has no row.
    // The rest have to be drawn as closed.
    keyRow->dwRanAbilityMaxCount = 6;
    const auto keeper = Zelqor::Extensions_Struct::Find(player->ItemData, kFireI);
    keeper->RandomAbility = {MakeShared<_RANDOM_ABILITY>(_RANDOM_ABILITY{.nIndex = kNoSuchAbility, .nPoint = 5}),
                             MakeShared<_RANDOM_ABILITY>(_RANDOM_ABILITY{.nIndex = 1, .nPoint = 5})};
    keeper->nExpansionLevel = 2;

    const Ref<UIInventorySlate> page = OpenPage();
    page->inventory->GetItemSlot(kFireI)->OnClickSlot();
    StepFrames();
    std::string selected;
    DetailLines()->GetAbilityValue([&](int32_t index, const Ref<AbilityValue>& line) {
        selected += line->select->Object()->ActiveSelf() ? FormatValue(index) : "-";
    });
    // Four effects less the second leave three lines, so the fourth effect, in force at seven
    // stars, now stands at index 2.
    EXPECT_EQ(selected, "--2") << "no line for the second effect, and the fourth still in force";

    Details()->Object()->FindDescendant("tabOptions")->GetComponent<Toggle>()->SetIsOn(true);
    std::vector<std::string> texts;
    DetailLines()->GetAbilityValue(
        [&](int32_t, const Ref<AbilityValue>& line) { texts.push_back(line->textValue->GetText()); });
    // The first option is dropped, so the five texts belong to options two to six: an open one,
    // then the closed ones with the tier that opens them.
    EXPECT_THAT(texts, testing::ElementsAre(testing::Not(testing::IsEmpty()), "Opens when all nine are T3",
                                            "Opens when all nine are T1", testing::_, ""))
        << "no line for the first option, and none of the sixth's tier, which the table lacks";
}

TEST_F(SlatesTest, TheFusionsOptionsOpenAtTiersOfTheirOwn) {
    const Ref<UIInventorySlate> page = OpenPage();
    page->ShowElement(EQUIPSLOT_SLATE_FUSION_IRON);
    StepFrames(3);
    // The player owns no fused slate here, so all five options are closed and each line names its
    // tier.
    page->inventory->GetItemSlot(SlateID(kFirstFusion, 0))->OnClickSlot();
    StepFrames();
    Details()->Object()->FindDescendant("tabOptions")->GetComponent<Toggle>()->SetIsOn(true);
    std::vector<std::string> texts;
    DetailLines()->GetAbilityValue(
        [&](int32_t, const Ref<AbilityValue>& line) { texts.push_back(line->textValue->GetText()); });
    EXPECT_THAT(texts, testing::ElementsAre("Opens when all nine are T14", "Opens when all nine are T10",
                                            "Opens when all nine are T6", "Opens when all nine are T3",
                                            "Opens when all nine are T1"));
}

TEST_F(SlatesTest, TheGradeUpWalksTheElementAndStopsAtTheTop) {
    Complete(1);
    Give(kDark, 0, 0, 1);
    OpenPage();
    const Ref<UISlateInfo> popup = window->Object()->GetComponentInChildren<UIInventorySlate>()->uiSlateInfo();
    // The row's id includes the stars, so this one number tells both which slate the popup shows
    // and at what grade.
    const auto shown = [&] { return static_cast<int32_t>(InPopup("itemSlot")->GetComponent<SlateSlot>()->tbl->dwID); };

    popup->OnOpen(kFireI);
    EXPECT_TRUE(IsShown("goMax"));
    EXPECT_FALSE(PopupButtonOn());
    EXPECT_FALSE(InPopup("iconCost1")->Parent()->ActiveSelf());
    EXPECT_EQ(PopupText("textCount"), "Copies : 1") << "read through the step to the top grade";
    popup->OnPre();
    // There is nothing before the first place, so the popup stays: 200101 + 7 = 200108. OnNext at
    // the ninth place stays likewise and does not go on to the next element.
    EXPECT_EQ(shown(), kFireI + 7) << "the first of its element, at seven stars";
    popup->OnOpen(SlateID(kFire, 8));
    popup->OnNext();
    EXPECT_EQ(shown(), SlateID(kFire, 8) + 7);

    popup->OnOpen(SlateID(kDark, 0));
    EXPECT_FALSE(IsShown("goMax"));
    // The button depends on owning the slate, not on having enough. With 1 copy of 2 it can be
    // pressed, and the shortage is told by a message.
    EXPECT_TRUE(PopupButtonOn());
    EXPECT_EQ(PopupText("textCost3"), R"(<color="red">1</color> / 2)");
    popup->OnGradeup();
    ASSERT_EQ(MessageBox::Inst()->MessageList().size(), 1);
    EXPECT_EQ(MessageBox::Inst()->MessageList().front()->message, "You don't have enough materials.");
    // The shortage must be found before anything is sent, so no request may be waiting for an
    // answer.
    EXPECT_FALSE(Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_GRADEUP_ITEM>());

    popup->OnOpen(SlateID(kDark, 1));
    EXPECT_FALSE(PopupButtonOn()) << "not owned";
    EXPECT_EQ(PopupText("textCount"), "Copies : 0");
}

TEST_F(SlatesTest, ARevealedSlateIsGradedUpOnlyOnceTheRevealedAreOpen) {
    // Six elements keep the revealed slates closed. One of them is owned all the same, so the
    // button is off because of the closed group and not for want of the slate.
    Complete(6);
    Give(kFire + 7, 0, 0);
    const Ref<UIInventorySlate> page = OpenPage();
    ChooseGroup(UIInventorySlate::kRevealed);
    page->uiSlateInfo()->OnOpen(kFireI + kRevealed);
    EXPECT_FALSE(PopupButtonOn());
    EXPECT_EQ(PopupText("textCount"), "Copies : 1") << "the copies of the basic slate that it grows on";
}

TEST_F(SlatesTest, ARevealedSkinShowsTheRevealedGradeAndTheBasicPicture) {
    Give(kFire, 0, 7);
    Give(kFire + 7, 0, 3);
    const Ref<SlateSlot> slot = Show("<SlateSlot/>")->GetComponent<SlateSlot>();
    slot->SetTable(TableManager::instance().mTableItem.Find(kFireI));
    slot->SetRevealSkin();
    // The tier falls as stars rise, 8 - 3 = 5. The basic slate has seven stars and would read T1,
    // so the text shows which of the two was used.
    EXPECT_EQ(slot->textGrade->GetText(), "T5") << "the revealed row with grade digits 04";
    EXPECT_TRUE(slot->baseIcon->Object()->ActiveSelf());
    EXPECT_EQ(slot->textIndex->GetText(), "1");
}

/// The grade-up over the bag, against the local server.
class SlateGradeUpTest : public OnlineTest {
protected:
    SlateGradeUpTest() {
        LoadSampleTables();
        // Two spare copies and 100 stones give fire's first slate its first star.
        EnterGame("new", R"({"fields": {"nMaxZone": 501001}, "items": {"200101": 3, "200201": 1},
                             "points": {"ENCHANT_STONE": 150}})");
        UGUIManager::LoadManager();
        StepFrames(2);
    }

    Ref<UIInventorySlate> OpenPage() const {
        const auto window = UGUIManager::Open<InterInventory>(EQUIPSLOT_SLATE_FIRE);
        // The page is reached once the server has answered, so the test waits for the tab before
        // it hides the wait and looks for the page.
        EXPECT_TRUE(AwaitServer([&] { return window->GetTabIndex() == InterInventory::kSlate; }));
        InterWait::Show(false);
        StepFrames(3);
        return window->Object()->GetComponentInChildren<UIInventorySlate>();
    }

    static int32_t Shown(const Ref<UISlateInfo>& popup) {
        return static_cast<int32_t>(popup->Object()->FindDescendant("itemSlot")->GetComponent<SlateSlot>()->tbl->dwID);
    }
};

TEST_F(SlateGradeUpTest, ALateAnswerRedrawsTheSlateThatWasSentAndItsPlaceInTheGrid) {
    const Ref<UIInventorySlate> page = OpenPage();
    const Ref<UISlateInfo> popup = page->uiSlateInfo();
    popup->OnOpen(kFireI);
    // The server counts the request but does not answer it, which leaves the test free to deliver
    // the reply later.
    server.Drop("GRADEUP_ITEM");
    popup->OnGradeup();
    ASSERT_TRUE(AwaitServer([&] { return server.Count("GRADEUP_ITEM") == 1; }));
    // The wait gives up, and the player steps on to the next slate before the answer comes.
    InterWait::Show(false);
    popup->OnNext();
    // The next place is 100 further on, and its slate has no stars to add.
    EXPECT_EQ(Shown(popup), kFireI + 100);

    const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_GRADEUP_ITEM>();
    reply->nReturnCode = 1;
    reply->ItemData = SampleItems::Make({.nItemID = kFireI, .nCount = 1, .nStarGradeLevel = 1});
    // Hands the reply to the packet handlers as if it had just arrived, while the popup shows
    // another slate.
    Network::Packets().RunEvent(reply->nID, reply);
    StepFrames(2);
    EXPECT_EQ(Shown(popup), kFireI + 1) << "the slate that was sent, at its new grade";
    // One star gives 8 - 1 = 7. The grid is checked apart from the popup, since both have to take
    // up the new grade.
    EXPECT_EQ(page->inventory->GetItemSlot(kFireI)->textGrade->GetText(), "T7");
}

} // namespace
