/*
 * Draws a summon card with its level, experience bar, prices and level reward, and carries out
 * what its buttons ask for. SetData ties the card to a type and an index and has to come before
 * UpdateData, which works out the level and finds the row at type * 10000 + level. That row,
 * `tbl`, then serves the cost item, the level reward and the rates. Summons are handed to a
 * UISummonResult panel, while a claim goes out from here and its reply is stored before the card
 * is drawn again.
 */
#include "economy/summon/UISummonType.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "economy/summon/InterSummon.h"
#include "economy/summon/SummonCost.h"
#include "economy/summon/UISummonResult.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/platform/partners/ADXManager.h"
#include "flow/state/GameData.h"
#include "inventory/rewards/InterReward.h"
#include "mine/exchange/InterMineExchange.h"
#include "mine/exchange/UIKeeperCardSummon.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/packets/player/SummonPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UISummonType);

namespace Items = Zelqor::Extensions_Struct;

namespace {

// A picture in "UIAtlas" and the key of a title, for an equip slot or a summon type.
struct Look {
    int32_t key;
    std::string_view sprite;
    std::string_view title;
};

// Searches from the front and returns two empty views for an unknown key. The views point into
// text that lives as long as the program, so callers may keep them.
std::pair<std::string_view, std::string_view> FindLook(std::span<const Look> looks, int32_t key) {
    const auto found = std::ranges::find(looks, key, &Look::key);
    if (found == looks.end())
        return {};
    return {found->sprite, found->title};
}

// The slate slots run from 71 on; the last two have no picture yet.
constexpr std::array dicSlateData{
    Look{71, "summon_item06", "UI_ElementalTablet2"},
    Look{72, "summon_item07", "UI_ElementalTablet3"},
    Look{73, "summon_item08", "UI_ElementalTablet4"},
    Look{74, "summon_item09", "UI_ElementalTablet27"},
    Look{75, "summon_item10", "UI_ElementalTablet28"},
    Look{76, "summon_item11", "UI_ElementalTablet31"},
    Look{77, "summon_item12", "UI_ElementalTablet33"},
    Look{78, "summon_item13", "UI_ElementalTablet35"},
    Look{79, "summon_item14", "UI_ElementalTablet38"},
    Look{80, "summon_item15", "UI_ElementalTablet39"},
    Look{81, "summon_item16", "UI_ElementalTablet40"},
    Look{82, "summon_item17", "UI_ElementalTablet41"},
    Look{83, "summon_item18", "UI_ElementalTablet42"},
    Look{84, "summon_item19", "UI_ElementalTablet43"},
    Look{85, "summon_item20", "UI_ElementalTablet45"},
    Look{86, "summon_item21", "UI_ElementalTablet49"},
    Look{87, "summon_item22", "UI_ElementalTablet51"},
    Look{88, "summon_item23", "UI_ElementalTablet53"},
    Look{89, "summon_item24", "UI_ElementalTablet55"},
    Look{90, "", "UI_ElementalTablet57"},
    Look{91, "", "UI_ElementalTablet59"},
};

} // namespace

// Goes by equip slot, where GetSummonData goes by summon type: slot 71 and type 20 lead to the
// same picture and title.
std::pair<std::string_view, std::string_view> UISummonType::GetSlateData(int32_t equipSlot) {
    return FindLook(dicSlateData, equipSlot);
}

