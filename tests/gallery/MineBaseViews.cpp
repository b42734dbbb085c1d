/*
 * Registers gallery pages for the mine map, the mine details and the exchange where guardian cards
 * are managed, summoned and combined. SampleBase writes the whole state into GameData: mines,
 * workshops, barracks, currencies and cards. Since it overwrites what it covers, a page that needs
 * a different value sets it after SampleBase has run. OpenMap and OpenMine call SampleBase
 * themselves before opening their window.
 */
#include "economy/summon/UISummonResult.h"
#include "engine/json/Json.h"
#include "engine/widgets/controls/Button.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "flow/state/inventory/ItemNode.h"
#include "gallery/Gallery.h"
#include "mine/base/InterMineInfo.h"
#include "mine/base/InterMineMap.h"
#include "mine/exchange/InterMineExchange.h"
#include "mine/exchange/UIKeeperCardManager.h"
#include "mine/exchange/UIKeeperCardSummon.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

/// The first recipe of a workshop, counted from 1, or 0.
uint32_t Recipe(int32_t factory) {
    // Empty rows are skipped, and the first match in table order wins. A result of 0 means the
    // workshop has no recipe.
    for (const auto& row : TableManager::instance().mTableCraftRecipe.Values())
        if (row && row->dwFactoryType == factory)
            return row->dwID;
    return 0;
}

/// A base with ore waiting, a workshop making, one done, and a barracks whose gauge is getting low.
void SampleBase() {
    const DateTime end = GameData::Inst()->GetServerDateTimeNow().AddMinutes(3);
    // Date and time are packed as decimal digits from the same moment, so they stay consistent
    // across midnight: 30 December 2026 at 21:14:05 gives 20261230 and 211405.
    const int32_t date = end.Year() * 10000 + end.Month() * 100 + end.Day();
    const int32_t time = end.Hour() * 10000 + end.Minute() * 100 + end.Second();
    // Doubled braces are literal ones for Format, and the numbered ones pick arguments by
    // position: {0} and {1} are the date and time, {2} and {3} the recipes of factories 1 and 2.
    // The numbers are needed because the recipe appears in the text before the date.
    GameData::Inst()->UpdateArcanaData(Json::Read<Shared<_ARCANAMINE_DATA>>(Format(R"({{"Mine":[
        {{"eArcanamine":0,"nIndex":10000,"nGrade":2,"nLevel":3,"nSave":1500,"nSave2":12}},
        {{"eArcanamine":1,"nIndex":20000,"nGrade":1,"nLevel":2,"nSave":420,"nSave2":3}},
        {{"eArcanamine":2,"nIndex":30000,"nGrade":1,"nLevel":1,"nSave":0,"nSave2":0}}],
        "WorkShop":[{{"eArcanaWorkShop":0,"eMakingState":1,"nMakingID":{2},"nComplateDate":{0},"nComplateTime":{1}}},
        {{"eArcanaWorkShop":1,"eMakingState":2,"nMakingID":{3}}},{{"eArcanaWorkShop":2,"eMakingState":0}}],
        "Barrack":{{"nID":400001,"nLevel":1,"nSoldierGage":55}}}})",
                                                                                   date, time, Recipe(1), Recipe(2))));
    auto& player = *GameData::Inst()->UserData();
    player.llPoint.TrySet(DIAMOND, 240000);
    player.llPoint.TrySet(MINE_1_SKIP_TICKET, 7);
    player.llPoint.TrySet(SPIRITSTONE, 1250);
    // Two cards of the first type, the lower one equipped.
    player.GuardianCardData = {
        Json::Read<Shared<_ITEM_DATA>>(R"({"nItemID":400021,"nSlotID":9001,"nCount":1,"nEnchant":2})"),
        Json::Read<Shared<_ITEM_DATA>>(R"({"nItemID":400032,"nSlotID":9002,"nCount":1})")};
    player.GuardianCardTab = SharedList<Shared<_GUARDIANCARD_TAB>>::Make();
    // One tab for each of eight types. Only the first holds a card, named by its nSlotID 9001 and
    // not by its item ID; the other seven have five empty places.
    for (int32_t type = 0; type < 8; ++type)
        player.GuardianCardTab.Add(Json::Read<Shared<_GUARDIANCARD_TAB>>(
            type == 0 ? R"({"nEquipGuardianCard":[9001,0,0,0,0]})" : R"({"nEquipGuardianCard":[0,0,0,0,0]})"));
    // Comes last, once both the cards and the tabs are in place, so the update works from the
    // finished lists.
    InventoryData::UpdateGuardianCardData();
}

Ref<InterMineMap> OpenMap() {
    SampleBase();
    const Ref<InterMineMap> map = UGUIManager::Open<InterMineMap>();
    map->UpdateData();
    return map;
}

Ref<InterMineInfo> OpenMine(eARCANAMINE mine) {
    SampleBase();
    return UGUIManager::Open<InterMineInfo>(mine);
}

} // namespace

