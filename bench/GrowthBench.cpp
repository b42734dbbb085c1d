#include "battle/hud/InterInGame.h"
#include "engine/widgets/Canvas.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessOption.h"
#include "growth/character/InterCharacter.h"
#include "growth/pets/InterPet.h"
#include "growth/pets/PetDecks.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/popups/InterWait.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <vector>

// The pet window.

namespace {

constexpr int32_t kItemCount = 400;
constexpr int32_t kPetsAndSouls = 60;
constexpr uint32_t kFirstSoul = 100000;
constexpr uint32_t kFirstPet = 101000;
/// A pet's number is its id's last three digits; the thousands are its kind, its stars and its enchant levels.
constexpr uint32_t kPetNumbers = 1000;
/// The thousands of a family: its soul stone, and its pet at each star and enchant level.
constexpr uint32_t kPetRows = 14;
/// Of stars, and of enchants.
constexpr uint32_t kMostLevels = 6;
/// Past the numbers of the sample world's pets.
constexpr uint32_t kNewPetNumbers = 100;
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

/// A copy of a row under another key.
template <typename Row>
Shared<Row> Moved(const Shared<Row>& row, uint32_t id) {
    auto copy = MakeShared<Row>(*row);
    copy->dwID = id;
    return copy;
}

/// The sample world has fewer pets than a player who collects them: makes as many families more as `families`, each
/// like one of the sample's under a number of its own, with its soul stone, its pet at every star and enchant level,
/// and the rows of its stars and enchants, so that each asks of the tables what a pet of the sample world asks. The
/// rows are looked up by their keys, which leaves the rest of the lazy tables to the window's first opening.
void AddPetFamilies(int32_t families) {
    auto& tables = TableManager::instance();
    std::vector<uint32_t> numbers;
    for (const auto& row : tables.mTableItem.Values())
        if (row->dwID >= kFirstSoul && row->dwID < kFirstSoul + kPetNumbers)
            numbers.push_back(row->dwID % kPetNumbers);
    if (numbers.empty())
        throw std::runtime_error("the sample world has no pets");
    std::ranges::sort(numbers);
    for (int32_t family = 0; family < families; ++family) {
        const uint32_t number = numbers[static_cast<size_t>(family) % numbers.size()];
        const uint32_t shift = kNewPetNumbers * (1 + static_cast<uint32_t>(family) / numbers.size());
        for (uint32_t kind = 0; kind < kPetRows; ++kind) {
            const uint32_t id = kFirstSoul + kind * kPetNumbers + number;
            if (const auto row = tables.mTableItem.Find(id))
                tables.mTableItem.Set(id + shift, Moved(row, id + shift));
        }
        const uint32_t pet = kFirstPet + number;
        for (uint32_t level = 1; level <= kMostLevels; ++level) {
            const uint32_t starred = pet + level * kPetNumbers;
            if (const auto row = tables.mTableItemStargrade.Find(starred * 100 + level)) {
                const auto copy = Moved(row, (starred + shift) * 100 + level);
                copy->dwitem_id += static_cast<int32_t>(shift);
                copy->dwstaritemID += static_cast<int32_t>(shift);
                tables.mTableItemStargrade.Set(copy->dwID, copy);
            }
            if (const auto row = tables.mTableItemIntensionPet.Find(pet * kPetNumbers + level)) {
                const auto copy = Moved(row, (pet + shift) * kPetNumbers + level);
                copy->dwitemID += static_cast<int32_t>(shift);
                tables.mTableItemIntensionPet.Set(copy->dwID, copy);
            }
        }
    }
}

/// The items of the refresh: 60 pets and soul stones, and then other items up to 400.
Items RefreshedItems() {
    const auto isPetOrSoul = [](uint32_t id) { return id >= kFirstSoul && id < kFirstPet + kPetNumbers; };
    int32_t kinds = 0;
    for (const auto& row : TableManager::instance().mTableItem.Values())
        kinds += isPetOrSoul(row->dwID) ? 1 : 0;
    // Each family brings a soul stone and a pet.
    AddPetFamilies((kPetsAndSouls - kinds + 1) / 2);
    Items items = Items::Make();
    int32_t pets = 0;
    for (const auto& row : TableManager::instance().mTableItem.Values()) {
        // Rows of pets with stars and enchant levels are no items of their own.
        if (isPetOrSoul(row->dwID) && pets < kPetsAndSouls) {
            items.Add(Entry(static_cast<int32_t>(row->dwID), pets % 7));
            ++pets;
        }
    }
    if (pets < kPetsAndSouls)
        throw std::runtime_error(Format("the refresh has only {0} pets and soul stones", pets));
    for (const auto& row : TableManager::instance().mTableItem.Values()) {
        const auto id = static_cast<int32_t>(row->dwID);
        if (id >= kFirstEquipmentID && id < static_cast<int32_t>(kFirstSoul) && items.Count() < kItemCount)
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

// The blessing option window.

namespace {

constexpr uint32_t kFirstBless = 1110001;
constexpr int kAutomaticChanges = 200;
constexpr int kCompared = 20;
/// Frames that the next request of the series may take at most: the gap between two is 0.4 s.
constexpr int kMostFramesBetween = 600;

/// The first blessing at +20, with two open lines of a low grade from the equipment's option group.
Shared<Zelqor::Struct::_BLESS_DATA> LowBless() {
    auto bless = MakeShared<Zelqor::Struct::_BLESS_DATA>();
    bless->nBlessID = kFirstBless;
    bless->nEnchant = 20;
    bless->nStarGrade = 4;
    bless->nExpansionLevel = 2;
    for (int i = 0; i < 5; ++i) {
        auto line = MakeShared<Zelqor::Struct::_RANDOM_ABILITY>();
        if (i < 2) {
            line->nGroup = 101 + i;
            line->nIndex = 1 + i;
            line->nPoint = 100;
            line->nGrade = Zelqor::Enum::ITEMGRADE_GREEN;
        }
        bless->RandomAbility.Add(line);
    }
    return bless;
}

/// Without a connection no request is awaited, but the window's own flag says that its change went out.
bool ChangeAwaited() {
    return InterBlessOption::sendOptionChange;
}

/// Steps until the series has sent its next change; false if it has stopped.
bool AwaitChange() {
    for (int i = 0; i < kMostFramesBetween && !ChangeAwaited(); ++i)
        StepFrames();
    return ChangeAwaited();
}

} // namespace

// The client's own time for each change of an automatic run that never reaches its target, each answered at once:
// the reply stored and drawn, and the frames until the next change goes out. The last changes of a long run must
// take no longer than its first.
FIGURE("growth.bless_auto_ratio") {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    if (!player->GrowthData)
        player->GrowthData = MakeShared<Zelqor::Struct::_GROWTH_DATA>();
    player->GrowthData->nEmblemIndex = 110048;
    player->GrowthData->Bless.Clear();
    player->GrowthData->Bless.Add(LowBless());
    player->llPoint.TrySet(Zelqor::Enum::OPTION_SMITHING_STONE, 1'000'000'000);
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
    const auto window = UGUIManager::Open<InterBlessOption>(kFirstBless);
    InterWait::Show(false);
    StepFrames(2);

    // Any ability at the highest grade, which the replies never give.
    window->OnButtonAuto();
    const Ref<UIItemOptionAuto> settings = window->Object()->GetComponentInChildren<UIItemOptionAuto>();
    settings->OnGradeChanged(6);
    settings->OnButtonAuto();

    std::vector<double> times;
    bool sent = AwaitChange();
    while (sent && std::ssize(times) < kAutomaticChanges) {
        const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE>();
        reply->nReturnCode = 1;
        reply->BlessData = LowBless();
        reply->OPTION_SMITHING_STONE = 1'000'000'000 - std::ssize(times);
        const auto start = std::chrono::steady_clock::now();
        Network::Packets().RunEvent(reply->nID, reply);
        sent = AwaitChange();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (std::ssize(times) < kAutomaticChanges)
        throw std::runtime_error(Format("the automatic change stopped after {0} changes", times.size()));
    const double first = std::accumulate(times.begin(), times.begin() + kCompared, 0.0);
    const double last = std::accumulate(times.end() - kCompared, times.end(), 0.0);
    return last / first;
}
