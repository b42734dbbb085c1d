/*
 * Drives the details panel of the pet window as a player would, with taps on its buttons and
 * answers to its popups, beside a local server that holds the account. The fixture opens the
 * window, records the reply ID of each request that goes out afterwards, and offers helpers to
 * select an item, tap, answer a popup and wait for replies. A test usually selects a pet, taps,
 * waits for the answer, and then compares the player's data with what the window shows. Frames
 * have to be stepped in between, since input and redrawing happen there.
 */
#include "engine/input/Input.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "growth/pets/InterPet.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

using namespace Zelqor::Packet;
using Zelqor::Struct::_USER_DATA;
namespace Items = Zelqor::Extensions_Struct;

namespace {

constexpr int32_t kEmberKit = 101002;
constexpr int32_t kRussetFox = 101003;
constexpr int32_t kPondTurtle = 101012;
// The stones that raise the turtle's stars; the account starts with nine of them.
constexpr int32_t kTurtleSoul = 100012;

/// The pet window beside a server, for a player on the third deck with two foxes, the first of six stars, and a turtle
/// with its soul stones.
class PetDetailsTest : public OnlineTest {
protected:
    PetDetailsTest() {
        LoadSampleTables();
        EnterGame("new", R"({"items": {"101002": 1, "101003": 1, "101012": 1, "100012": 9},
                             "owned": {"101002": {"nStarGradeLevel": 6}},
                             "points": {"PET_SPIRIT": 100, "GOLD": 100000},
                             "fields": {"nPetPreset": 2, "nMaxZone": 999999}})");
        UGUIManager::LoadManager();
        StepFrames(2);
        player = GameData::Inst()->UserData();
        window = UGUIManager::Open<InterPet>();
        // The window opens only after an answer from the server. EXPECT is used because the ASSERT
        // macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(AwaitServer([this] { return window->IsOpened(); }));
        InterWait::Show(false);
        // It came up as its answer came, and takes taps once the player can have seen it.
        StepSeconds(0.5);
        // Watching starts only now, so requests made while the window opened are not in the list.
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }

    void Select(int32_t itemID) {
        window->uiItemInfo->SetItemData(TableManager::instance().mTableItem.Find(itemID),
                                        Items::Find(player->ItemData, itemID));
        StepFrames(2);
        // Showing an item can itself send a report. The list is cleared after the frames have run,
        // so what it holds later comes from what the test does next.
        asked.clear();
    }
    /// The same for a record changed here, which the echo of a red-dot report would undo: it counts as seen.
    void SelectAsChanged(int32_t itemID) {
        const auto row = TableManager::instance().mTableItem.Find(itemID);
        const auto item = Items::Find(player->ItemData, itemID);
        // The mask is worked out from the record as it stands, so a test must change the item
        // before it calls this.
        item->nRedDot = static_cast<Zelqor::REDDOTMASK>(TableHelper::GetRedDotMask(
            item, row, TableManager::instance().mTableItemAbility.Find(row->dwItemAbilityIndex)));
        Select(itemID);
    }

    // Prefers an active object, first by its plain name and then with the clone suffix. Failing
    // that, it returns the object of the plain name even if it is inactive, or null if there is
    // none, so callers check for both.
    static Ref<SceneObject> Find(std::string_view name) {
        const Ref<SceneObject> root = UGUIManager::Inst()->Object();
        for (const std::string& found : {std::string(name), Format("{0}(Clone)", name)})
            if (const Ref<SceneObject> object = root->FindDescendant(found); object && object->ActiveInHierarchy())
                return object;
        return root->FindDescendant(name);
    }

    static bool IsShown(std::string_view name) { return Find(name) && Find(name)->ActiveInHierarchy(); }

    /// Taps `child` of the shown object `parent`, as the player would.
    static void Tap(std::string_view parent, std::string_view child) {
        const Ref<SceneObject> root = Find(parent);
        // A failed ASSERT leaves only this helper. The test itself runs on with the failure
        // recorded, so later expectations may fail as well.
        ASSERT_TRUE(root && root->ActiveInHierarchy()) << parent << " is not shown";
        const Ref<SceneObject> target = root->FindDescendant(child);
        ASSERT_TRUE(target && target->ActiveInHierarchy()) << child << " is not shown";
        TapAt(target);
    }
    void TapDetails(std::string_view button) const {
        // The search starts at the details panel, so a button of the same name in another window
        // is not hit.
        const Ref<SceneObject> target = window->uiItemInfo->Object()->FindDescendant(button);
        ASSERT_TRUE(target && target->ActiveInHierarchy()) << button << " is not shown";
        TapAt(target);
    }
    static void TapAt(const Ref<SceneObject>& target) {
        // The point is read once and used for both press and release, so a layout change in
        // between cannot split the tap. Frames run between the two events so that they are handled
        // one after the other.
        const Vec2 at = target->GetComponent<UIRect>()->WorldRect().Center();
        Input::Inject({.type = InputEvent::Type::PointerDown, .position = at});
        StepFrames();
        Input::Inject({.type = InputEvent::Type::PointerUp, .position = at});
        StepFrames(2);
    }

