/*
 * Asks the leaderboard service for another player's details and shows them as a sheet with rows of
 * worn gear. The reply is parsed into PlayerData, flattened by PlayerDetailData::SetData into one
 * list per row, and handed to the row components, which fill their cells through the shared
 * UIPDRowBase::Fill. Item cells build a small record of their own and pass it to PDItemBase::Show,
 * while skill cells drive a skill slot directly. Sheet, rows and cells are reused between players,
 * so each step must overwrite or clear what the last player left. Closing the sheet destroys the
 * cloned cells and keeps the template of each row.
 */
#include "social/detail/InterPlayerDetail.h"

#include "engine/text/RichText.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/SkillSlot.h"
#include "inventory/slots/ItemSlot.h"
#include "net/web/Leaderboard.h"
#include "net/web/WebReply.h"
#include "protocol/enums/BattleEnums.h"
#include "protocol/enums/SlotEnums.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UILevelInfo.h"
#include "ui/popups/MessageBox.h"

#include <utility>

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

DEFINE_TYPE(InterPlayerDetail);
DEFINE_TYPE(PDItemBase);
DEFINE_TYPE(PDItemEquip);
DEFINE_TYPE(PDItemAccessory);
DEFINE_TYPE(PDItemPet);
DEFINE_TYPE(PDItemRelic);
DEFINE_TYPE(PDItemFigure);
DEFINE_TYPE(PDItemGoldCard);
DEFINE_TYPE(PDItemTrophy);
DEFINE_TYPE(PDItemSkill);
DEFINE_TYPE(UIPDRowBase);
DEFINE_TYPE(UIPDEquip);
DEFINE_TYPE(UIPDSkill);
DEFINE_TYPE(UIPDPet);
DEFINE_TYPE(UIPDRelic);
DEFINE_TYPE(UIPDAccessory);
DEFINE_TYPE(UIPDFigure);
DEFINE_TYPE(UIPDGoldCard);
DEFINE_TYPE(UIPDTrophy);

namespace {

/// The equipment row's slots, in its order.
constexpr int32_t kEquipSlots[] = {EQUIPSLOT_WEAPON, EQUIPSLOT_ARMOR, EQUIPSLOT_GAUNTLET,
                                   EQUIPSLOT_HELMET, EQUIPSLOT_SKIN,  EQUIPSLOT_POTENTIAL};
/// Figures and gold cards are worn in this many tabs.
constexpr int32_t kCardTabs = 3;
/// A row shows this many cells before it scrolls.
constexpr size_t kVisibleCells = 5;

/// The picture of a `_TABLE_PROFILE` row, or none: a reused sheet must not keep the last player's.
void ShowProfileImage(const Ref<Image>& image, uint32_t profileID) {
    const auto row = TableManager::instance().mTableProfile.Find(profileID);
    image->Object()->SetActive(row != nullptr);
    if (row)
        GameData::SetAtlasImage(image, "Profile", row->szImage);
}

// Returns the first record whose `member` equals `wanted`, skipping null entries; callers must
// test the result, since a worn id may have no record. Both sides are compared as 64-bit values,
// so a signed field of -1 doesn't match the unsigned id 4294967295.
template <class Record, class Key>
Shared<Record> FirstOf(const SharedList<Shared<Record>>& list, Key Record::* member, int64_t wanted) {
    return list.Find([&](const Shared<Record>& record) { return record && int64_t{(*record).*member} == wanted; });
}

} // namespace

// The answer

Shared<_ITEM_DATA> InterPlayerDetail::PlayerData::GetItemData(uint32_t itemID) const {
    return FirstOf(itemdata, &_ITEM_DATA::nItemID, itemID);
}

Shared<_ITEM_DATA> InterPlayerDetail::PlayerData::GetAccData(uint32_t itemID) const {
    return FirstOf(accdata, &_ITEM_DATA::nItemID, itemID);
}

Shared<_SKILL_DATA> InterPlayerDetail::PlayerData::GetSkillData(uint32_t skillID) const {
    return FirstOf(skilldata, &_SKILL_DATA::nSkillID, skillID);
}

Shared<_ITEM_DATA> InterPlayerDetail::PlayerData::GetFigureData(int32_t slotID) const {
    return FirstOf(figuredata, &_ITEM_DATA::nSlotID, slotID);
}

Shared<_ITEM_DATA> InterPlayerDetail::PlayerData::GetGoldCardData(int32_t slotID) const {
    return FirstOf(goldcarddata, &_ITEM_DATA::nSlotID, slotID);
}