GALLERY_OPENS(InterMineMap) {
    OpenMap();
}

GALLERY_VIEW(InterMineMap_GaugeOffer) {
    OpenMap()->OnClickSoldierGage();
}

GALLERY_VIEW(InterMineMap_GaugeTooPoor) {
    const Ref<InterMineMap> map = OpenMap();
    // Has to follow OpenMap, whose SampleBase call sets 240000 diamonds and would undo an earlier
    // change.
    GameData::Inst()->UserData()->llPoint.TrySet(DIAMOND, 10);
    map->OnClickSoldierGage();
}

GALLERY_VIEW(InterMineMap_Help) {
    OpenMap()->OnClickHelp();
}

GALLERY_OPENS(InterMineInfo) {
    OpenMine(eARCANAMINE_2);
}

GALLERY_VIEW(InterMineInfo_Expansion) {
    // SampleBase does not touch gold, so this zero survives the call that follows. The mine's
    // grade is part of the sample and is therefore changed afterwards.
    GameData::Inst()->UserData()->llPoint.TrySet(GOLD, 0);
    SampleBase();
    GameData::Inst()->ArcanaData()->GetMine(eARCANAMINE_1)->nGrade = 1;
    UGUIManager::Open<InterMineInfo>(eARCANAMINE_1);
}

GALLERY_VIEW(InterMineInfo_Top) {
    SampleBase();
    const auto mine = GameData::Inst()->ArcanaData()->GetMine(eARCANAMINE_1);
    // Set between SampleBase and Open, so the sample does not overwrite the level and the window
    // opens with it.
    mine->nLevel = 5;
    UGUIManager::Open<InterMineInfo>(eARCANAMINE_1);
}

GALLERY_VIEW(InterMineInfo_Sweep) {
    const Ref<InterMineInfo> info = OpenMine(eARCANAMINE_1);
    info->Object()->FindDescendant("btnSweep")->GetComponent<Button>()->click();
}

GALLERY_OPENS(InterMineExchange) {
    SampleBase();
    UGUIManager::Open<InterMineExchange>();
}

GALLERY_VIEW(InterMineExchange_SelectedCard) {
    SampleBase();
    const Ref<InterMineExchange> exchange = UGUIManager::Open<InterMineExchange>();
    StepFrames(2);
    // The first card is the one in slot 9001, which the sample has equipped. The node pairs its
    // table row with the player's own data.
    const auto card = GameData::Inst()->UserData()->GuardianCardData.At(0);
    exchange->GetKeeperCardManager()->OnSelect(
        MakeShared<ItemNode>(TableManager::instance().mTableItem.Find(card->nItemID), card));
}

GALLERY_VIEW(InterMineExchange_Summon) {
    SampleBase();
    Gallery::Choose(UGUIManager::Open<InterMineExchange>()->Object(), "tabSummon");
}

namespace {

/// Thirty cards summoned; at the last summon level every button of the result shows.
void ShowSummonResult(bool topLevel) {
    SampleBase();
    // The experience is raised before the window opens, so the summon tab and its result are built
    // at the higher level.
    if (topLevel)
        GameData::Inst()->UserData()->nSummonExp.TrySet(SUMMONTYPE_GUARDIANCARD, 1'000'000);
    const Ref<InterMineExchange> exchange = UGUIManager::Open<InterMineExchange>();
    Gallery::Choose(exchange->Object(), "tabSummon");
    StepFrames(2);
    const Ref<UISummonResult> result = exchange->GetKeeperCardSummon()->GetSummonResult();
    result->OnOpen();
    const int32_t card = GameData::Inst()->UserData()->GuardianCardData.At(0)->nItemID;
    // The first argument cycles through 1 to 4, so over thirty slots 1 and 2 come up eight times
    // and 3 and 4 seven times. The card itself is the same in each slot.
    for (int32_t i = 0; i < 30; ++i)
        result->items.push_back(result->AddItemSlot(1 + i % 4, card, 1, 0, 0, 0));
    // Play runs after all the slots are in the list, and skipping is switched on once it has
    // started.
    result->Play();
    result->OnToggleSkip(true);
    StepFrames(2);
}

} // namespace

GALLERY_VIEW(InterMineExchange_SummonResult) {
    ShowSummonResult(false);
}

GALLERY_VIEW(InterMineExchange_SummonResultTopLevel) {
    ShowSummonResult(true);
}

GALLERY_VIEW(InterMineExchange_Combine) {
    SampleBase();
    Gallery::Choose(UGUIManager::Open<InterMineExchange>()->Object(), "tabCombine");
}

GALLERY_VIEW(InterMineExchange_CombineShort) {
    SampleBase();
    Gallery::Choose(UGUIManager::Open<InterMineExchange>()->Object(), "tabCombine");
    // Presses the exchange button right after the tab is chosen, without picking any card first.
    UGUIManager::GetOpened<InterMineExchange>()
        ->Object()
        ->FindDescendant("btnExchange")
        ->GetComponent<Button>()
        ->click();
}