    /// The one popup that is waiting, answered; its message.
    static std::string Answer(bool ok) {
        const auto& popups = MessageBox::Inst()->MessageList();
        // With no popup waiting, the result is an empty string and no callback runs.
        if (popups.empty())
            return "";
        // The popup is held by its own pointer and the list is cleared before the callback runs. A
        // popup that the callback opens therefore survives for the next Answer, which is how a
        // test reads a confirmation and then the complaint that follows it.
        const auto popup = popups.back();
        MessageBox::Inst()->ClearMessageList();
        if (popup->callback)
            popup->callback(ok);
        StepFrames(2);
        return popup->message;
    }

    bool Asked(int32_t replyId) const { return std::ranges::count(asked, replyId) > 0; }

    static bool Answered() {
        // True at once when none of the three requests is awaited, so this does not prove that one
        // went out; Asked is the check for that.
        return AwaitServer([] {
            return !Network::Packets().IsAwaiting<_PACKET_REQUEST_EQUIP_PET>() &&
                   !Network::Packets().IsAwaiting<_PACKET_REQUEST_GRADEUP_ITEM>() &&
                   !Network::Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_ITEM>();
        });
    }

    // Index 2 is the preset that the fixture entered the game with.
    SharedList<int32_t> Deck() const { return player->PetDeck.At(2)->nEquipPet; }

    Shared<_USER_DATA> player;
    Ref<InterPet> window;
    std::vector<int32_t> asked;
};

TEST_F(PetDetailsTest, EquipAndUnequipSendTheDeckWithThePetAndChangeNothingBeforeTheAnswer) {
    // The delay keeps the answer away long enough to see that the deck is still unchanged after
    // the request has gone out.
    server.Delay("EQUIP_PET", 1);
    Select(kRussetFox);
    TapDetails("buttonEquip");
    EXPECT_TRUE(Asked(_PACKET_REQUEST_EQUIP_PET::kReplyId));
    EXPECT_FALSE(Asked(_PACKET_REQUEST_ITEM_EQUIP::kReplyId)) << "a pet is placed in its deck, not worn";
    EXPECT_THAT(Deck(), testing::ElementsAre(0, 0, 0, 0, 0)) << "nothing changes before the answer";
    ASSERT_TRUE(Answered());
    StepFrames(2);
    EXPECT_THAT(Deck(), testing::ElementsAre(kRussetFox, 0, 0, 0, 0));
    EXPECT_TRUE(IsShown("buttonUnequip"));
    EXPECT_FALSE(IsShown("buttonEquip"));

    Select(kEmberKit);
    TapDetails("buttonEquip");
    ASSERT_TRUE(Answered());
    EXPECT_THAT(Deck(), testing::ElementsAre(kRussetFox, kEmberKit, 0, 0, 0)) << "into the first empty place";

    Select(kRussetFox);
    TapDetails("buttonUnequip");
    ASSERT_TRUE(Answered());
    // Taking a pet out leaves a gap: the second pet keeps its place and does not move up.
    EXPECT_THAT(Deck(), testing::ElementsAre(0, kEmberKit, 0, 0, 0));
}

TEST_F(PetDetailsTest, AFullDeckSaysSoAndSendsNothing) {
    // Only the client's record is filled. All five places hold an ID, so the message has to come
    // from the client's own check.
    player->PetDeck.At(2)->nEquipPet = {kEmberKit, 101012, 101022, 101004, 101013};
    Select(kRussetFox);
    TapDetails("buttonEquip");
    EXPECT_EQ(Answer(true), "All places are taken. Take one off first.");
    EXPECT_TRUE(asked.empty());
}