Shared<_ITEM_DATA> InterPlayerDetail::PlayerData::GetTrophyData(int32_t slotID) const {
    return FirstOf(trophydata, &_ITEM_DATA::nSlotID, slotID);
}

// The view record

void InterPlayerDetail::PlayerDetailData::SetData(const PlayerData& pData) {
    // The lists below are only appended to, so this must run on a fresh PlayerDetailData; a second
    // call on the same object would add the second player's gear behind the first's.
    playerid = pData.playerid;
    serverid = pData.serverid;
    profileId = pData.profileid;
    level = pData.level;
    level2 = pData.level2;
    title_1 = pData.title_1;
    title_2 = pData.title_2;
    nickname = pData.nickname;
    zoneId = pData.zone;
    guildflag = pData.guildflag;
    guildemblem = pData.guildemblem;
    guildname = pData.guildname;

    if (pData.equipitem)
        for (const int32_t slot : kEquipSlots)
            SetPDEquip(pData, slot);

    // Rings, necklaces and combs share one row, in this order. The entry is added before its
    // record is looked up, so an id of 0 still takes a cell, and an id without a record keeps the
    // default enchant and star grade.
    for (const auto* worn : {&pData.equipring, &pData.equipneklace, &pData.equipcomb})
        for (const uint32_t id : *worn) {
            PDAccessory& entry = listAccessory.emplace_back(PDAccessory{.nItemID = id});
            if (const auto record = id != 0 ? pData.GetAccData(id) : nullptr) {
                entry.nEnchant = record->nEnchant;
                entry.nStarGradeLevel = record->nStarGradeLevel;
            }
        }

    for (const uint32_t id : pData.equipskill) {
        PDSkill& entry = listSkill.emplace_back(PDSkill{.nSkillID = id});
        if (const auto record = id != 0 ? pData.GetSkillData(id) : nullptr)
            entry.nTranscend = record->nTranscend;
    }

    // Pet records are looked up in `itemdata`, the list the equipment uses too, while accessories
    // have their own `accdata`.
    for (const uint32_t id : pData.equippet) {
        PDPet& entry = listPet.emplace_back(PDPet{.nItemID = id});
        if (const auto record = id != 0 ? pData.GetItemData(id) : nullptr) {
            entry.nEnchant = record->nEnchant;
            entry.nStarGradeLevel = record->nStarGradeLevel;
        }
    }

    // A relic's group number serves as its item id from here on. A missing relic adds a default
    // entry, so the row has as many cells as the reply has relic places.
    for (const auto& relic : pData.relic)
        if (relic)
            listRelic.push_back({.nItemID = static_cast<uint32_t>(relic->nRelicGroup), .nLevel = relic->nRelicLevel});
        else
            listRelic.emplace_back();

    // The tabs are joined into one list, tab 0 first, so the row shows the cards of all three one
    // after another.
    if (pData.figuretab)
        for (int32_t tab = 0; tab < kCardTabs; ++tab)
            SetPDFigure(pData, tab);
    if (pData.goldcardtab)
        for (int32_t tab = 0; tab < kCardTabs; ++tab)
            SetPDGoldGard(pData, tab);

    // `listTrophy` is optional: without trophy data it stays unset and the row is hidden, while an
    // empty trophy array sets it to an empty list and the row stays visible.
    if (pData.equiptrophy) {
        listTrophy.emplace();
        for (const int32_t slotID : pData.equiptrophy) {
            PDTrophy& entry = listTrophy->emplace_back();
            if (const auto record = slotID > 0 ? pData.GetTrophyData(slotID) : nullptr) {
                entry.nItemID = static_cast<uint32_t>(record->nItemID);
                entry.nEnchant = record->nEnchant;
            }
        }
    }
}

void InterPlayerDetail::PlayerDetailData::SetPDEquip(const PlayerData& pData, int32_t equipSlot) {
    // A slot the reply doesn't have adds no cell at all, unlike a slot holding 0, which adds an
    // empty one.
    if (!pData.equipitem.Has(equipSlot))
        return;
    const uint32_t id = pData.equipitem[equipSlot];
    PDEquip& entry = listEquip.emplace_back(PDEquip{.nItemID = id});
    if (const auto record = id != 0 ? pData.GetItemData(id) : nullptr)
        entry.nEnchant = record->nEnchant;
}

