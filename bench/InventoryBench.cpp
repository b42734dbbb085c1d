#include "battle/hud/InterInGame.h"
#include "engine/render/Display.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/boxes/UISuppliesUse.h"
#include "inventory/rewards/InterReward2.h"
#include "net/PacketManager.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "support/Screens.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/popups/InterWait.h"

#include <chrono>
#include <numeric>

namespace {

constexpr int32_t kItemCount = 400;
constexpr int32_t kFirstEquipmentID = 10001;
constexpr int kReopenings = 10;
constexpr int32_t kPieces = 400;
constexpr int32_t kFirstFigure = 160021;
constexpr int32_t kFirstGoldCard = 310021;
constexpr int32_t kGrades = 7;
constexpr int32_t kBox = 500001;
constexpr int32_t kFirstSlate = 200101;
constexpr int32_t kSlateElements = 19;
constexpr int32_t kSlatePlaces = 9;
constexpr int32_t kSlateStars = 8;
constexpr int kReplies = 200;
constexpr int kCompared = 20;

/// Tops the player's items up with every weapon and piece of armour, and then with whatever follows in the table but
/// slates, which come on their own.
void FillBag(Zelqor::Struct::_USER_DATA& player) {
    for (const auto& row : TableManager::instance().mTableItem.Values()) {
        const auto id = static_cast<int32_t>(row->dwID);
        const bool isOwned = player.ItemData.FindIndex([id](const auto& item) { return item->nItemID == id; }) >= 0;
        if (id < kFirstEquipmentID || isOwned || Zelqor::EquipSlotTool::IsSlate(row->dwEquipItemType) ||
            player.ItemData.Count() >= kItemCount)
            continue;
        const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
        item->nItemID = id;
        item->nCount = 3;
        item->nEnchant = 7;
        player.ItemData.Add(item);
    }
}

/// Pieces of the three kinds and the grades of a family, each with a slot id of its own.
void FillPieces(Zelqor::Extensions_Struct::ItemList& pieces, int32_t firstID, int32_t& slotID) {
    pieces = Zelqor::Extensions_Struct::ItemList::Make();
    for (int32_t i = 0; i < kPieces; ++i) {
        const auto piece = MakeShared<Zelqor::Struct::_ITEM_DATA>();
        piece->nItemID = firstID + i % 3 * 10000 + i / 3 % kGrades * 10;
        piece->nCount = 1;
        piece->nSlotID = ++slotID;
        piece->nCost = 1 + i % 3;
        piece->Safety();
        pieces.Add(piece);
    }
}

/// Every slate of every element in its place, at stars that differ from place to place.
void FillSlates(Zelqor::Struct::_USER_DATA& player) {
    for (int32_t element = 0; element < kSlateElements; ++element)
        for (int32_t place = 0; place < kSlatePlaces; ++place) {
            const int32_t id = kFirstSlate + element * 1000 + place * 100;
            auto slate = Zelqor::Extensions_Struct::Find(player.ItemData, id);
            if (!slate) {
                slate = MakeShared<Zelqor::Struct::_ITEM_DATA>();
                slate->nItemID = id;
                player.ItemData.Add(slate);
            }
            slate->nCount = 3;
            slate->nStarGradeLevel = (element + place) % kSlateStars;
            slate->Safety();
            player.SlateData->data.at(element).TrySet(place, id);
        }
}

/// A bag full of everything that the pages show.
void FillPages(Zelqor::Struct::_USER_DATA& player) {
    FillSlates(player);
    int32_t slotID = 0;
    FillPieces(player.FigureData, kFirstFigure, slotID);
    FillPieces(player.GoldCardData, kFirstGoldCard, slotID);
    // Every page open.
    player.nMaxZone = 999999;
}

void ShowHud() {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    FillBag(*player);
    FillPages(*player);
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    // As the game is entered.
    for (const TaskHandle warmUp = UGUIManager::WarmUp(); warmUp.IsRunning();)
        Loop::Step();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
    Display::Capture();
}

/// Up to the end of the first frame, with the window laid out and its drawing prepared.
double MillisecondsToOpen() {
    return MillisecondsToFrame([] { UGUIManager::Open<InterInventory>(); });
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

namespace {

/// The pages that can be shown, by the positions of their toggles.
std::vector<Ref<Toggle>> PageToggles(const Ref<InterInventory>& window) {
    std::vector<Ref<Toggle>> toggles;
    std::ranges::copy_if(window->PageToggles(), std::back_inserter(toggles), &Toggle::Interactable);
    return toggles;
}

/// From the tap on its toggle to the page laid out and its drawing prepared.
double MillisecondsToShow(const Ref<Toggle>& toggle) {
    return MillisecondsToFrame([&toggle] { toggle->SetIsOn(true); });
}

Ref<InterInventory> OpenBag() {
    ShowHud();
    const auto window = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    StepFrames(2);
    return window;
}

/// The slowest page, each shown for the first time, or else after all of them have been shown once.
double SlowestPage(bool again) {
    const Ref<InterInventory> window = OpenBag();
    double slowest = 0;
    const std::vector<Ref<Toggle>> toggles = PageToggles(window);
    for (int round = 0; round < (again ? 2 : 1); ++round)
        for (const Ref<Toggle>& toggle : toggles) {
            // Away and back, so that the page is shown anew.
            toggles.front() == toggle ? toggles.back()->SetIsOn(true) : toggles.front()->SetIsOn(true);
            StepFrames(2);
            const double milliseconds = MillisecondsToShow(toggle);
            if (round != (again ? 1 : 0))
                continue;
            slowest = std::max(slowest, milliseconds);
            Report(Format("inventory.page_{0}_{1}_ms", toggle->Object()->Name(), again ? "again" : "first"),
                   milliseconds);
        }
    return slowest;
}

Shared<Zelqor::Packet::_REWARD_ITEM> Entry(int32_t itemID, int64_t count, int32_t slotID = 0) {
    const auto entry = MakeShared<Zelqor::Packet::_REWARD_ITEM>();
    entry->nItemID = itemID;
    entry->nCount = count;
    entry->nSlotID = slotID;
    return entry;
}

} // namespace

FIGURE("inventory.page_first_ms") {
    return SlowestPage(false);
}

FIGURE("inventory.page_again_ms") {
    return SlowestPage(true);
}

FIGURE("inventory.page_draw_calls") {
    const Ref<InterInventory> window = OpenBag();
    int busiest = 0;
    for (const Ref<Toggle>& toggle : PageToggles(window)) {
        toggle->SetIsOn(true);
        StepFrames(2);
        Display::Capture();
        busiest = std::max(busiest, Display::DrawCalls());
    }
    return busiest;
}

/// The replies of a long series of openings, each of which brings a figure and new counts, and the rewards shown.
FIGURE("inventory.use_all_ratio") {
    OpenBag();
    const Ref<InterReward2> rewards = UGUIManager::GetUI<InterReward2>();
    std::vector<double> seconds;
    int32_t slotID = 100000;
    for (int i = 0; i < kReplies; ++i) {
        UISuppliesUse::Send_BoxOpen(
            kBox, 1, 0, [&](int32_t, const UISuppliesUse::Rewards& gained) { rewards->OpenReward(gained); });
        const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_BOX_OPEN>();
        reply->nReturnCode = 1;
        reply->ItemData = {Entry(kBox, kReplies - i), Entry(kFirstEquipmentID + i % 40, 3 + i)};
        reply->FigureData = {Entry(kFirstFigure, 1, ++slotID)};
        reply->RewardItem = {Entry(kFirstEquipmentID + i % 40, 1), Entry(kFirstFigure, 1, slotID)};
        const auto start = std::chrono::steady_clock::now();
        Network::Packets().RunEvent(reply->nID, reply);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        StepFrames();
    }
    const auto sum = [&](size_t from) {
        return std::accumulate(seconds.begin() + from, seconds.begin() + from + kCompared, 0.0);
    };
    return sum(seconds.size() - kCompared) / sum(0);
}
