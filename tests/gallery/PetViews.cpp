#include "engine/input/Input.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "growth/pets/InterPet.h"
#include "inventory/details/UIItemInfo.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/TableManager.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor::Struct;

namespace {

/// Far enough that pets and their enchant are open.
constexpr int32_t kReachedZone = 903001;
// Foxes of three grades, a turtle and an owl, and soul stones of the first fox and the turtle.
constexpr int32_t kEmberKit = 101002;
constexpr int32_t kRussetFox = 101003;
constexpr int32_t kMoonFox = 101004;
constexpr int32_t kPondTurtle = 101012;
constexpr int32_t kOwlet = 101022;
constexpr int32_t kEmberSoul = 100002;
constexpr int32_t kTurtleSoul = 100012;

const Shared<_USER_DATA>& Player() {
    return GameData::Inst()->UserData();
}

Shared<_ITEM_DATA> Give(int32_t itemID, int64_t count, int32_t stars = 0, int32_t enchant = 0) {
    const auto item = MakeShared<_ITEM_DATA>();
    item->nItemID = itemID;
    item->nCount = count;
    item->nStarGradeLevel = stars;
    item->nEnchant = enchant;
    item->Safety();
    Zelqor::Extensions_Struct::UpdateItemData(Player()->ItemData, item);
    return item;
}

/// The second deck is active, with two of its places filled.
Ref<InterPet> OpenPets() {
    Player()->nMaxZone = kReachedZone;
    Give(kEmberKit, 1, 6, 2);
    Give(kRussetFox, 1, 3);
    Give(kMoonFox, 1);
    Give(kPondTurtle, 1, 1);
    Give(kOwlet, 1);
    Give(kEmberSoul, 12);
    Give(kTurtleSoul, 3);
    InventoryData::UpdateItemData();
    Player()->nPetPreset = 1;
    Player()->PetDeck.At(1)->nEquipPet = {kEmberKit, kPondTurtle, 0, 0, 0};
    const auto window = UGUIManager::Open<InterPet>();
    // No server answers the refresh here: the window opens in the next frame, by itself, and takes taps once the
    // player can have seen it.
    StepFrames(2);
    InterWait::Show(false);
    StepSeconds(EventSystem::kUnseenSeconds);
    return window;
}

void Select(const Ref<InterPet>& window, int32_t itemID) {
    auto& items = TableManager::instance().mTableItem;
    window->uiItemInfo->SetItemData(items.Find(itemID), Zelqor::Extensions_Struct::Find(Player()->ItemData, itemID));
    StepFrames(2);
}

/// Taps a control of the window, as the player would.
void Tap(const Ref<InterPet>& window, std::string_view name) {
    const Ref<SceneObject> target = window->Object()->FindDescendant(name);
    const Ref<SceneObject> found = target ? target : UGUIManager::Inst()->Object()->FindDescendant(name);
    const Vec2 at = found->GetComponent<UIRect>()->WorldRect().Center();
    Input::Inject({.type = InputEvent::Type::PointerDown, .position = at});
    StepFrames();
    Input::Inject({.type = InputEvent::Type::PointerUp, .position = at});
    StepFrames(2);
}

} // namespace

GALLERY_OPENS(InterPet) {
    Select(OpenPets(), kEmberKit);
}

GALLERY_VIEW(InterPet_Nothing) {
    OpenPets();
}

GALLERY_VIEW(InterPet_Souls) {
    const Ref<InterPet> window = OpenPets();
    Gallery::Choose(window->Object(), "tabSouls");
    Select(window, kEmberSoul);
}

GALLERY_VIEW(InterPet_Kept) {
    const Ref<InterPet> window = OpenPets();
    Select(window, kEmberKit);
    Gallery::Choose(window->Object(), "tabKept");
}

/// Not enchanted yet: what the first enchant level would keep, greyed.
GALLERY_VIEW(InterPet_KeptPreview) {
    const Ref<InterPet> window = OpenPets();
    Select(window, kRussetFox);
    Gallery::Choose(window->Object(), "tabKept");
}

GALLERY_VIEW(UIItemGradeUpPet) {
    const Ref<InterPet> window = OpenPets();
    Select(window, kRussetFox);
    Tap(window, "buttonStars");
}

GALLERY_VIEW(UIItemGradeUpPet_Max) {
    const Ref<InterPet> window = OpenPets();
    Select(window, kEmberKit);
    Tap(window, "buttonStars");
}

GALLERY_VIEW(UIItemUpgradePetInfo) {
    const Ref<InterPet> window = OpenPets();
    Select(window, kEmberKit);
    Tap(window, "buttonStars");
    Tap(window, "buttonInfo");
}
