/*
 * Fills and drives the sweep panel. SetData looks up the zone and its sweep reward, fills the
 * bonus rows and reward slots, then calls UpdateData for the tickets, the count limits and the
 * bless help. A change of the count comes back through OnCountChanged, which rescales the rows and
 * stores the number that OnClick10 sends. Both buttons end in SendDungeonSweep, where one static
 * flag holds back a second request until shortly after the reply. The reward counts gathered in
 * SetData also feed UpdateBlessInfo, so they must be ready before UpdateData runs.
 */
#include "modes/dungeons/UIDungeonSweep.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/state/GameData.h"
#include "growth/emblems/Emblems.h"
#include "inventory/MinMaxCount.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/contents/ZonePackets.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/LootRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/UILocalization.h"
#include "ui/UIPlayerInfo.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(UIDungeonSweepItem);
DEFINE_TYPE(UIDungeonSweep);

namespace {

// The most sweeps that the counter offers for one request, however many tickets the player holds.
constexpr int32_t kMaxSweeps = 100;
// Seconds between a reply and the release of the send lock.
constexpr float kSendGap = 0.3f;
// Bonus abilities count the whole yield in parts of 10000: 12500 means 125%, a bonus of a quarter.
constexpr int32_t kNoBonus = 10000;
// Keys above this one send the bless help from the emblems on to the blesses.
constexpr uint32_t kLastEmblem = 110048;
constexpr uint32_t kFirstBless = 1110001;
// At this enchant level a bless counts as finished and the help moves on to the next bless ID.
constexpr int32_t kBlessEnchantCap = 30;
constexpr const char* kBonusGreen = "<color=#94e80c>{0}</color>";

/// The count of a reward list's first entry; 0 for an empty list.
template <class Entry>
int64_t FirstCount(const SharedList<Entry>& entries) {
    return entries.At(0).count;
}

std::string Grouped(int64_t value) {
    return Format("{0:#,0}", value);
}

} // namespace

// A bonus row

int32_t UIDungeonSweep::BonusAbility(int32_t kind) {
    int32_t ability = 0;
    switch (kind) {
    case ENCHANT_STONE: ability = ENCHANT_STONE_DUNGEON_ENCHANT_STONE_CLEAR_RATE_INCREASE; break;
    case SMITH_STONE: ability = ENCHANT_STONE_DUNGEON_STONE_SMITH_STONE_INCREASE; break;
    case PET: ability = PET_DUNGEON_CLEAR_RATE_INCREASE; break;
    case EMBLEM: ability = EMBLEM_DUNGEON_CLEAR_RATE_INCREASE; break;
    case MARK: ability = PATTERN_DUNGEON_CLEAR_RATE_INCREASE; break;
    // Returns before the lookup, so an unknown kind gets no bonus instead of the value of ability
    // 0.
    default: return kNoBonus;
    }
    return static_cast<int32_t>(CurrentPlayer().llAbility.At(ability));
}

