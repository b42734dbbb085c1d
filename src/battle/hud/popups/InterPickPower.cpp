/*
 * Shows the pick power computed from the player record as text, reading it again each time the
 * popup is enabled.
 */
#include "battle/hud/popups/InterPickPower.h"

#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "social/guild/shop/UIGuildBuff.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterPickPower);

// Static, so the same figure can be had without an open popup.
std::string InterPickPower::ObtainableRubies() {
    return FormatValue(Zelqor::Extensions_Packet::GetPickPower(GameData::Inst()->UserData()));
}

void InterPickPower::OnClickRuby() {
    MessageBox::Set({.message = TableHelper::GetLocalization("UI_Ruby_Text_05"), .alignment = TextAlign::Left});
}

void InterPickPower::UpdateData() {
    txtPickPower->SetText(ObtainableRubies());
}
