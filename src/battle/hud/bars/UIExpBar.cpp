/*
 * Turns the player's experience into a bar and a percentage. UpdateExp picks the ordinary or the
 * awakening track, has ReadBounds fetch the limits when the level or track has changed, and places
 * the experience between them. The limits are kept between calls, so the tables are not searched
 * at every gain.
 */
#include "battle/hud/bars/UIExpBar.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"

DEFINE_TYPE(UIExpBar);

using namespace Zelqor::Enum;

void UIExpBar::UpdateExp() {
    const auto& player = GameData::Inst()->UserData();
    const bool awakened = Zelqor::Extensions_Packet::IsMaxLevel(player);
    const auto level = static_cast<uint32_t>(player->llPoint.At(awakened ? LEVEL2 : LEVEL));
    const int64_t exp = player->llPoint.At(awakened ? EXP2 : EXP);
    if (level != lastLevel || awakened != lastAwakened)
        ReadBounds(level, awakened);

    // Experience is a running total, so the start of the level is taken off both sides. With
    // limits of 100 and 250, a total of 175 gives 75 / 150, or 50%. Equal limits would divide by
    // zero and show an empty bar instead.
    const auto gained = static_cast<double>(WrappingSub(exp, minValue));
    const auto needed = static_cast<double>(WrappingSub(maxValue, minValue));
    slider->SetValue(needed != 0 ? static_cast<float>(gained / needed) : 0);
    text->SetText(Format("{0:0.}% {1}", slider->NormalizedValue() * 100, GameUtils::GetDigitNumber(exp)));
}

void UIExpBar::ReadBounds(uint32_t level, bool awakened) {
    // The first level of a track has no row before it, and must not start where the other track ended.
    if (std::exchange(lastAwakened, awakened) != awakened)
        minValue = 0;
    lastLevel = level;

    auto& table = awakened ? TableManager::instance().mTableExp2 : TableManager::instance().mTableExp;
    if (const auto row = table.TryGetValue(level))
        maxValue = row->dwExp_max;
    // A level begins where the row before it ends. If that row is not found, minValue keeps what
    // it had.
    if (const auto before = table.TryGetValue(level - 1))
        minValue = before->dwExp_max;
}
