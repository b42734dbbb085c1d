#include "battle/hud/InterInGame.h"
#include "engine/widgets/Canvas.h"
#include "flow/state/GameData.h"
#include "growth/character/InterCharacter.h"
#include "growth/pets/InterPet.h"
#include "growth/pets/PetDecks.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/popups/InterWait.h"

#include <chrono>

// The pet window.

namespace {

constexpr int32_t kItemCount = 400;
constexpr int32_t kPetsAndSouls = 60;
constexpr int32_t kFirstSoul = 100000;
constexpr int32_t kFirstEquipmentID = 10001;
constexpr int kReopenings = 10;

using Items = Zelqor::Extensions_Struct::ItemList;

Shared<Zelqor::Struct::_ITEM_DATA> Entry(int32_t itemID, int32_t stars) {
    const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = itemID;
    item->nCount = 3;
    item->nStarGradeLevel = stars;
    item->Safety();
    return item;
}

/// The items of the refresh: every pet and soul stone of the sample world, and then other items up to 400.
Items RefreshedItems() {
    Items items = Items::Make();
    int32_t pets = 0;
    for (const auto& row : TableManager::instance().mTableItem.Values()) {
        const auto id = static_cast<int32_t>(row->dwID);
        // Rows of pets with stars and enchant levels are no items of their own.
        if (id >= kFirstSoul && id < kFirstSoul + 2000 && pets < kPetsAndSouls) {
            items.Add(Entry(id, pets % 7));
            ++pets;
        }
    }
    for (const auto& row : TableManager::instance().mTableItem.Values()) {
        const auto id = static_cast<int32_t>(row->dwID);
        if (id >= kFirstEquipmentID && id < kFirstSoul && items.Count() < kItemCount)
            items.Add(Entry(id, 0));
    }
    return items;
}

void ShowHud() {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    player->nMaxZone = 999999;
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    for (const TaskHandle warmUp = UGUIManager::WarmUp(); warmUp.IsRunning();)
        Loop::Step();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
}

/// From the refresh's reply to the window laid out and its drawing prepared. Without a server the window opens in
/// the frame after it was asked for, which is when the reply would come.
double MillisecondsToOpen(const Items& items) {
    const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_INVENTORY_INFO>();
    reply->nReturnCode = 1;
    reply->ItemData = items.Clone();
    reply->PetDeck = GameData::Inst()->UserData()->PetDeck.Clone();
    const Ref<InterPet> window = UGUIManager::Open<InterPet>();
    const auto start = std::chrono::steady_clock::now();
    PetDecks::StoreInventory(*reply);
    while (!window->IsOpened())
        Loop::Step();
    InterWait::Show(false);
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

FIGURE("growth.pet_first_open_ms") {
    ShowHud();
    return MillisecondsToOpen(RefreshedItems());
}

FIGURE("growth.pet_reopen_ms") {
    ShowHud();
    const Items items = RefreshedItems();
    double best = MillisecondsToOpen(items);
    for (int i = 0; i < kReopenings; ++i) {
        UGUIManager::GetUI<InterPet>()->OnClose();
        StepFrames();
        best = std::min(best, MillisecondsToOpen(items));
    }
    return best;
}

// The character sheet.

FIGURE("growth.sheet_open_ms") {
    ShowHud();
    const auto& player = GameData::Inst()->UserData();
    const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_PC_INFO>();
    reply->nReturnCode = 1;
    reply->llPoint = player->llPoint.Clone();
    reply->llAbility = player->llAbility.Clone();
    reply->LastAbility = player->LastAbility.Clone();
    UGUIManager::Open<InterCharacter>();
    const auto start = std::chrono::steady_clock::now();
    Network::Packets().RunEvent(reply->nID, reply);
    InterWait::Show(false);
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