namespace {

// The order of entries is free, as the search compares keys: 34 to 36 stand before 31. An entry
// needs a title, because SetData takes an empty one for an unknown type.
constexpr std::array dicSummonData{
    Look{1, "summon_item04", "IG_string_szText_4"},
    Look{2, "summon_item01", "UI_Summon_00001"},
    Look{5, "summon_item02", "IG_string_szText_70"},
    Look{13, "summon_item05", "UI_relic_string2"},
    Look{14, "", "UI_summonstore_szText44"},
    Look{20, "summon_item06", "UI_ElementalTablet2"},
    Look{21, "summon_item07", "UI_ElementalTablet3"},
    Look{22, "summon_item08", "UI_ElementalTablet4"},
    Look{23, "summon_item09", "UI_ElementalTablet27"},
    Look{24, "summon_item10", "UI_ElementalTablet28"},
    Look{25, "summon_item11", "UI_ElementalTablet31"},
    Look{26, "summon_item12", "UI_ElementalTablet33"},
    Look{27, "summon_item20", "UI_ElementalTablet45"},
    Look{28, "summon_item21", "UI_ElementalTablet49"},
    Look{29, "summon_item22", "UI_ElementalTablet51"},
    Look{30, "summon_item23", "UI_ElementalTablet53"},
    Look{34, "summon_item24", "UI_ElementalTablet55"},
    Look{35, "", "UI_ElementalTablet57"},
    Look{36, "", "UI_ElementalTablet59"},
    Look{31, "summon_item_GC1", "UI_GoldenCard02"},
    Look{32, "summon_item_GC2", "UI_GoldenCard03"},
    Look{33, "summon_item_GC3", "UI_GoldenCard04"},
    Look{41, "summon_item_4000100", "IG_item_szItemName100"},
};

constexpr int32_t kFigures = 14;
constexpr int32_t kRubyJackpot = 41;

bool IsSlateIndex(int32_t index) {
    return index >= Zelqor::Enum::SUMMONTYPE_FIRE_SLATE && index <= Zelqor::Enum::SUMMONTYPE_DARK_SLATE;
}

Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// The reply's items are merged, and what each gained is what the claim gave.
UISummonType::Rewards StoreLevelReward(const Zelqor::Packet::_PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD& reply) {
    Zelqor::Struct::_USER_DATA& player = Player();
    StoreIfSent(player.nSummonLev, reply.nSummonLev);
    UISummonType::Rewards gained = UISummonType::Rewards::Make();
    Items::Safety(reply.ItemData);
    Items::UpdateItemData(player.ItemData, reply.ItemData,
                          [&gained](int32_t /*index*/, const Items::Item& before, const Items::Item& after) {
                              // An item new to the bag counts from 0. With 5 held before and 8
                              // after, the reward shown is 3; an unchanged count gives none.
                              const int64_t was = before ? before->nCount : 0;
                              if (!after || after->nCount == was)
                                  return;
                              auto reward = MakeShared<Zelqor::Packet::_REWARD_ITEM>();
                              reward->nItemID = after->nItemID;
                              reward->nCount = after->nCount - was;
                              gained.Add(reward);
                          });
    return gained;
}

} // namespace

std::pair<std::string_view, std::string_view> UISummonType::GetSummonData(int32_t summonType) {
    return FindLook(dicSummonData, summonType);
}

int32_t UISummonType::costitem() const {
    // There is no cost item until UpdateData has found a row.
    return tbl ? tbl->dwitemID.At(priceIndex) : 0;
}

// Binding

void UISummonType::SetData(int32_t type, int32_t index) {
    summonType = type;
    summonIndex = index;
    for (size_t i = 0; i < summonCost.size(); ++i) {
        const Ref<SummonCost>& cost = summonCost[i];
        cost->Clear();
        // The first two buttons summon at once; the one after them goes by way of a video.
        cost->onButton = i < 2 ? Bind(this, &UISummonType::OnButtonSummon) : Bind(this, &UISummonType::OnButtonAD);
    }
    const auto [sprite, title] = GetSummonData(type);
    if (!title.empty()) {
        // Figures have a title but no picture in the table, so the image keeps what it shows.
        if (type != kFigures)
            GameData::SetAtlasImage(image, "UIAtlas", sprite);
        textTitle->SetText(Localize(title));
    } else {
        image->SetSpriteName("");
        textTitle->SetText("");
    }
    Controls::SetActive(textLimit, false);
}

// Drawing