TEST_F(PetDetailsTest, TheStarEnchantIsOfferedAtSixStarsOnceItIsOpenAndItsEndIsShownAtTheTop) {
    const auto pet = Items::Find(player->ItemData, kEmberKit);
    struct Case {
        int32_t stars, enchant, zone;
        bool offered, top;
    };
    // The offer needs six stars, an enchant below six and a zone that is far enough on. At enchant
    // six the mark for the end is shown in place of the button.
    for (const auto& [stars, enchant, zone, offered, top] : {
             Case{5, 0, 999999, false, false},
             Case{6, 0, 999999, true, false},
             Case{6, 5, 999999, true, false},
             Case{6, 6, 999999, false, true},
             // Before the enchant of pets opens.
             Case{6, 0, 100101, false, false},
         }) {
        // All three values are set on each pass, so no case depends on the one before it.
        pet->nStarGradeLevel = stars;
        pet->nEnchant = enchant;
        player->nMaxZone = zone;
        SelectAsChanged(kEmberKit);
        EXPECT_EQ(std::pair(IsShown("buttonStarEnchant"), IsShown("enchnatMax")), std::pair(offered, top))
            << stars << " stars, enchant " << enchant << ", zone " << zone;
        // These two stay in every case, even where the enchant is closed or finished.
        EXPECT_TRUE(IsShown("buttonStars"));
        EXPECT_TRUE(IsShown("buttonOptions"));
    }
}

TEST_F(PetDetailsTest, WhatAnEnchantKeepsIsPreviewedGreyAndLockedUntilThePetHasIt) {
    // Gives for each line whether it has the grey colour and whether its lock is shown, together
    // with the hint below the list, or an empty string while the hint is hidden.
    const auto lines = [this] {
        const Ref<AbilityScroll> list = window->uiItemInfo->GetComponentInChildren<AbilityScroll>();
        std::vector<std::tuple<bool, bool>> shown;
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            const Ref<AbilityValue> line = list->GetAbilityValue(i);
            shown.emplace_back(line->textValue->GetColor() == AbilityValue::colorPossible,
                               Controls::IsActive(line->imageLock));
        }
        return std::pair(shown, Controls::IsActive(list->textInfo) ? list->textInfo->GetText() : "");
    };
    Select(kRussetFox);
    TapDetails("tabKept");
    EXPECT_EQ(lines(), std::pair(std::vector<std::tuple<bool, bool>>{{true, true}},
                                 std::string("Enchant the pet to keep these even when it is not in the deck.")));

    Items::Find(player->ItemData, kEmberKit)->nEnchant = 2;
    // The tab is not tapped again: the choice made while the fox was shown has to hold for the
    // next pet.
    SelectAsChanged(kEmberKit);
    EXPECT_EQ(lines(), std::pair(std::vector<std::tuple<bool, bool>>{{false, false}}, std::string()));
}

TEST_F(PetDetailsTest, AStarNeedsTheSoulStonesOfItsStepAndTheWindowShowsTheNewOneOnceAnswered) {
    Select(kRussetFox);
    TapDetails("buttonStars");
    ASSERT_TRUE(IsShown("UIItemGradeUpPet"));
    // The Russet Fox has no soul stones.
    Tap("UIItemGradeUpPet", "buttonGradeup");
    // The first answer accepts the confirmation. Its callback finds the stones missing and puts up
    // a second popup, which the next call reads; no request goes out.
    EXPECT_EQ(Answer(true), TableHelper::GetLocalization("IG_string_szText_160"));
    EXPECT_EQ(Answer(true), "You don't have enough materials.");
    EXPECT_FALSE(Asked(_PACKET_REQUEST_GRADEUP_ITEM::kReplyId));
    Tap("UIItemGradeUpPet", "closeButton");

    // The turtle's are enough for its first star.
    Select(kPondTurtle);
    TapDetails("buttonStars");
    Tap("UIItemGradeUpPet", "buttonGradeup");
    Answer(true);
    EXPECT_TRUE(Asked(_PACKET_REQUEST_GRADEUP_ITEM::kReplyId));
    ASSERT_TRUE(Answered());
    StepFrames(2);
    EXPECT_EQ(Items::Find(player->ItemData, kPondTurtle)->nStarGradeLevel, 1);
    // The first star costs five stones: 9 - 5 = 4.
    EXPECT_EQ(Items::Find(player->ItemData, kTurtleSoul)->nCount, 4);
    EXPECT_EQ(Find("UIItemGradeUpPet")->GetComponentInChildren<ItemSlot>()->itemData->nStarGradeLevel, 1)
        << "the window shows the new star";
}

