/*
 * Requests the base's data, stores the replies in GameData and answers whether each red dot of the
 * base should show. A load reply goes into the shared records first, then the open windows are
 * redrawn, the caller's callback runs and the badge keys are checked again. The badge tests keep
 * nothing of their own: they read the stored records and the tables each time, so they have to run
 * after a reply is stored. Missing records make a test answer false.
 */
#include "flow/state/CardOrder.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/grids/Inventory.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/base/InterMineInfo.h"
#include "mine/base/InterMineMap.h"
#include "mine/workshop/InterMineFactory.h"
#include "mine/workshop/UIFactoryAchievement.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/contents/WorkshopPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/arcana/FormulaData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/StoreReply.h"

// The base's state for the whole game: its load, its opening, the collection of a workshop's product and its red dots.

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

// Row of the condition table that has to be enabled before CheckArcanaOpen asks for the base.
constexpr uint32_t kOpeningCondition = 20019;
// The achievement groups that BadgeCheckWorkShop tries for each workshop.
constexpr std::array<int32_t, 3> kQuestGroups{1, 2, 9};

// The result can be null, and each caller tests it before reading from it.
const Shared<_ARCANAMINE_DATA>& Base() {
    return GameData::Inst()->ArcanaData();
}

// Workshop 1 gives "InterMineMap.BadgeCheckWorkShop.1". The result has to match the keys written
// out in Send_LoadArcana, or the two would check different badges.
std::string WorkShopKey(int32_t workShop) {
    return Format("InterMineMap.BadgeCheckWorkShop.{0}", workShop);
}

void StoreGuardianCards(const _PACKET_RESPONSE_LOAD_ARCANA& reply) {
    const auto& player = GameData::Inst()->UserData();
    if (!player)
        return;
    player->GuardianCardTab = reply.GuardianCardTab;
    // The cards are gathered and sorted in a new list, and the player's list is replaced only once
    // that is done. UpdateGuardianCardData comes last, after both the cards and their lock list
    // are stored.
    auto cards = SharedList<Shared<_ITEM_DATA>>::Make();
    for (const auto& card : reply.GuardianCardData)
        cards.Add(card);
    Extensions_Struct::Safety(cards);
    CardOrder::Sort(cards, Inventory::ComparerGuardianCard);
    player->GuardianCardData = cards;
    StoreIfSent(player->nGuardianCardLockList, reply.nGuardianCardLockList);
    InventoryData::UpdateGuardianCardData();
}

// A window that isn't open gives null and is skipped. The factory also rechecks its own three
// badges after its data is redrawn.
void RedrawOpenWindows() {
    if (const auto map = InterMineMap::Opened())
        map->UpdateData();
    if (const auto info = InterMineInfo::Opened())
        info->UpdateData();
    if (const auto factory = InterMineFactory::Opened()) {
        factory->UpdateData();
        factory->BadgeCheckWorkShopReward();
        factory->BadgeCheckWorkShopRecipe();
        factory->BadgeCheckAchievementReward();
    }
    if (const auto barracks = InterMineBarracks::Opened())
        barracks->UpdateData();
}

} // namespace

void InterMineMap::Send_LoadArcana(Callback<> response) {
    const auto store = [response](const _PACKET_RESPONSE_LOAD_ARCANA& reply) {
        // Storing comes first because the redraw, the callback and the badge checks below all read
        // GameData rather than the reply.
        GameData::Inst()->UpdateArcanaData(reply.ArcanaMine);
        StoreGuardianCards(reply);
        RedrawOpenWindows();
        response();
        for (const std::string_view key :
             {"InterMineMap.BadgeCheckMineReward", "InterMineMap.BadgeCheckWorkShop.0",
              "InterMineMap.BadgeCheckWorkShop.1", "InterMineMap.BadgeCheckWorkShop.2",
              "InterMineMap.BadgeCheckBarrackRecruit", "InterMineMap.BadgeCheckBarrackUpgrade",
              "InterMineMap.BadgeCheckBarrackGageLow"})
            BadgeManager::InstanceCheck(key);
    };
    Network::Packets().Send_LoadArcana(StoreReply(store));
}