void UISummonType::UpdateData() {
    // SetData has not tied the card to a type yet.
    if (summonType == 0)
        return;
    const auto& player = CurrentPlayer();
    const InterSummon::TypeData* data = InterSummon::FindType(summonType);
    // Without level data or experience for this card the bar is drawn empty, and `tbl` is left as
    // it was.
    if (!data || !player.nSummonExp.Has(summonIndex)) {
        textLevel->SetText("");
        textExp->SetText("");
        sliderExp->SetRangeSilently(0, 1);
        sliderExp->SetValueSilently(0);
        return;
    }
    const int32_t exp = player.nSummonExp[summonIndex];
    const auto band = GameUtils::GetIndex(data->listExp, exp);
    int32_t level = band.index + 1;
    const auto levels = static_cast<int32_t>(data->listExp.size());
    // Bands count from 0 and levels from 1. With five entries in listExp, levels 1 to 3 show their
    // progress; level 4 is the last and shows a full bar, and anything above it is brought back to
    // 4.
    if (level < levels - 1) {
        textLevel->SetText(Localize("IG_string_szText_17", level));
        textExp->SetText(Format("{0} / {1}", GameUtils::GetDigitNumber(exp), GameUtils::GetDigitNumber(band.high)));
        sliderExp->SetRangeSilently(static_cast<float>(band.low), static_cast<float>(band.high));
        sliderExp->SetValueSilently(static_cast<float>(exp));
    } else {
        level = levels - 1;
        // Two entries mean a single level, which gets a text of its own instead of a number with
        // MAX.
        textLevel->SetText(levels == 2 ? Localize("UI_summonstore_szText11")
                                       : Localize("IG_string_szText_17", level) + " MAX");
        textExp->SetText(GameUtils::GetDigitNumber(exp));
        sliderExp->SetRangeSilently(0, 1);
        sliderExp->SetValueSilently(1);
    }

    const int32_t claimed = player.nSummonLev.At(summonIndex);
    // `claimed` serves as the index of the next reward, and an entry of 0 means there is none. The
    // bound comes from listExp, so listLvReward must be at least as long.
    const bool rewardLeft = claimed >= 0 && claimed < levels && data->listLvReward[static_cast<size_t>(claimed)] != 0;
    Controls::SetActive(btnReward, rewardLeft);
    // The button above shows while a reward is left at all; this mark needs one that the level has
    // already reached. With 2 claimed it shows at level 3 but not at level 2, and slates never
    // show it.
    Controls::SetActive(goReward, claimed < level && !IsSlateIndex(summonIndex));

    // Type 20 at level 3 is row 200003.
    tbl = TableManager::instance().mTableSummonstore.Find(summonType * 10000 + level);
    if (!tbl)
        return;

    for (size_t i = 0; i < 2 && i < summonCost.size(); ++i) {
        summonCost[i]->Clear();
        summonCost[i]->ChangeCostType(tbl, priceIndex, counts[i], false);
    }
    const int32_t videoUsed = player.SummonADReward.At(summonIndex);
    if (summonCost.size() > 2) {
        const Ref<SummonCost>& video = summonCost[2];
        video->ChangeCostType(tbl, priceIndex, counts[2], true);
        // A single video summon is counted: with none used the text says 1, after it 0. The
        // wording depends on nCheckADDelete.
        video->textCost->SetText(
            Localize(player.nCheckADDelete == 1 ? "UI_summonstore_szText38" : "UI_summonstore_szText37",
                     1 - int64_t{videoUsed}));
        video->bOption = false;
    }
    // With showAD only the third button shows; without it, all but the third.
    for (size_t i = 0; i < summonCost.size(); ++i)
        summonCost[i]->Object()->SetActive(showAD == (i == 2));
    Controls::SetActive(goLock, showAD && videoUsed == 1);
    textLock->SetText(Localize("UI_summonstore_szText42"));

    if (summonType == kRubyJackpot)
        SummonCost::ShowWeeklyJackpots(textLimit, summonCost);
}

// Summoning

namespace {

// The store's panel, or else the one of the exchange building's guardian cards.
Ref<UISummonResult> ResultPanel() {
    if (const auto store = UGUIManager::GetOpened<InterSummon>())
        return store->uiSummonResult;
    if (const auto exchange = InterMineExchange::Opened())
        return exchange->GetKeeperCardSummon()->GetSummonResult();
    return {};
}

} // namespace