TEST_F(PetDetailsTest, TheStarBrowserKeepsItsLevelsWithinTheirBoundsAndTheEnchantWithinTheStars) {
    Select(kRussetFox);
    TapDetails("buttonStars");
    Tap("UIItemGradeUpPet", "buttonInfo");
    ASSERT_TRUE(IsShown("UIItemUpgradePetInfo"));
    const auto levels = [] {
        const Ref<SceneObject> browser = Find("UIItemUpgradePetInfo");
        const auto slot = browser->GetComponentInChildren<ItemSlot>();
        return std::pair(slot->itemData->nStarGradeLevel, slot->itemData->nEnchant);
    };
    // Tap asks only that the button is shown, not that it can be pressed, so taps beyond a bound
    // are allowed and must simply do nothing.
    const auto tap = [](std::string_view button, int times) {
        for (int i = 0; i < times; ++i)
            Tap("UIItemUpgradePetInfo", button);
    };
    tap("starsLess", 2);
    EXPECT_EQ(levels(), std::pair(0, 0));
    tap("enchantMore", 1);
    EXPECT_EQ(levels(), std::pair(0, 0)) << "no enchant below six stars";
    // Nine taps are more than the six steps there are, so the bound is pushed against and not
    // merely reached.
    tap("starsMore", 9);
    EXPECT_EQ(levels(), std::pair(6, 0));
    tap("enchantMore", 9);
    EXPECT_EQ(levels(), std::pair(6, 6));
    EXPECT_FALSE(Find("starsLess")->GetComponent<Button>()->Interactable()) << "stars stay while enchanted";
    // The enchant has to come down to 0 before stars could be lowered again; the stars stay at six
    // meanwhile.
    tap("enchantLess", 9);
    EXPECT_EQ(levels(), std::pair(6, 0));
    EXPECT_EQ(Items::Find(player->ItemData, kRussetFox)->nStarGradeLevel, 0) << "the browser works on a copy";
}

TEST_F(PetDetailsTest, AStarEnchantIsConfirmedWithItsCostAndPaidInPetSpirit) {
    Select(kEmberKit);
    TapDetails("buttonStarEnchant");
    // This refers to the live list, so the cost is read before Answer clears it.
    const auto& popups = MessageBox::Inst()->MessageList();
    ASSERT_EQ(popups.size(), 1U);
    ASSERT_EQ(popups.back()->needItems.size(), 1U);
    EXPECT_EQ(popups.back()->needItems[0].count, 20);
    Answer(true);
    ASSERT_TRUE(Answered());
    StepFrames(2);
    EXPECT_EQ(Items::Find(player->ItemData, kEmberKit)->nEnchant, 1);
    // The account started with 100, and the first level costs 20.
    EXPECT_EQ(player->llPoint.At(Zelqor::Enum::PET_SPIRIT), 80);
    // The effect was played on the star that was enchanted; a one-shot, it may have ended since.
    const Ref<ParticleSystem> effect = window->uiItemInfo->GetComponentInChildren<ParticleSystem>(Inactive::Include);
    // The star is looked up after the answer, when the slot already shows enchant 1, so it is the
    // one just gained.
    const Ref<Image> star = window->uiItemInfo->itemSlot->GetStar_LastEnchant();
    ASSERT_TRUE(effect && star);
    EXPECT_TRUE(effect->Object()->IsChildOf(star->Object()));

    // Two levels more cost 40 and 60: the second is more than is left.
    for (const bool affordable : {true, false}) {
        Select(kEmberKit);
        TapDetails("buttonStarEnchant");
        Answer(true);
        // The call before accepts the cost; this one reads the complaint if there is one. From 80,
        // the second level takes 40 and leaves 40, so the third, at 60, is turned down.
        const std::string said = Answer(true);
        ASSERT_TRUE(Answered());
        StepFrames(2);
        EXPECT_EQ(said == "You don't have enough materials.", !affordable) << said;
    }
    EXPECT_EQ(Items::Find(player->ItemData, kEmberKit)->nEnchant, 2);
}

TEST_F(PetDetailsTest, AnAbilityWithoutAnOrderRowGivesNoLineAndNothingToColour) {
    TableManager& tables = TableManager::instance();
    // The preview's row has the pet's ID plus 7000, here 108003. Its ability row names the buff
    // that an enchant keeps, and that buff is pointed at index 9999, for which there is no order
    // row.
    const auto preview = tables.mTableItemAbility.Find(tables.mTableItem.Find(kRussetFox + 7000)->dwItemAbilityIndex);
    tables.mTableItemBuff.Find(preview->dwKeepAbilityID)->dwabilityIndex = {9999};
    const int32_t set = TableHelper::GetPetSetBuff(tables.mTableItemAbility.Find(kRussetFox));
    // Zero would mean that the fox has no set buff, and the part about the set's line would then
    // test nothing.
    ASSERT_NE(set, 0);
    tables.mTableItemBuff.Find(set)->dwabilityIndex = {9999};

    Select(kRussetFox);
    TapDetails("tabKept");
    const Ref<AbilityScroll> list = window->uiItemInfo->GetComponentInChildren<AbilityScroll>();
    // The line is skipped instead of being added empty, so the list counts as having nothing and
    // the hint appears.
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->textInfo->GetText(), "There is nothing to show at the moment.");
    TapDetails("buttonStars");
    EXPECT_TRUE(IsShown("UIItemGradeUpPet")) << "the set's line is left out, and the window still opens";
}

} // namespace