void InterMineMap::CheckArcanaOpen() {
    const auto& player = GameData::Inst()->UserData();
    if (!player)
        return;
    // A base that is already open is not requested again: this branch always returns, after
    // rechecking the workshop badges that may have changed.
    if (player->Arcana && player->Arcana->nState != 0) {
        // The recipes that a workshop may learn follow the highest zone reached.
        const auto& base = Base();
        if (!base)
            return;
        for (int32_t workShop = 0; workShop < TOTAL_ARCANAWORKSHOP; ++workShop) {
            const auto data = base->GetWorkShop(static_cast<eARCANAWORKSHOP>(workShop));
            // Workshops at level 0 or 1, or without a record, are checked again; from level 2 on
            // they are passed over.
            if (!data || data->GetWorkShopLevel(false) <= 1)
                BadgeManager::InstanceCheck(WorkShopKey(workShop));
        }
        return;
    }
    // A missing or disabled condition row sends nothing, so the next call simply tests it again.
    const auto condition = TableManager::instance().mTableCondition.Find(kOpeningCondition);
    if (condition && condition->Enable())
        Send_LoadArcana();
}

void InterMineMap::Send_RecipeReward(Callback<> response, eARCANAWORKSHOP workShop, eWORKSHOPRECIPE recipe) {
    const auto store = [response](const _PACKET_RESPONSE_RECIPE_REWARD& reply) {
        // The workshop comes from the reply, not from the request. A reply without one gives -1,
        // which skips the badge check below while the callback still runs.
        const int32_t workShop = reply.WorkShop ? reply.WorkShop->eArcanaWorkShop : -1;
        const auto data = Base() && reply.WorkShop ? Base()->GetWorkShop(reply.WorkShop->eArcanaWorkShop) : nullptr;
        // The record is updated in place before the callback and the badges, which would otherwise
        // still see the finished product waiting.
        if (data)
            data->UpdateWorkShop(*reply.WorkShop);
        GameData::Inst()->ReserveLoadArcanaData();
        response();
        if (workShop >= 0)
            BadgeManager::InstanceCheck(WorkShopKey(workShop));
        if (const auto factory = InterMineFactory::Opened()) {
            factory->BadgeCheckWorkShopReward();
            factory->BadgeCheckAchievementReward();
        }
    };
    Network::Packets().Send_RecipeReward(StoreReply(store), workShop, recipe);
}

// Red dots

bool InterMineMap::BadgeCheckMineReward(const BadgeManager::Arguments&) {
    const auto& base = Base();
    if (!base)
        return false;
    // One full mine is enough. A mine without a record or a table row is passed over.
    for (int32_t mine = 0; mine < TOTAL_ARCANAMINE; ++mine) {
        const auto data = base->GetMine(static_cast<eARCANAMINE>(mine));
        const auto row = data ? TableManager::instance().mTableMine.Find(data->GetTableID()) : nullptr;
        if (row && data->nSave >= row->dwMaxStorage)
            return true;
    }
    return false;
}

bool InterMineMap::BadgeCheckWorkShop(const BadgeManager::Arguments& arguments) {
    if (!Base())
        return false;
    // Arguments that don't read as integers are dropped. An argument of 1 checks only workshop 1,
    // and no arguments at all check all three. If arguments are given but none can be read, the
    // list stays empty and the answer is false.
    std::vector<int32_t> workShops;
    for (size_t i = 0; i < arguments.size(); ++i)
        if (const auto workShop = BadgeManager::IntArgument(arguments, i))
            workShops.push_back(*workShop);
    if (arguments.empty())
        workShops = {0, 1, 2};
    // The first hit ends the search, so the quest lists are gone through only when neither a
    // product nor a recipe lights the dot.
    for (const int32_t workShop : workShops) {
        if (BadgeCheckWorkShopReward(workShop) || BadgeCheckWorkShopRecipe(workShop))
            return true;
        for (const int32_t group : kQuestGroups)
            if (BadgeCheckAchievementReward(workShop, group))
                return true;
    }
    return false;
}

bool InterMineMap::BadgeCheckWorkShopReward(int32_t workShop) {
    const auto data = Base() ? Base()->GetWorkShop(static_cast<eARCANAWORKSHOP>(workShop)) : nullptr;
    return data && data->eMakingState == eRECIPESTATE_REWARD;
}