void UIDungeonSweepItem::SetData(int32_t type, int64_t value) {
    // An earlier call may have hidden the icon, as the pet row does, so it is shown again before
    // the type decides.
    GameUtils::SetActive(_icon, true);
    if (textSweep)
        textSweep->Object()->SetActive(true);
    // The division drops the fraction of a percent: an ability of 12550 gives 125, and a value of
    // 1000 then earns a bonus of 250.
    const int32_t percent = UIDungeonSweep::BonusAbility(type) / 100;
    // Must run before the first title is set, since afterwards the label no longer holds the
    // template's key. The optional stays filled, so later calls keep the first key.
    if (!templateTitle)
        templateTitle = UILocalization::KeyOf(textTitle);
    // An icon of 0 leaves the present sprite alone.
    const auto titled = [this](std::string_view key, int32_t icon) {
        UILocalization::SetText(textTitle, key);
        if (_icon && icon != 0)
            GameData::SetIcon(_icon, icon);
    };
    switch (type) {
    case UIDungeonSweep::ENCHANT_STONE: titled("IG_item_szItemName3", 4000003); break;
    case UIDungeonSweep::SMITH_STONE: titled("IG_item_szItemName5", 4000005); break;
    case UIDungeonSweep::PET:
        titled("UI_Dungeon_string6", 0);
        GameUtils::SetActive(_icon, false);
        break;
    default:
        // The panel serves several dungeons: a row that the pet dungeon titled goes back to the template's title.
        if (!templateTitle->empty())
            titled(*templateTitle, 0);
        break;
    }
    // The bless and pattern rows keep the template's icon; a template that has none leaves no gap for it.
    if (_icon && !_icon->GetSprite())
        GameUtils::SetActive(_icon, false);
    sweepValue = value;
    // Whole percents first, in 32 bits: this row's bonus is not the preview's.
    sweepIncValue = static_cast<int32_t>(value) * (percent - 100) / 100;
    textSweepInc->SetText(Format("<color=#94e80c>{0}%</color>", Grouped(percent)));
    // Draws the totals for a single sweep; OnCountChanged draws them again for the count chosen.
    UpdateData(1);
}

// Scales the stored yield of one sweep. The bonus was already rounded down for one sweep, so the
// loss grows with the count: a base of 10 at 125% adds 2, and ten sweeps add 20, not 25.
void UIDungeonSweepItem::UpdateData(int64_t multiply) {
    const int64_t base = sweepValue * multiply, bonus = sweepIncValue * multiply;
    if (textSweep && textSweep->Object()->ActiveSelf())
        textSweep->SetText(Format("X {0}", Grouped(base + bonus)));
    // The total keeps base and bonus apart, such as "100 + 20", while textSweep shows their sum. A
    // bonus below 1 is left out.
    textTotal->SetText(bonus < 1 ? Grouped(base)
                                 : Format("{0} + {1}", Grouped(base), Format(kBonusGreen, Grouped(bonus))));
}

// The panel

int64_t UIDungeonSweep::Tickets(int32_t zoneType) {
    const auto& points = CurrentPlayer().llPoint;
    switch (zoneType) {
    case ZONETYPE_ENCHANT_DUNGEON: return points.At(ENCHANT_DUNGEON_CLEARTICKET);
    case ZONETYPE_PET_DUNGEON: return points.At(PET_DUNGEON_CLEARTICKET);
    case ZONETYPE_EMBLEM_DUNGEON: return points.At(EMBLEM_DUNGEON_TICKET);
    case ZONETYPE_PATTERN_DUNGEON: return points.At(PATTERN_DUNGEON_CLEARTICKET);
    default: return 0;
    }
}

void UIDungeonSweep::OnCreate() {
    // Ties the counter to the rows and the button; it has to be in place before UpdateData sets
    // the first count.
    minMaxCount->onUpdate = [this] { OnCountChanged(); };
    // The slot serves as the template that SetRewardItemData clones. While hidden it is also
    // spared by SetData, which destroys the active children of trReward.
    if (itemReward)
        itemReward->Object()->SetActive(false);
}

void UIDungeonSweep::OnClose() {
    Object()->SetActive(false);
}

