#include "enhance/treasure/UIRelic.h"

#include "battle/hud/InterInGame.h"
#include "battle/sound/AudioManager.h"
#include "core/CoroutineAgent.h"
#include "engine/text/TextStyle.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/UIRect.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(UIRelicItem);
DEFINE_TYPE(UIRelic);

using namespace Controls;
using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;

namespace {

constexpr int32_t kTypeS = 1;
constexpr float kHoldDelay = 0.2f;
constexpr float kLevelUpGap = 0.3f;
constexpr float kSellGap = 1;

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

Shared<Struct::_ITEM_DATA> Owned(int32_t itemID) {
    return Extensions_Struct::Find(Player().ItemData, itemID);
}

Shared<Struct::_RELIC_ITEM> RelicOf(int32_t group) {
    const Shared<Struct::_RELIC_DATA>& relics = Player().RelicData;
    if (!relics)
        return nullptr;
    const int32_t index = relics->Relic.FindIndex(
        [group](const Shared<Struct::_RELIC_ITEM>& relic) { return relic && relic->nRelicGroup == group; });
    return index >= 0 ? relics->Relic[index] : nullptr;
}

/// Takes over the server's record of an item, into the one the player has when there is one.
void StoreItem(const Shared<Struct::_ITEM_DATA>& sent) {
    if (!sent)
        return;
    if (const Shared<Struct::_ITEM_DATA> owned = Owned(sent->nItemID))
        Extensions_Struct::Copy(owned, sent);
    else
        Extensions_Struct::UpdateItemData(Player().ItemData, sent);
}

bool IsTop(const _TABLE_RELIC& row) {
    return row.dwmax == 1;
}

} // namespace

// The cell

void UIRelicItem::SetData(int32_t nItemIndex, Callback<int32_t> callback) {
    _OnClickCallback = std::move(callback);
    if (const auto item = TableManager::instance().mTableItem.Find(nItemIndex)) {
        textTitle->SetText(TableHelper::GetItemName(nItemIndex));
        itemSlot->SetTable(item);
    }
    SetMaxHideObj(true);
    UpdateData(nItemIndex, false);
}

void UIRelicItem::UpdateData(int32_t nItemIndex, bool pck) {
    const Shared<Struct::_ITEM_DATA> owned = Owned(nItemIndex);
    itemSlot->SetItemData(owned);
    const Shared<Struct::_RELIC_ITEM> relic = RelicOf(nItemIndex);
    // A relic without copies shows its first row, whatever its level says. A level out of range finds no row.
    _relicID = static_cast<int32_t>(static_cast<uint32_t>(nItemIndex) * 1000 +
                                    static_cast<uint32_t>(owned && relic ? relic->nRelicLevel : 0));
    tbl = TableManager::instance().mTableRelic.Find(_relicID);
    if (tbl) {
        textChance->SetText(Localize("UI_relic_string8", tbl->dwrate * 0.01));
        textLevel->SetText(Format("Lv.{0}", tbl->dwenchantlv));
        if (const auto ability = TableHelper::FindAbilityOrder(tbl->dwabilityIndex)) {
            textCur->SetText(ability->AbilityName());
            textUp->SetText(ability->AbilityName());
            textCurValue->SetText(ability->GetString(tbl->dwabilitycount.At(0)));
            textUpValue->SetText(ability->GetString(tbl->dwabilitycount.At(1)));
        }
        if (pck && OwnedCount() < tbl->dwitemnum)
            BadgeManager::InstanceCheck(tbl->dwtype == kTypeS ? "InterTreasure.BadgeCheckRelic1"
                                                              : "InterTreasure.BadgeCheckRelic2");
    } else {
        Log::Warning("tbl not found !!   _relicID: {0}", _relicID);
        // Without a row the cell shows no level, chance or button, nor what another row left behind.
        for (const Ref<Text>& text : {textLevel, textChance, textCur, textCurValue, textUp, textUpValue})
            text->SetText("");
        btnLevelup->Object()->SetActive(false);
        btnSell->Object()->SetActive(false);
        textState->Object()->SetActive(false);
    }
    UpdateButton(false);
}

