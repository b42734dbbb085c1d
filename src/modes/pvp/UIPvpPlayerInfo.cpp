#include "modes/pvp/UIPvpPlayerInfo.h"

#include "battle/actors/entities/EntityPlayer.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/InterfaceRows.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(UIPvpPlayerInfo);

namespace {

constexpr float kLeastShare = 0.05f;

bool SeesDamage() {
    const auto& player = GameData::Inst()->UserData();
    return player && (player->ePermission == PERMISSION_GAMEMASTER || player->ePermission == PERMISSION_DEVELOPER);
}

} // namespace

void UIPvpPlayerInfo::OnCreate() {
    damageShown = txtDamage && SeesDamage();
    if (txtDamage)
        txtDamage->Object()->SetActive(*damageShown);
}

void UIPvpPlayerInfo::SetProfile(int32_t profileID, std::string_view name, int32_t server) {
    const auto row = TableManager::instance().mTableProfile.Find(profileID);
    imgProfile->Object()->SetActive(row != nullptr);
    if (row)
        GameData::SetAtlasImage(imgProfile, "Profile", row->szImage);
    txtName->SetText(RichText::Literal(name));
    if (server != 0) {
        txtServer->SetText(GameData::GetServerName(server, true));
        txtServer->SetGradient(GameData::GetServerColor(server));
    }
    txtServer->Object()->Parent()->SetActive(server != 0);
}

void UIPvpPlayerInfo::SetPlayer(const Ref<EntityPlayer>& entity, bool hp) {
    player = entity;
    sliderHP = hp;
    if (hp)
        uiSlider->SetValue(1);
}

void UIPvpPlayerInfo::SetSlider(int64_t damage, float totalDamage) {
    const float ratio = totalDamage == 0 ? 0 : static_cast<float>(damage) / totalDamage;
    // The bar only shows the share, and nobody listens for its changes, so it is set without telling at every report.
    uiSlider->SetValueSilently(totalDamage != 0 && ratio < kLeastShare ? kLeastShare : ratio);
    // Hidden from most accounts for good, so it is written only where it shows.
    if (damageShown ? *damageShown : txtDamage && txtDamage->Object()->ActiveSelf())
        txtDamage->SetText(Format("{0:#,0}", damage));
}

void UIPvpPlayerInfo::OnUpdate() {
    if (!sliderHP || !player)
        return;
    // A fighter without health reads as empty rather than dividing by nothing.
    const BigNumber& maximum = player->maxHp();
    uiSlider->SetValue(maximum > BigNumber() ? static_cast<float>(player->hp().GetPercent(maximum)) : 0.f);
}