// `equipSlot` is the tab's index here. The tab stores slot ids, not item ids, so the item id has
// to come from the record: for {12, 0} the first entry takes the item whose nSlotID is 12, and the
// second stays a default entry.
void InterPlayerDetail::PlayerDetailData::SetPDFigure(const PlayerData& pData, int32_t equipSlot) {
    const auto tab = pData.figuretab.At(equipSlot);
    if (!tab)
        return;
    for (const int32_t slotID : tab->nEquipFigure) {
        PDFigure& entry = listFigure.emplace_back();
        if (const auto record = slotID > 0 ? pData.GetFigureData(slotID) : nullptr) {
            entry.nItemID = static_cast<uint32_t>(record->nItemID);
            entry.nEnchant = record->nEnchant;
            entry.nExpansionLevel = record->nExpansionLevel;
        }
    }
}

// Works as SetPDFigure does, with `equipSlot` again the tab's index, and takes the card's cost
// from the record as well.
void InterPlayerDetail::PlayerDetailData::SetPDGoldGard(const PlayerData& pData, int32_t equipSlot) {
    const auto tab = pData.goldcardtab.At(equipSlot);
    if (!tab)
        return;
    for (const int32_t slotID : tab->nEquipGoldCard) {
        PDGoldCard& entry = listGoldCard.emplace_back();
        if (const auto record = slotID > 0 ? pData.GetGoldCardData(slotID) : nullptr) {
            entry.nItemID = static_cast<uint32_t>(record->nItemID);
            entry.nEnchant = record->nEnchant;
            entry.nCost = record->nCost;
        }
    }
}

// The sheet

void InterPlayerDetail::Open(int32_t playerId) {
    // Scrolls the reused sheet back to its start and sends the request. InterBase::OnOpen follows
    // only when a usable reply arrives.
    srDetail->SetVerticalNormalizedPosition(1);
    UpdateData(playerId);
}

void InterPlayerDetail::UpdateData(int32_t playerId) {
    // The reply comes later, when the sheet may be gone, so the handler holds a Ref and tests it
    // before use.
    Network::Leaderboard::instance()->RequestPlayerDetail(
        playerId, [self = Ref(this)](Network::WebOutcome outcome, const Network::WebReply& reply) {
            if (self)
                self->OnPlayerDetail(outcome, reply);
        });
}

void InterPlayerDetail::OnPlayerDetail(Network::WebOutcome outcome, const Network::WebReply& reply) {
    // A refusal is an object too; shown, it would be an empty sheet of nobody.
    if (outcome != Network::WebOutcome::OK || (reply.Has("returncode") && !reply.Succeeded())) {
        MessageBox::Set(TableHelper::GetLocalization("UI_Ranking_Detail_Ex"));
        return;
    }
    // A reply that can't be read as PlayerData is dropped without a message, and the sheet keeps
    // its state. Nothing on the sheet is written before this point.
    const auto player = reply.As<PlayerData>();
    if (!player)
        return;
    PlayerDetailData data;
    data.SetData(*player);
    // The sheet is filled before it is opened, so it doesn't come up with the last player's data.
    SetData(data);
    InterBase::OnOpen();
}

void InterPlayerDetail::OnClose() {
    InterBase::OnClose();
    // A row may be unset here and is then skipped; SetData, in contrast, uses all eight without a
    // test.
    const Ref<UIPDRowBase> rows[] = {uiPDEquip,     uiPDSkill,  uiPDPet,      uiPDRelic,
                                     uiPDAccessory, uiPDFigure, uiPDGoldCard, uiPDTrophy};
    for (const Ref<UIPDRowBase>& row : rows)
        if (row)
            row->DropCells();
}

