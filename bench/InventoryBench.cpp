#include "battle/hud/InterInGame.h"
#include "engine/render/Display.h"
#include "engine/widgets/Canvas.h"
#include "inventory/InterInventory.h"
#include "protocol/state/player/ItemData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

#include <chrono>

namespace {

constexpr int32_t kItemCount = 400;
constexpr int32_t kFirstEquipmentID = 10001;
constexpr int kReopenings = 10;

/// Tops the player's items up with every weapon and piece of armour, and then with whatever follows in the table.
void FillBag(Zelqor::Struct::_USER_DATA& player) {
    for (const auto& row : TableManager::instance().mTableItem.Values()) {
        const auto id = static_cast<int32_t>(row->dwID);
        const bool isOwned = player.ItemData.FindIndex([id](const auto& item) { return item->nItemID == id; }) >= 0;
        if (id < kFirstEquipmentID || isOwned || player.ItemData.Count() >= kItemCount)
            continue;
        const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
        item->nItemID = id;
        item->nCount = 3;
        item->nEnchant = 7;
        player.ItemData.Add(item);
    }
}

void ShowHud() {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    FillBag(*player);
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
    Display::Capture();
}

/// Up to the end of the first frame, with the window laid out and its drawing prepared.
double MillisecondsToOpen() {
    const auto start = std::chrono::steady_clock::now();
    UGUIManager::Open<InterInventory>();
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

FIGURE("inventory.first_open_ms") {
    ShowHud();
    return MillisecondsToOpen();
}

FIGURE("inventory.reopen_ms") {
    ShowHud();
    double best = MillisecondsToOpen();
    for (int i = 0; i < kReopenings; ++i) {
        UGUIManager::GetUI<InterInventory>()->OnClose();
        StepFrames();
        best = std::min(best, MillisecondsToOpen());
    }
    return best;
}

FIGURE("inventory.draw_calls") {
    ShowHud();
    MillisecondsToOpen();
    Display::Capture();
    return Display::DrawCalls();
}