void UIDungeonSweep::SetData(uint32_t _zoneid, Callback<> callback) {
    Object()->SetActive(true);
    _callback = std::move(callback);
    _sweepZoneID = _zoneid;
    auto& tables = TableManager::instance();
    const auto zone = tables.mTableZone.Find(_zoneid);
    // A zone that is not found leaves the reward null as well, so the single check below covers
    // both lookups.
    const auto reward = zone ? tables.mTableZoneReward.Find(zone->dwSweepReward) : nullptr;
    if (zone) {
        nZoneType = zone->dwZoneType;
        _sweepReward = zone->dwSweepReward;
    }
    // With no reward row there is nothing to preview, but the tickets and the counter are still
    // set up.
    if (!reward) {
        UpdateData();
        return;
    }

    int64_t preview = 0;
    // Gives null for a row that the panel does not have, so a template may carry fewer rows.
    const auto row = [this](size_t index) { return index < uiSweepItem.size() ? uiSweepItem[index] : nullptr; };
    if (const auto first = row(0))
        first->Object()->SetActive(true);
    // Serves the dungeons with one kind of yield: it fills the first row, names the dungeon and
    // works out the preview count for the reward slots.
    const auto named = [&](DungeonSweep kind, int64_t base, std::string_view name) {
        if (const auto first = row(0))
            first->SetData(kind, base);
        UILocalization::SetText(textDungeonName, name);
        const double bonus = BonusAbility(kind) - kNoBonus;
        // Uses the full ability, not whole percents: base 1000 at 12550 previews 1000 + 255 =
        // 1255, while the row itself shows a total of 1250.
        preview = base + static_cast<int64_t>(std::trunc(static_cast<double>(base) * bonus / kNoBonus));
    };
    switch (nZoneType) {
    case ZONETYPE_ENCHANT_DUNGEON:
        // The enchant dungeon yields two things, so it fills two rows. An item ID below 1 means no
        // reward item, and the second row then shows 0.
        if (const auto second = row(1)) {
            second->Object()->SetActive(true);
            second->SetData(SMITH_STONE, reward->dwReward.At(0).ItemId >= 1 ? FirstCount(reward->dwReward) : 0);
        }
        if (const auto first = row(0))
            first->SetData(ENCHANT_STONE, reward->dwRewardEnchant);
        break;
    case ZONETYPE_PET_DUNGEON: named(PET, FirstCount(reward->dwRewardGroup), "UI_Dungeon_name2"); break;
    case ZONETYPE_EMBLEM_DUNGEON: named(EMBLEM, FirstCount(reward->dwReward), "UI_Dungeon_name4"); break;
    case ZONETYPE_PATTERN_DUNGEON: named(MARK, FirstCount(reward->dwReward), "UI_Dungeon_name5"); break;
    default: break;
    }

    // The counts belong to the former zone. They must be cleared and gathered again before
    // UpdateData below, because UpdateBlessInfo divides by them.
    dicRewards.clear();
    if (itemReward && trReward) {
        for (const auto& child : trReward->Children())
            if (child->ActiveSelf())
                child->DestroyNow();
        for (const auto& item : reward->dwReward)
            if (item.ItemId != 0)
                SetRewardItemData(item.ItemId, preview);
        // Follows each reward group to its drop groups and from there to the items. The drop table
        // is scanned for matching rows, and each item found is shown with a count of 1; an ID of 0
        // is an empty place.
        for (const auto& group : reward->dwRewardGroup) {
            const auto groups = tables.mTableItemRewardgroup.Find(group.Id);
            if (group.Id == 0 || !groups)
                continue;
            for (const int32_t id : groups->dwreward) {
                if (id == 0)
                    continue;
                for (const auto& drop : tables.mTableItemGroupDrop.Values())
                    if (drop->dwRewardgroup == id)
                        SetRewardItemData(drop->dwItem, 1);
            }
        }
    }
    // The thumbnails are expected in the order pattern, emblem, pet. In the enchant dungeon all
    // three are hidden, and a shorter list is left untouched.
    if (goThumbnail.size() >= 3) {
        GameUtils::SetActive(goThumbnail[0], nZoneType == ZONETYPE_PATTERN_DUNGEON);
        GameUtils::SetActive(goThumbnail[1], nZoneType == ZONETYPE_EMBLEM_DUNGEON);
        GameUtils::SetActive(goThumbnail[2], nZoneType == ZONETYPE_PET_DUNGEON);
    }
    UpdateData();
}

// Adds one slot to the list and its count to dicRewards. An item listed twice gets two slots but
// one entry holding the sum, as try_emplace keeps the entry that is there.
void UIDungeonSweep::SetRewardItemData(int32_t id, int64_t count) {
    const Ref<ItemSlot> slot = Instantiate(itemReward, trReward);
    slot->Object()->SetActive(true);
    slot->Object()->SetName(std::to_string(id));
    slot->SetTableCount(id, count);
    dicRewards.try_emplace(id, std::array<int32_t, 2>{0, 0}).first->second[0] += static_cast<int32_t>(count);
}