void UIRelicItem::UpdateButton(bool update) {
    if (!tbl) {
        Log::Info("UpdateButton tbl == null");
        return;
    }
    btnSell->Object()->SetActive(false);
    if (update)
        itemSlot->SetItemData(Owned(tbl->dwitemgroup));
    const int64_t owned = OwnedCount();
    if (!Owned(tbl->dwitemgroup) && tbl->dwenchantlv == 0) {
        btnLevelup->Object()->SetActive(false);
        textState->Object()->SetActive(true);
        textState->SetText(Localize("UI_relic_string26"));
        textState->SetAlign(TextAlign::Center);
        return;
    }
    if (IsTop(*tbl)) {
        btnLevelup->Object()->SetActive(false);
        textState->SetText(Localize("UI_relic_string27"));
        textState->SetAlign(TextAlign::Left);
        SetMaxHideObj(false);
        const bool sells = tbl->dwtype == kTypeS && owned > 0;
        btnSell->Object()->SetActive(sells);
        textState->Object()->SetActive(!sells);
        return;
    }
    btnLevelup->Object()->SetActive(true);
    btnLevelup->SetInteractable(owned > 0);
    textbtn->SetText(Format("{0}/{1}", owned, tbl->dwitemnum));
    textState->Object()->SetActive(false);
}

void UIRelicItem::SuccessFx(bool bsuccess) {
    if (const Ref<ParticleSystem>& fx = bsuccess ? fxSuccess : fxFail)
        fx->Play();
}

void UIRelicItem::SetMaxHideObj(bool active) {
    for (const Ref<SceneObject>& shown : objMaxHide)
        SetActive(shown, active);
}

int64_t UIRelicItem::OwnedCount() const {
    const Shared<Struct::_ITEM_DATA> owned = tbl ? Owned(tbl->dwitemgroup) : nullptr;
    return owned ? owned->nCount : 0;
}

void UIRelicItem::PointerDown() {
    levelupBtnDown = true;
    _deltaTime = 0;
}

void UIRelicItem::PointerUp() {
    levelupBtnDown = false;
}

void UIRelicItem::OnDisable() {
    levelupBtnDown = false;
}

void UIRelicItem::OnUpdate() {
    if (levelupBtnDown && _deltaTime > kHoldDelay)
        OnClickLevelUp();
    // The fixed step, not the frame's time, as the hold has always counted.
    _deltaTime += Time::kFixedStep;
}

void UIRelicItem::OnClickLevelUp() {
    if (tbl && !IsTop(*tbl) && OwnedCount() >= tbl->dwitemnum) {
        _OnClickCallback(_relicID);
        return;
    }
    levelupBtnDown = false;
    // The button takes taps with a single copy, so a tap that sends nothing says why, as the seals' level-up does.
    if (tbl && !IsTop(*tbl) && !UGUIManager::IsOpened<InterAttention>())
        InterAttention::Set(Localize("IG_string_szText_110"));
}

