/*
 * Opens the base combine screen with the pet settings, loading the player's pet grade mask first
 * and storing it back before the base closes.
 */
#include "enhance/combine/UICombinePet.h"

#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"

DEFINE_TYPE(UICombinePet);

void UICombinePet::OnOpen() {
    HelpKey = "UI_Info_szText_pet_mix_1";
    MixType = 3;
    GradeSlots = GameData::Inst()->UserData()->nPetGradeSlots;
    EnchantLevel = -1;
    UICombineBase::OnOpen();
    ChooseFirstTab();
}

void UICombinePet::OnClose() {
    GameData::Inst()->UserData()->nPetGradeSlots = GradeSlots;
    UICombineBase::OnClose();
}