// Hands the summon to whichever result panel is open; without one, or with a button that has no
// summon id, nothing happens.
void UISummonType::OnButtonSummon(const Ref<SummonCost>& cost) {
    if (!cost || cost->summonID == 0)
        return;
    const Ref<UISummonResult> panel = ResultPanel();
    if (!panel)
        return;
    // The order matters: OnOpen does nothing without a card, and it resets the panel's state,
    // which would undo a series begun before it.
    panel->SetuiSummonType(this);
    panel->OnOpen();
    panel->OnButtonSummon(cost);
}

// A player with nCheckADDelete at 1 summons without watching. For others the summon follows only a
// video watched to its reward; other results end quietly.
void UISummonType::OnButtonAD(const Ref<SummonCost>& cost) {
    if (Player().nCheckADDelete == 1)
        return OnButtonSummon(cost);
    const Ref<ADXManager> ads = ADXManager::instance();
    if (!ads)
        return;
    ads->ShowRewardedAd([self = Ref(this), cost](int32_t result) {
        if (result != ADXManager::kWatched)
            return;
        // The card may be destroyed while the video plays, so the reference is tested before it is
        // used.
        CoroutineAgent::OnNextFrameRoutine([self, cost] {
            if (self)
                self->OnButtonSummon(cost);
        });
    });
}

// The level reward

void UISummonType::OnLevelReward() {
    if (!tbl)
        return;
    const int32_t claimed = CurrentPlayer().nSummonLev.At(summonIndex);
    // With 3 claimed at level 3 there is nothing to claim yet, and the notice names level 4.
    if (claimed >= tbl->dwsummonLv) {
        // The next level's reward waits for that level.
        InterAttention::Set(Localize("UI_summonstore_reward_next", int64_t{claimed} + 1));
        return;
    }
    // A claim under way keeps its overlay; the request below would refuse a second one all the same.
    if (Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_SUMMON_LEVEL_UP_REWARD>())
        return;
    InterWait::Show(true, false, 1);
    // The claim names the row of the level already claimed, not of the next one: type 20 with 2
    // claimed sends 200002.
    Send_SummonLevelUpReward(summonType * 10000 + claimed, Bind(this, &UISummonType::OnLevelRewardClaimed));
}

// Takes down the overlay that OnLevelReward put up. This and the popup do not need the card, so
// they happen even when it is gone; only the redraw is skipped then.
void UISummonType::OnLevelRewardClaimed(const Rewards& rewards) {
    CoroutineAgent::OnNextFrameRoutine([self = Ref(this), rewards] {
        InterWait::Show(false);
        // A reward outside the bag's items comes by a reward push, which shows it itself.
        if (!rewards.empty())
            if (const auto popup = UGUIManager::GetUI<InterReward>())
                popup->OpenReward(Zelqor::Enum::eUI_NONE, rewards);
        if (self)
            self->UpdateData();
    });
}

// Returns false when an earlier claim still waits for its reply, and true once one is sent, which
// does not mean it was granted. `response` is called only for a positive code.
bool UISummonType::Send_SummonLevelUpReward(int32_t nSummonID, Callback<const Rewards&> response) {
    using Zelqor::Packet::_PACKET_REQUEST_SUMMON_LEVEL_UP_REWARD;
    using Zelqor::Packet::_PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD;
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_SUMMON_LEVEL_UP_REWARD>())
        return false;
    Network::Packets().Send_SummonLevelUpReward(
        HandleReply([response](const _PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD& reply) {
            if (reply.nReturnCode <= 0) {
                UIPlayerInfo::ErrorSign(1);
                return;
            }
            // Stored before the badge is checked and the listener is called, as the card's redraw
            // reads the claimed level from the player's record.
            const Rewards gained = StoreLevelReward(reply);
            BadgeManager::InstanceCheck("InterSummon.BadgeLevelReward");
            response(gained);
        }),
        nSummonID);
    return true;
}

// The rates

void UISummonType::OnRewardRate() {
    if (!tbl)
        return;
    // The rates are opened by the summon store, so a card shown while the store is closed opens
    // none.
    if (const auto store = UGUIManager::GetOpened<InterSummon>())
        store->OnOpenSummonRate(this);
}

void UISummonType::OnRewardRateSlate() {
    OnRewardRate();
}