void UIRelicItem::OnClickSell() {
    if (pckSell || Packets().IsAwaiting<_PACKET_REQUEST_RELIC_SELL>())
        return;
    pckSell = true;
    const int32_t itemID = tbl ? tbl->dwitemgroup : 0;
    const auto answered = [self = Ref(this), itemID](const _PACKET_RESPONSE_RELIC_SELL& reply) {
        const bool succeeded = reply.nReturnCode > 0;
        // The gain is what the reply holds beyond the diamonds held when it comes, which other replies may have
        // changed since the sale went out; a reply without them shows none.
        const int64_t diamonds = succeeded && Enum::DIAMOND < reply.llPoint.Count()
                                     ? static_cast<int64_t>(static_cast<uint64_t>(reply.llPoint[Enum::DIAMOND]) -
                                                            static_cast<uint64_t>(Player().llPoint.At(Enum::DIAMOND)))
                                     : 0;
        if (succeeded)
            StoreSell(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        // The cell redraws its own relic, whatever item the reply names.
        if (self)
            self->OnSold(succeeded, itemID, diamonds);
    };
    Packets().Send_RelicSell(HandleReply(answered), _relicID);
}

void UIRelicItem::StoreSell(const _PACKET_RESPONSE_RELIC_SELL& reply) {
    StoreItem(reply.ItemData);
    Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
    InterInGame::RefreshPoints();
}

void UIRelicItem::OnSold(bool succeeded, int32_t itemID, int64_t diamonds) {
    CoroutineAgent::DelaySecondsRoutine(
        [self = Ref(this)] {
            if (self)
                self->pckSell = false;
        },
        kSellGap);
    if (!succeeded)
        return;
    UpdateData(itemID, true);
    if (diamonds == 0)
        return;
    if (const Ref<InterReward> popup = UGUIManager::GetUI<InterReward>()) {
        const auto reward = MakeShared<_REWARD_ITEM>();
        reward->nItemID = TableHelper::PointItem(Enum::DIAMOND);
        reward->nCount = diamonds;
        popup->OpenReward(Enum::eUI_NONE, {reward});
    }
}

// The list

void UIRelic::OnCreate() {
    _listSItem.clear();
    _listAItem.clear();
    uIRelicItem->Object()->SetActive(false);
}

void UIRelic::UpdateData(int32_t type) {
    pckLevelUp = false;
    const bool first = type == kTypeS;
    trSRelic->SetActive(first);
    trARelic->SetActive(!first);
    scrollrect->SetContent((first ? trSRelic : trARelic)->GetComponent<UIRect>());
    auto& cells = first ? _listSItem : _listAItem;
    if (cells.empty()) {
        SetData(type);
        return;
    }
    // The row is read again too: copies that came while the tab was hidden may have brought a relic its level.
    for (const auto& [group, cell] : cells)
        cell->UpdateData(group, false);
}

void UIRelic::SetData(int32_t type) {
    std::vector<Shared<_TABLE_RELIC>> rows;
    for (const Shared<_TABLE_RELIC>& row : TableManager::instance().mTableRelic.Values())
        if (row->dwenchantlv == 0 && row->dwtype == type)
            rows.push_back(row);
    Log::Info("listRelic {0}", rows.size());
    auto& cells = type == kTypeS ? _listSItem : _listAItem;
    const Ref<SceneObject>& container = type == kTypeS ? trSRelic : trARelic;
    for (const Shared<_TABLE_RELIC>& row : rows) {
        const Ref<UIRelicItem> cell = Instantiate(uIRelicItem, container);
        cell->Object()->SetActive(true);
        cell->Object()->SetName(FormatValue(row->dwitemgroup));
        cell->SetData(row->dwitemgroup, Bind(this, &UIRelic::ClickLevelUp));
        cells.emplace(row->dwitemgroup, cell);
    }
    FitContainer(trSRelic, _listSItem.size());
    FitContainer(trARelic, _listAItem.size());
}

void UIRelic::FitContainer(const Ref<SceneObject>& container, size_t cells) const {
    const Ref<Grid> grid = container->GetComponent<Grid>();
    const Ref<UIRect> rect = container->GetComponent<UIRect>();
    if (!grid || !rect || grid->Columns() <= 0)
        return;
    const size_t rows = (cells + grid->Columns() - 1) / grid->Columns();
    rect->SetMinHeight((grid->CellSize().y + grid->Gap().y) * static_cast<float>(rows));
}

void UIRelic::ClickLevelUp(int32_t _relicID) {
    if (pckLevelUp || Packets().IsAwaiting<_PACKET_REQUEST_RELIC_LEVELUP>())
        return;
    pckLevelUp = true;
    const auto answered = [self = Ref(this)](const _PACKET_RESPONSE_RELIC_LEVELUP& reply) {
        const bool success = StoreLevelUp(reply);
        if (!self)
            return;
        self->UpdateGroup(reply.nRelicGroup, true, success);
        CoroutineAgent::DelaySecondsRoutine(
            [self] {
                if (self)
                    self->pckLevelUp = false;
            },
            kLevelUpGap);
    };
    Packets().Send_RelicLevelUp(HandleReply(answered), _relicID);
}

bool UIRelic::StoreLevelUp(const _PACKET_RESPONSE_RELIC_LEVELUP& reply) {
    const Shared<Struct::_RELIC_ITEM> relic = RelicOf(reply.nRelicGroup);
    if (reply.nReturnCode <= 0) {
        if (reply.nRelicGroup != 0 && relic)
            relic->nRelicLevel = reply.nRelicLevel;
        UIPlayerInfo::ErrorSign(1);
        Log::Info("_PACKET_RESPONSE_RELIC_LEVELUP  retValue:{0}", reply.nReturnCode);
        return false;
    }
    StoreItem(reply.ItemData);
    if (relic && relic->nRelicLevel == reply.nRelicLevel) {
        // The roll failed and the copies are spent.
        InterAttention::Set(Localize("UI_relic_string32"));
        AudioManager::PlayEffect("ui_treasure_02");
        return false;
    }
    const uint32_t row = static_cast<uint32_t>(reply.nRelicGroup) * 1000 + static_cast<uint32_t>(reply.nRelicLevel);
    if (relic)
        relic->nRelicLevel = reply.nRelicLevel;
    else if (Player().RelicData && TableManager::instance().mTableRelic.Find(row))
        Player().RelicData->Relic.Add(
            MakeShared<Struct::_RELIC_ITEM>(Struct::_RELIC_ITEM{reply.nRelicGroup, reply.nRelicLevel}));
    GameData::Inst()->UpdateAbility(reply);
    InterAttention::Set(Localize("UI_relic_string31"));
    AudioManager::PlayEffect("ui_treasure_01");
    return true;
}

void UIRelic::UpdateGroup(int32_t relicGroup, bool bFX, bool success) {
    for (const auto* cells : {&_listSItem, &_listAItem}) {
        const auto found = cells->find(relicGroup);
        if (found == cells->end() || !found->second)
            continue;
        found->second->UpdateData(relicGroup, true);
        if (bFX)
            found->second->SuccessFx(success);
    }
}