void InterPlayerDetail::SetData(const PlayerDetailData& data) {
    shown = data;
    server->SetText(GameData::GetServerName(static_cast<int32_t>(data.serverid), true));
    server->SetGradient(GameData::GetServerColor(static_cast<int32_t>(data.serverid)));

    ShowProfileImage(profile, data.profileId);
    uiLevelInfo->SetLevel(data.level, data.level2);

    // The guild block needs both pictures, the flag and the emblem. Without them it is hidden as a
    // whole, so the old pictures and name inside can stay untouched.
    const bool guild = data.guildemblem > 0 && data.guildflag > 0;
    goGuild->SetActive(guild);
    if (guild) {
        ShowProfileImage(flag, static_cast<uint32_t>(data.guildflag));
        ShowProfileImage(emblem, static_cast<uint32_t>(data.guildemblem));
        // Guild names and nicknames are text chosen by players, so they pass through
        // RichText::Literal to be shown as written instead of being read as markup.
        guildname->SetText(RichText::Literal(data.guildname));
    }

    const bool titled = data.title_1 != 0 || data.title_2 != 0;
    goCalled->SetActive(titled);
    if (titled) {
        // The space belongs to the first title: titles "Red" and "Knight" give "Red Knight", and
        // the second alone gives "Knight" with nothing in front.
        std::string text;
        if (data.title_1 != 0)
            text = Format("{0} ", GameData::GetColorTitle(static_cast<int32_t>(data.title_1)));
        if (data.title_2 != 0)
            text += GameData::GetColorTitle(static_cast<int32_t>(data.title_2));
        title->SetText(text);
    }

    nickname->SetText(RichText::Literal(data.nickname));

    // An unknown zone clears the label, which would otherwise keep the last player's stage.
    if (const auto zone = TableManager::instance().mTableZone.Find(data.zoneId))
        stage->SetText(Localize("UI_Information_2", zone->dwZoneChapter, zone->dwZoneStage));
    else
        stage->SetText({});

    uiPDEquip->SetData(data);
    uiPDSkill->SetData(data);
    uiPDPet->SetData(data);
    uiPDRelic->SetData(data);
    uiPDAccessory->SetData(data);
    uiPDFigure->SetData(data);
    uiPDGoldCard->SetData(data);
    uiPDTrophy->SetData(data);
}

// The cells

bool PDItemBase::Show(uint32_t nItemID, const Shared<_ITEM_DATA>& item) {
    // An id of 0 hides the slot. An id missing from the item table leaves the slot active but
    // cleared. Both return false, which tells PDItemRelic to skip its level text.
    itemSlot->Object()->SetActive(nItemID != 0);
    const auto row = nItemID != 0 ? TableManager::instance().mTableItem.Find(nItemID) : nullptr;
    if (!row) {
        // A reused cell must not keep the last player's item.
        itemSlot->Clear();
        return false;
    }
    itemSlot->SetTable(row);
    itemSlot->SetItemData(item);
    itemSlot->NotExist(false);
    // How many copies the player keeps is not on the sheet.
    if (itemSlot->textCount)
        itemSlot->textCount->Object()->SetActive(false);
    return true;
}

namespace {

// Makes a new record on each call, because the cells write their own enchant, star grade or cost
// into it; a shared one would carry values from cell to cell. The count is 1, as for a single worn
// item.
Shared<_ITEM_DATA> Record(uint32_t nItemID) {
    const auto record = MakeShared<_ITEM_DATA>();
    record->nItemID = static_cast<int32_t>(nItemID);
    record->nCount = 1;
    return record;
}

} // namespace

void PDItemEquip::SetData(uint32_t nItemID, int32_t nEnchant) {
    const auto record = Record(nItemID);
    record->nEnchant = nEnchant;
    Show(nItemID, record);
}

void PDItemAccessory::SetData(uint32_t nItemID, int32_t nEnchant, int32_t nStarGradeLevel) {
    const auto record = Record(nItemID);
    record->nEnchant = nEnchant;
    record->nStarGradeLevel = nStarGradeLevel;
    Show(nItemID, record);
}

void PDItemPet::SetData(uint32_t nItemID, int32_t nEnchant, int32_t nStarGradeLevel) {
    const auto record = Record(nItemID);
    record->nEnchant = nEnchant;
    record->nStarGradeLevel = nStarGradeLevel;
    Show(nItemID, record);
}

void PDItemRelic::SetData(uint32_t nItemID, int32_t nLevel) {
    // Reset first, so that a reused cell whose new relic can't be shown doesn't get sorted by its
    // old id in UIPDRelic::SetData.
    itemID = 0;
    if (!Show(nItemID, Record(nItemID)))
        return;
    itemID = nItemID;
    // Written after Show has filled the slot, so the relic's level is the text the label ends up
    // with.
    if (itemSlot->textEnchnat)
        itemSlot->textEnchnat->SetText(Format(TableHelper::GetLocalization("IG_string_szText_17"), nLevel));
}

void PDItemFigure::SetData(uint32_t nItemID, int32_t nEnchant, int32_t nExpansionLevel) {
    const auto record = Record(nItemID);
    record->nEnchant = nEnchant;
    record->nExpansionLevel = nExpansionLevel;
    Show(nItemID, record);
}