void UIDungeonSweep::UpdateData() {
    // The flag is static, so a redraw releases the send lock for every caller of SendDungeonSweep.
    pckLevelUp = false;
    const int64_t tickets = Tickets(nZoneType);
    if (tickets >= 1) {
        minMaxCount->min = 1;
        // With 250 tickets the range is 1 to 100, with 7 it is 1 to 7. Without tickets range and
        // count are 0, and OnCountChanged then disables the button.
        minMaxCount->max = std::min<int64_t>(kMaxSweeps, tickets);
        minMaxCount->Setcount(1);
    } else {
        minMaxCount->min = 0;
        minMaxCount->max = 0;
        minMaxCount->Setcount(0);
    }
    textTicket->SetText(std::to_string(tickets));
    // A type of 0 means that no zone has been set yet, so the icons stay as they are.
    if (nZoneType > 0)
        for (const Ref<Image>& icon : {_Ticket, _imgSweep01, _imgSweep10})
            GameData::SetIcon(icon, TableHelper::GetTicketIcon(nZoneType));
    GameUtils::SetActive(goBlessInfo, nZoneType == ZONETYPE_EMBLEM_DUNGEON);
    if (nZoneType == ZONETYPE_EMBLEM_DUNGEON)
        UpdateBlessInfo();
}

// Shows what the player holds of the material for the next emblem or bless, what that step needs,
// and a button that sets the counter to the sweeps still missing.
void UIDungeonSweep::UpdateBlessInfo() {
    auto& tables = TableManager::instance();
    const auto& player = CurrentPlayer();
    const auto& growth = player.GrowthData;
    // The next emblem; the first one for a player who owns none yet.
    uint32_t key = Emblems::NextEmblem(growth ? growth->nEmblemIndex : 0);
    Shared<_TABLE_BLESS_INTENSION> enhancement;
    // Once the emblems are used up the blesses follow: the first for a player with none, the next
    // ID after a finished one, otherwise the same bless at its next enchant level.
    if (key > kLastEmblem) {
        const auto bless = Zelqor::Extensions_Packet::LastBless(growth);
        if (!bless)
            key = kFirstBless;
        else if (bless->nEnchant >= kBlessEnchantCap)
            key = bless->nBlessID + 1;
        else {
            key = bless->nBlessID;
            // The row key is the bless ID followed by two digits for the level aimed at: bless
            // 1110002 at enchant 4 looks up 111000205.
            enhancement = tables.mTableBlessIntension.Find(bless->nBlessID * 100 + bless->nEnchant + 1);
        }
    }
    // Needs the full name: inside this class a plain EMBLEM is the sweep kind, whose value is 2.
    const int64_t have = player.llPoint.At(Zelqor::Enum::EMBLEM);
    const auto emblem = tables.mTableEmblem.Find(key);
    // No row for the key means there is no next step to show, so dashes stand in for the name and
    // the amount needed.
    if (!emblem) {
        Controls::SetText(textNextName, "-");
        Controls::SetText(textNextCount, Format("{0}/ -", GameUtils::GetUnitNumber(have)));
        GameUtils::SetActive(buttonCount, false);
        return;
    }
    // The row's own cost holds unless an enhancement was found that lists the same item; its count
    // then replaces it.
    int64_t need = emblem->dwvalue1;
    if (enhancement)
        for (const auto& material : enhancement->condition)
            if (material.dwItemID == emblem->dwitem_id)
                need = material.dwCount;
    const auto found = dicRewards.find(emblem->dwitem_id);
    if (have >= need) {
        GameUtils::SetActive(buttonCount, false);
    } else if (found != dicRewards.end() && found->second[0] > 0) {
        // Without a count a sweep, no number of sweeps reaches the emblem: the help stays hidden.
        GameUtils::SetActive(buttonCount, true);
        // Rounds up, since a part of a sweep cannot be bought: 1000 needed, 250 held and 120 a
        // sweep gives 750 / 120 = 6.25, so 7.
        const auto sweeps =
            static_cast<int32_t>(std::ceil(static_cast<float>(need - have) / static_cast<float>(found->second[0])));
        found->second[1] = sweeps;
        Controls::SetText(textNextButtonText, Format("{0}\n{1}", Localize("IG_string_szText_271"), sweeps));
        if (buttonCount) {
            // This runs at every refresh, so the former listener has to go, or one click would run
            // several with outdated counts.
            buttonCount->click.RemoveAllListeners();
            // Capped by the tickets: if 7 sweeps are missing but the maximum is 5, the counter is
            // set to 5.
            buttonCount->click.AddListener(
                [this, sweeps] { minMaxCount->Setcount(std::min<int64_t>(minMaxCount->max, sweeps)); });
        }
    } else if (found != dicRewards.end()) {
        GameUtils::SetActive(buttonCount, false);
    }
    Controls::SetText(textNextName, emblem->Name());
    Controls::SetText(textNextCount, Format(have < need ? "<color=\"red\">{0}</color>/{1}" : "{0}/{1}",
                                            GameUtils::GetUnitNumber(have), GameUtils::GetUnitNumber(need)));
}