// True when some recipe of the workshop can be raised now: it isn't ahead of the workshop's level,
// its next row exists, the player's zone is high enough and all its costs are covered.
bool InterMineMap::BadgeCheckWorkShopRecipe(int32_t workShop) {
    const auto& formulaData = GameData::Inst()->FormulaData;
    if (!Base() || !formulaData)
        return false;
    const auto data = Base()->GetWorkShop(static_cast<eARCANAWORKSHOP>(workShop));
    // A workshop without a record counts as level 0, and so do its recipes, so the rows looked up
    // are those of level 1.
    const int32_t lowest = data ? data->GetWorkShopLevel(false) : 0;
    const auto& player = GameData::Inst()->UserData();
    for (const auto& formula : formulaData->GetFormulas(static_cast<eARCANAWORKSHOP>(workShop))) {
        const int32_t level = data ? data->GetRecipeLevel(formula.GetFormulaInfo().second) : 0;
        // Recipes ahead of the workshop's level have to wait. At level 1, a recipe of level 1 is
        // tested against its row for level 2, while a recipe already at level 2 is skipped.
        if (level > lowest)
            continue;
        const auto row = TableManager::instance().mTableCraftRecipe.Find(formula.GetFormulaID(level + 1));
        if (!row || !player || player->nMaxZone < row->dwOpen)
            continue;
        // Each cost is compared with the owned amount on its own, and owning exactly the amount is
        // enough. A row without costs counts as paid, since all_of is true for an empty range.
        const bool paid = std::ranges::all_of(row->dwCondition, [](const _TABLE_CRAFTRECIPE::_Item& cost) {
            return TableHelper::OwnedPoint(cost.index) >= cost.count;
        });
        if (paid)
            return true;
    }
    return false;
}

bool InterMineMap::BadgeCheckAchievementReward(int32_t workShop, int32_t questGroup) {
    const auto& player = GameData::Inst()->UserData();
    if (!Base() || !player)
        return false;
    // Only a quest whose record is in the REGIST state lights the dot. A quest the player has no
    // record of is passed over.
    for (const uint32_t quest : UIFactoryAchievement::GetQuestTableList(workShop, questGroup)) {
        const auto record = Extensions_Struct::Find(player->ArcanaQuestData, quest);
        if (record && record->nQuestState == ARCANAQUESTSTATE_REGIST)
            return true;
    }
    return false;
}

bool InterMineMap::BadgeCheckBarrackUpgrade(const BadgeManager::Arguments&) {
    return EnableUpgradeBarrack() != nullptr;
}

// One recruit slot in the reward state is enough; null slots are skipped.
bool InterMineMap::BadgeCheckBarrackRecruit(const BadgeManager::Arguments&) {
    const auto barrack = Base() ? Base()->Barrack : nullptr;
    return barrack && std::ranges::any_of(barrack->SoldierRecruit, [](const auto& slot) {
               return slot && slot->eRecruitState == eSOLDIERRECRUITSTATE_REWARD;
           });
}

bool InterMineMap::BadgeCheckBarrackGageLow(const BadgeManager::Arguments&) {
    const auto barrack = Base() ? Base()->Barrack : nullptr;
    // The limit itself counts as low: a gauge of 70 lights the dot and 71 does not.
    return barrack && barrack->nSoldierGage <= 70;
}

// Finds the barrack's current row, follows dwNextLv to the next one and returns it if the player
// owns its materials. Null covers all other cases: no barrack, no player, no next row or too few
// materials. BadgeCheckBarrackUpgrade needs only to know whether the result is null.
Shared<_TABLE_BARRACK> InterMineMap::EnableUpgradeBarrack() {
    const auto barrack = Base() ? Base()->Barrack : nullptr;
    const auto& player = GameData::Inst()->UserData();
    if (!barrack || !player)
        return nullptr;
    auto& table = TableManager::instance().mTableBarrack;
    const auto row = table.Find(barrack->GetTableID());
    const auto next = row ? table.Find(row->dwNextLv) : nullptr;
    if (!next)
        return nullptr;
    // A row's materials are what reaching it costs.
    for (const auto& cost : next->Material)
        if (cost.dwItemID != 0 && Extensions_Struct::GetItemCount(player, cost.dwItemID) < cost.dwAmount)
            return nullptr;
    // Material slots with an item id of 0 are unused and cost nothing, so a next row without
    // materials is returned as well.
    return next;
}

// The answer is false for each mine, so in MineSlot only a full storage turns the mark on.
bool InterMineMap::CheckMineSkipTicket(eARCANAMINE) {
    return false;
}

// Either stored amount is enough: a mine with nSave 0 and nSave2 3 makes this true.
bool InterMineMap::CheckEnableReceiveAll() {
    const auto& base = Base();
    return base && std::ranges::any_of(
                       base->Mine, [](const auto& mine) { return mine && (mine->nSave != 0 || mine->nSave2 != 0); });
}
