#include "growth/pets/PetDecks.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "core/CoroutineAgent.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"

namespace Items = Zelqor::Extensions_Struct;

namespace {

constexpr int32_t kIdsPerFamily = 10000;
constexpr int32_t kSoulBase = 100000;
/// Soul stones lie below 101000, their pets from it on.
constexpr int32_t kFirstPet = 1000;

} // namespace

namespace PetDecks {

bool IsPet(int32_t itemID) {
    return itemID / kIdsPerFamily == Zelqor::Enum::EQUIPSLOT_PET && itemID - kSoulBase >= kFirstPet;
}

SharedList<int32_t> CopyActiveDeck() {
    const auto deck = Items::CurrentPetDeck(GameData::Inst()->UserData());
    return deck && deck->nEquipPet ? deck->Clone() : SharedList<int32_t>();
}

int32_t CountEquipable(int32_t slot) {
    const Items::User& player = GameData::Inst()->UserData();
    return static_cast<int32_t>(std::ranges::count_if(player->ItemData, [&](const Items::Item& item) {
        return item && item->nItemID / kIdsPerFamily == slot && item->nItemID - kSoulBase >= kFirstPet &&
               !Items::IsEquipPet(player, item->nItemID);
    }));
}

void SummonActiveDeck() {
    CoroutineAgent::OnNextFrameRoutine([] {
        const auto deck = Items::CurrentPetDeck(GameData::Inst()->UserData());
        const Ref<EntityMyself> hero = EntityManager::FindMyself();
        if (deck && hero)
            EntityManager::instance()->SummonPet(deck->nEquipPet, hero);
    });
}

} // namespace PetDecks
