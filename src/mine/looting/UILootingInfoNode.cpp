/*
 * Fills one row of the looting window in either of two forms: a player who can be raided, or an
 * entry of the attack or defence log. The same widgets serve both, so each SetData also sets or
 * hides what the other form uses. Clicks go to the listener given with a raid target, from the row
 * itself or from its soldier slots; log rows have no listener.
 */
#include "mine/looting/UILootingInfoNode.h"

#include "core/GameUtils.h"
#include "engine/base/DateTime.h"
#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "mine/barracks/SoldierSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UILevelInfo.h"

DEFINE_TYPE(UILootingInfoNode);

using namespace Zelqor::Struct;

namespace {

/// One decimal place, as "1.2K".
constexpr int32_t kOrePlaces = 1;
constexpr int32_t kMines = 3;

void ShowIf(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// The soldier at `position` of a team, or none.
Shared<_SOLDIER_DATA> TeamSoldier(const UIMineLootingLog::_MINE_LOG::_PLAYER_DATA& side,
                                  const SharedList<int32_t>& team, int32_t position) {
    return FindBySerial(side.SoldierData, static_cast<uint32_t>(team.At(position)));
}

} // namespace

// The listener, the flag and the player id are stored before the null check, so a row without a
// target has id 0 and keeps its former look.
void UILootingInfoNode::SetData(const Shared<_MINE_LOOTING_DATA>& target, bool enabled, Listener onClick) {
    OnClickNode = std::move(onClick);
    enable = enabled;
    playerid = target ? target->PlayerID : 0;
    if (!target)
        return;
    uiLevelInfo->SetLevel(target->Level, target->Level2);
    txtName->SetText(RichText::Literal(target->szNickName));
    for (size_t i = 0; i < txtItem.size(); ++i) {
        txtItem[i]->SetText(
            GameUtils::GetUnitNumber(static_cast<double>(target->GetItemCount(int32_t(i))), kOrePlaces));
        // Set back to white because the log form colours the same texts.
        txtItem[i]->SetColor(Color::White());
    }
    // A tap on a soldier picks the row as long as the row was enabled when it was filled.
    const Callback<Ref<SoldierSlot>> onSlot = enabled ? Callback<Ref<SoldierSlot>>([row = Ref(this)](Ref<SoldierSlot>) {
        if (row)
            row->OnClickNode(row);
    })
                                                      : Callback<Ref<SoldierSlot>>();
    for (size_t i = 0; i < slotSoldier.size(); ++i)
        slotSoldier[i]->SetData(target->GetSoldier(int32_t(i)), onSlot);
    ShowIf(goDisable, false);
    ShowIf(goSelected, false);
    // The log form hides the portrait's parent, so it is shown again here.
    imgProfile->Object()->Parent()->SetActive(true);
    if (const auto row = TableManager::instance().mTableProfile.Find(target->ProfileID))
        GameData::SetAtlasImage(imgProfile, "Profile", row->szImage);
    ShowIf(goWin, false);
    ShowIf(goLose, false);
    txtTime->SetText("");
}

void UILootingInfoNode::SetData(const UIMineLootingLog::_MINE_LOG& log, int32_t type) {
    OnClickNode = {};
    enable = false;
    ShowIf(goDisable, false);
    ShowIf(goSelected, false);
    const auto& arcana = log.arcanadata;
    // The row shows the opponent: with `type` 1 the player was raided and the attacker is shown,
    // with 0 the player raided and the defender is shown.
    const Shared<UIMineLootingLog::_MINE_LOG::_PLAYER_DATA> other =
        !arcana ? nullptr : (type == 1 ? arcana->Attack : arcana->Defence);
    playerid = type == 1 ? log.attackid : log.playerid;
    if (other) {
        uiLevelInfo->SetLevel(other->Level, other->Level2);
        txtName->SetText(RichText::Literal(other->szNickName));
    } else {
        uiLevelInfo->Clear();
        txtName->SetText("");
    }
    // nResult is from the attackers' side, and the exclusive or turns it to the player's. With
    // `type` 0, a result of 1 is a win; with `type` 1 it gives 0, a loss, while a result of 0
    // gives 1, a win. A log without battle data counts as result 0.
    const bool won = (type ^ (arcana ? arcana->nResult : 0)) == 1;
    // Only changes of stock are coloured: green for loot won in a raid, red for ore lost in a
    // defence.
    const Color colour = type == 0 ? (won ? Color::Green() : Color::White()) : (won ? Color::White() : Color::Red());
    for (size_t i = 0; i < txtItem.size(); ++i) {
        // The first three texts are the normal ore of mines 0 to 2, the next three their rare ore:
        // text 4 is mine 4 % 3 = 1, rare. A missing reward shows as 0.
        const int32_t mine = static_cast<int32_t>(i) % kMines;
        const auto reward = arcana ? arcana->MineReward.At(mine) : nullptr;
        const int64_t count = !reward ? 0 : (int32_t(i) < kMines ? reward->nNormalCount : reward->nRareCount);
        txtItem[i]->SetText(GameUtils::GetUnitNumber(static_cast<double>(count), kOrePlaces));
        txtItem[i]->SetColor(colour);
    }
    for (size_t i = 0; i < slotSoldier.size(); ++i) {
        Shared<_SOLDIER_DATA> soldier;
        if (other)
            soldier = TeamSoldier(*other, type == 1 ? other->AttackEquip : other->DefenceEquip, int32_t(i));
        // Also called with no soldier, so that a slot does not keep the one from an earlier entry.
        slotSoldier[i]->SetData(soldier);
    }
    imgProfile->Object()->Parent()->SetActive(false);
    ShowIf(goWin, won);
    ShowIf(goLose, !won);
    const std::optional<DateTime> when = DateTime::Parse(log.registtime);
    // A time that cannot be parsed leaves the text empty.
    txtTime->SetText(when ? GameUtils::TimeLaterString(*when) : "");
}

void UILootingInfoNode::SetEnable(bool value) {
    enable = value;
    // The cover follows this call only; SetData hides it whatever its `enabled` says.
    ShowIf(goDisable, !value);
}

void UILootingInfoNode::SetSelect(bool value) {
    ShowIf(goSelected, value);
}

void UILootingInfoNode::OnClick() {
    // Log rows are never enabled by SetData, so a click on them does nothing.
    if (enable)
        OnClickNode(this);
}