void PDItemGoldCard::SetData(uint32_t nItemID, int32_t nEnchant, int32_t nCost) {
    const auto record = Record(nItemID);
    record->nEnchant = nEnchant;
    record->nCost = nCost;
    Show(nItemID, record);
}

void PDItemTrophy::SetData(uint32_t nItemID, int32_t nEnchant) {
    const auto record = Record(nItemID);
    record->nEnchant = nEnchant;
    Show(nItemID, record);
}

void PDItemSkill::SetData(uint32_t nSkillID, int32_t nTranscend) {
    skillSlot->Object()->SetActive(nSkillID != 0);
    // Both an empty place and an id unknown to the skill table end with a cleared slot, so nothing
    // of an earlier skill remains.
    if (nSkillID == 0 || !TableManager::instance().mTableSkill.Find(nSkillID)) {
        skillSlot->Clear();
        return;
    }
    const auto record = MakeShared<_SKILL_DATA>();
    record->nSkillID = nSkillID;
    record->nTranscend = nTranscend;
    // A worn skill is learnt; the viewer's own requirements must not lock it.
    record->nState = SKILLSTATE_ACTIVE;
    skillSlot->SetSkillData(record, false);
}

// The rows

template <class Cell>
std::vector<Ref<Cell>> UIPDRowBase::Cells() const {
    // Collects the cells in the order of the children, hidden ones included. `baseItem` sits under
    // the same parent, so it is itself one of the cells when it carries the Cell component.
    std::vector<Ref<Cell>> cells;
    for (const Ref<SceneObject>& child : baseItem->Parent()->Children())
        if (const auto cell = child->GetComponent<Cell>())
            cells.push_back(cell);
    return cells;
}

// Shows `count` entries by reusing cells, cloning `baseItem` when they run out and hiding the
// surplus. With 3 cells and 5 entries, two are cloned; a later call with 2 entries hides the last
// three. `baseItem` may already show an entry when it is cloned, so `fill` must set or clear
// everything a cell displays.
template <class Cell, class Filler>
void UIPDRowBase::Fill(size_t count, const Filler& fill) {
    scrollRect->SetHorizontalNormalizedPosition(0);
    arrowLeft->Object()->SetActive(false);
    arrowRight->Object()->SetActive(false);
    scrollRect->SetHorizontal(false);

    std::vector<Ref<Cell>> cells = Cells<Cell>();
    for (size_t i = 0; i < count; ++i) {
        // `i` grows by one and each clone is appended at once, so the index never runs past the
        // end of `cells`.
        if (i == cells.size())
            cells.push_back(baseItem->Instantiate(baseItem->Parent())->GetComponent<Cell>());
        fill(*cells[i], i);
        cells[i]->Object()->SetActive(true);
    }
    for (size_t i = count; i < cells.size(); ++i)
        cells[i]->Object()->SetActive(false);

    // The test also keeps the divisor below above zero and its unsigned subtraction from wrapping.
    if (count > kVisibleCells) {
        scrollRect->SetHorizontal(true);
        // Half a cell's share of the scroll range. With 7 entries, 2 lie beyond the visible 5, so
        // one cell is 0.5 of the range and the value is 1 / (14 - 10) = 0.25.
        extraScrollValue = 1.f / static_cast<float>(2 * count - 2 * kVisibleCells);
        // Sets the arrows for the start position, left hidden and right shown. It must follow
        // SetHorizontal(true), because the handler returns at once for a row that doesn't scroll.
        OnScrollValueChange({0, 0});
    }
}

// Destroys the clones but keeps `baseItem`, which Fill needs as its template. Only children with a
// cell component go, so other objects under the same parent stay. Skill cells are looked for by
// their own type besides PDItemBase.
void UIPDRowBase::DropCells() {
    if (!baseItem || !baseItem->Parent())
        return;
    for (const Ref<SceneObject>& child : baseItem->Parent()->Children())
        if (child && child != baseItem && (child->GetComponent<PDItemBase>() || child->GetComponent<PDItemSkill>()))
            child->DestroyNow();
}