void UIDungeonSweep::OnCountChanged() {
    const int64_t count = minMaxCount->count();
    minMaxCount->SetCountText(Localize("IG_string_szText_258", count));
    textBtn->SetText(Localize("UI_Dungeon_string8", count));
    btnSweep10->SetInteractable(count > 0);
    // This copy is what OnClick10 sends, so it has to follow each change of the counter.
    nTicketCount = static_cast<int32_t>(count);
    for (const auto& row : uiSweepItem)
        if (row)
            row->UpdateData(nTicketCount);
}

void UIDungeonSweep::OnClick1() {
    // Sends a single sweep whatever the counter shows.
    SendDungeonSweep(nZoneType, _sweepZoneID, 1, _callback);
}

void UIDungeonSweep::OnClick10() {
    SendDungeonSweep(nZoneType, _sweepZoneID, nTicketCount, _callback);
}

void UIDungeonSweep::SendDungeonSweep(int32_t dwZoneType, uint32_t sweepZoneID, int32_t count,
                                      Callback<> actionSuccess) {
    // A request made while the lock is held is dropped without a message, and its callback does
    // not run.
    if (pckLevelUp)
        return;
    pckLevelUp = true;
    // Copies what the reply needs instead of keeping the panel, since the function is static and
    // the panel may be gone by then.
    const auto listener = [dwZoneType, sweepZoneID, count,
                           actionSuccess](const Zelqor::Packet::_PACKET_RESPONSE_SKIP_ZONE_CLEAR_END& reply) {
        // Codes of 0 and below are failures: they show the error sign and skip both the callback
        // and the analytics event.
        if (reply.nReturnCode <= 0) {
            UIPlayerInfo::ErrorSign(1);
        } else {
            if (actionSuccess)
                actionSuccess();
            if (const auto analytics = Analytics::Analytics::Get()) {
                const std::string type = EnumName(static_cast<eZONETYPE>(dwZoneType));
                analytics->LogEvent(Analytics::Event::SWEEP_DUNGEON, {{Analytics::Param::DUNGEON_TYPE, type},
                                                                      {Analytics::Param::ZONE_ID, sweepZoneID},
                                                                      {Analytics::Param::SWEEP_COUNT, count}});
            }
        }
        // Runs after a failure too, so the player can try again once the gap has passed.
        CoroutineAgent::DelaySecondsRoutine([] { pckLevelUp = false; }, kSendGap);
        return reply.nReturnCode;
    };
    Network::Packets().Send_DungeonSweep(listener, static_cast<int32_t>(sweepZoneID), count);
}