void UIPDRowBase::OnScrollValueChange(Vec2 value) {
    if (!scrollRect->Horizontal())
        return;
    // An arrow shows while more than half a cell is hidden on its side. With `e` at 0.25, a
    // position of 0.1 shows only the right arrow, 0.5 shows both and 0.8 only the left. Exactly at
    // a threshold the arrow keeps its state, and SetActive is otherwise called only on a change,
    // except at the two ends.
    const float x = value.x;
    const float e = extraScrollValue;
    const Ref<SceneObject> left = arrowLeft->Object();
    if (x < 0.001f)
        left->SetActive(false);
    else if (left->ActiveSelf() && x < e)
        left->SetActive(false);
    else if (!left->ActiveSelf() && x > e)
        left->SetActive(true);

    const Ref<SceneObject> right = arrowRight->Object();
    if (x > 0.999f)
        right->SetActive(false);
    else if (right->ActiveSelf() && x > 1 - e)
        right->SetActive(false);
    else if (!right->ActiveSelf() && x < 1 - e)
        right->SetActive(true);
}

// Fill runs the lambda before it returns, so capturing `data` by reference is enough here and in
// the rows below.
void UIPDEquip::SetData(const InterPlayerDetail::PlayerDetailData& data) {
    Fill<PDItemEquip>(data.listEquip.size(), [&](PDItemEquip& cell, size_t i) {
        cell.SetData(data.listEquip[i].nItemID, data.listEquip[i].nEnchant);
    });
}

void UIPDSkill::SetData(const InterPlayerDetail::PlayerDetailData& data) {
    Fill<PDItemSkill>(data.listSkill.size(), [&](PDItemSkill& cell, size_t i) {
        cell.SetData(data.listSkill[i].nSkillID, data.listSkill[i].nTranscend);
    });
}

void UIPDPet::SetData(const InterPlayerDetail::PlayerDetailData& data) {
    Fill<PDItemPet>(data.listPet.size(), [&](PDItemPet& cell, size_t i) {
        const auto& entry = data.listPet[i];
        cell.SetData(entry.nItemID, entry.nEnchant, entry.nStarGradeLevel);
    });
}

void UIPDRelic::SetData(const InterPlayerDetail::PlayerDetailData& data) {
    Fill<PDItemRelic>(data.listRelic.size(), [&](PDItemRelic& cell, size_t i) {
        cell.SetData(data.listRelic[i].nItemID, data.listRelic[i].nLevel);
    });
    // Read again because Fill may have cloned cells. The list also holds hidden spares with ids
    // from an earlier player; they take part in the sorting but stay inactive.
    std::vector<Ref<PDItemRelic>> cells = Cells<PDItemRelic>();
    // Insertion keeps cells of one id in their order, and the rows are short.
    for (size_t i = 1; i < cells.size(); ++i)
        for (size_t j = i; j > 0 && cells[j]->itemID < cells[j - 1]->itemID; --j)
            std::swap(cells[j], cells[j - 1]);
    // The sorting so far changed only the local list; the sibling indices carry it over to the
    // scene, and the next Fill will take the cells in this new order.
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i]->Object()->SetSiblingIndex(static_cast<int32_t>(i));
}

void UIPDAccessory::SetData(const InterPlayerDetail::PlayerDetailData& data) {
    Fill<PDItemAccessory>(data.listAccessory.size(), [&](PDItemAccessory& cell, size_t i) {
        const auto& entry = data.listAccessory[i];
        cell.SetData(entry.nItemID, entry.nEnchant, entry.nStarGradeLevel);
    });
}

void UIPDFigure::SetData(const InterPlayerDetail::PlayerDetailData& data) {
    Fill<PDItemFigure>(data.listFigure.size(), [&](PDItemFigure& cell, size_t i) {
        const auto& entry = data.listFigure[i];
        cell.SetData(entry.nItemID, entry.nEnchant, entry.nExpansionLevel);
    });
}

void UIPDGoldCard::SetData(const InterPlayerDetail::PlayerDetailData& data) {
    Fill<PDItemGoldCard>(data.listGoldCard.size(), [&](PDItemGoldCard& cell, size_t i) {
        const auto& entry = data.listGoldCard[i];
        cell.SetData(entry.nItemID, entry.nEnchant, entry.nCost);
    });
}

void UIPDTrophy::SetData(const InterPlayerDetail::PlayerDetailData& data) {
    // Set both ways, so a row hidden for one player comes back for the next one who has trophy
    // data.
    Object()->SetActive(data.listTrophy.has_value());
    if (!data.listTrophy)
        return;
    const auto& trophies = *data.listTrophy;
    Fill<PDItemTrophy>(trophies.size(),
                       [&](PDItemTrophy& cell, size_t i) { cell.SetData(trophies[i].nItemID, trophies[i].nEnchant); });
}
