/*
 * Draws one emblem or blessing from its table row and the player's growth data, and passes button
 * presses on to the tab. SetData fills what both kinds share, then the id decides whether
 * ShowEmblem or UpdateData draws the rest. Nothing about the player is kept here: ownership,
 * points and enchant level are read again on each draw, so a row shows a change only once it is
 * drawn again.
 */
#include "growth/emblems/UIEmblemInfo.h"

#include "core/GameUtils.h"
#include "engine/base/Log.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "growth/emblems/Emblems.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/EnhanceRows.h"

DEFINE_TYPE(UIEmblemInfo);

using namespace Zelqor;
using namespace Emblems;

namespace {

// A blessing's level rows are keyed by its id times 100 plus the enchant level: 1110001 at level
// 30 gives 111000130.
constexpr int64_t kLevelsPerBless = 100;

// The range test comes before the cast, which would otherwise wrap: 4294967297 would look up
// blessing 1. Callers read null as not owned.
Shared<Struct::_BLESS_DATA> FindBless(int64_t id) {
    return id > 0 && id <= UINT32_MAX
               ? Extensions_Packet::FindBless(CurrentPlayer().GrowthData, static_cast<uint32_t>(id))
               : nullptr;
}

/// The name of another row, or nothing if it is missing.
std::string NameOf(int64_t id) {
    const auto row = id > 0 ? TableManager::instance().mTableEmblem.Find(id) : nullptr;
    return row ? row->Name() : "";
}

std::string_view FrameSprite(int32_t grade) {
    switch (grade) {
    case 1: return "Icon_Bless/Frame_Bless_GR";
    case 2: return "Icon_Bless/Frame_Bless_B";
    case 3: return "Icon_Bless/Frame_Bless_G";
    default: return "Icon_Bless/Frame_Bless_M";
    }
}

// Hides the line for ability 0 or for one without an order row, so a reused row leaves no old text
// on show.
void ShowLine(const Ref<Text>& line, int32_t ability, const auto& value) {
    const auto order = ability != 0 ? TableHelper::FindAbilityOrder(ability) : nullptr;
    GameUtils::SetActive(line, order != nullptr);
    if (order && line)
        line->SetText(Format("{0}  {1}", order->AbilityName(), order->GetString(static_cast<double>(value))));
}

} // namespace

void UIEmblemInfo::SetData(const Shared<_TABLE_EMBLEM>& row) {
    // Stored before the null test, so a press on a row without data finds no emblem in Request and
    // is dropped.
    tblEmblem = row;
    if (!row)
        return;
    textTitle->SetText(row->Name());
    GameData::SetIcon(imgIcon, row->dwIcon);
    GameUtils::SetActive(imgBless, row->dwGrade != 0);
    if (row->dwGrade != 0)
        imgBless->SetSpriteName(FrameSprite(row->dwGrade));

    const bool isEmblem = row->dwID < kFirstBlessBlock;
    GameUtils::SetActive(btnRequest, isEmblem);
    GameUtils::SetActive(goBorder, !isEmblem);
    GameUtils::SetActive(goTranscend, !isEmblem);
    // The list reuses its rows: an emblem's must not keep the stars and the lock of a blessing shown in it before.
    if (isEmblem) {
        GameUtils::SetActive(goBgStar, false);
        GameUtils::SetActive(goLock, false);
    }
    if (isEmblem)
        ShowEmblem(*row);
    else
        UpdateData(row);
}

void UIEmblemInfo::ShowEmblem(const _TABLE_EMBLEM& row) {
    // The ability and count columns may be shorter than the list of text lines; a line that lacks
    // either value is hidden.
    for (int32_t i = 0; i < std::ssize(textAbility); ++i) {
        if (row.dwabilityIndex.Has(i) && row.dwabilitycount.Has(i))
            ShowLine(textAbility[i], static_cast<int32_t>(row.dwabilityIndex[i]), row.dwabilitycount[i]);
        else
            GameUtils::SetActive(textAbility[i], false);
    }
    ShowCost(row.dwvalue1);

    // One id stands for the whole chain: an emblem up to and including the last owned one counts
    // as obtained. With 110005 owned, a row 110006 whose condition is 110005 can be requested,
    // while a row 110007 whose condition is 110006 waits and names that emblem on its button.
    const int32_t owned = OwnedEmblem();
    if (std::cmp_less(owned, row.dwID)) {
        const bool waits = owned < row.dwcondition;
        btnRequest->SetInteractable(!waits);
        textButton->SetText(waits ? Localize("IG_string_szText_107", NameOf(row.dwcondition))
                                  : Localize("IG_string_szText_106"));
        GameUtils::SetActive(goCost, true);
        GameUtils::SetActive(goComplete, false);
    } else {
        textButton->SetText(Localize("IG_string_szText_109"));
        btnRequest->SetInteractable(false);
        GameUtils::SetActive(goComplete, true);
        GameUtils::SetActive(goCost, false);
    }
    const bool affordable = Points() >= row.dwvalue1;
    Log::Info("Bless - id:{0}, btn:{1}, point:{2}", row.dwID, btnRequest->Interactable(), affordable);
    // Too few points hide the mark but leave the button enabled; the tab checks the price when it
    // is pressed.
    GameUtils::SetActive(goMarkNew[0], btnRequest->Interactable() && affordable);
}

void UIEmblemInfo::ShowCost(int64_t price) const {
    const int64_t points = Points();
    const std::string owned = GameUtils::GetUnitNumber(points);
    textCost->SetText(points < price ? Format("<color=\"red\">{0}</color>/{1}", owned, GameUtils::GetUnitNumber(price))
                                     : Format("{0}/{1}", owned, GameUtils::GetUnitNumber(price)));
}

void UIEmblemInfo::UpdateData(const Shared<_TABLE_EMBLEM>& row) {
    if (!row)
        return;
    const auto owned = FindBless(row->dwID);
    const auto previous = FindBless(row->dwcondition);
    // The first blessing needs no predecessor. Another one stays locked until the blessing in its
    // dwcondition is owned and has reached enchant 30; at 29 it is still locked.
    const bool locked = row->dwID != kFirstBless && (!previous || previous->nEnchant < kBlessMastered);
    if (locked)
        textLock->SetText(Localize("IG_string_szText_484", NameOf(row->dwcondition)));
    GameUtils::SetActive(goLock, locked);
    GameUtils::SetActive(goComplete, locked);

    GameUtils::SetActive(goBgStar, owned != nullptr);
    GameUtils::SetActive(btnChangeOption, owned != nullptr);
    GameUtils::SetActive(btnEnchant, owned != nullptr);
    GameUtils::SetActive(btnTranscend, owned == nullptr);
    // Computed in 64 bits, so the product cannot wrap before it is compared with UINT32_MAX below.
    // A blessing not yet owned keeps the key of level 0 and so previews that row's abilities.
    int64_t enchantKey = int64_t{row->dwID} * kLevelsPerBless;
    if (owned) {
        GameUtils::SetActive(goCost, false);
        // With a star grade of 3 the first three stars turn white and the rest black.
        for (int32_t i = 0; i < std::ssize(imgStars); ++i)
            if (imgStars[i])
                imgStars[i]->SetColor(i < owned->nStarGrade ? Color::White() : Color::Black());
        btnChangeOption->SetInteractable(owned->nExpansionLevel > 0);
        GameUtils::SetActive(goMarkNew[3], InterBlessEnchant::EnableOptionChange(owned));
        enchantKey += owned->nEnchant;
    } else {
        GameUtils::SetActive(goCost, !locked);
        // Unlike an emblem's button, this one is also disabled while the points are short.
        const bool obtainable = !locked && Points() >= row->dwvalue1;
        btnTranscend->SetInteractable(obtainable);
        GameUtils::SetActive(goMarkNew[1], obtainable);
        GameUtils::SetActive(goMarkNew[3], false);
        ShowCost(row->dwvalue1);
    }

    const auto level =
        enchantKey <= UINT32_MAX ? TableManager::instance().mTableBlessIntension.Find(enchantKey) : nullptr;
    for (int32_t i = 0; i < std::ssize(textAbility); ++i) {
        // A locked blessing gets empty abilities even where its level row exists.
        const AbilityInfo ability = !locked && level ? level->Ability.At(i) : AbilityInfo{};
        ShowLine(textAbility[i], ability.dwID, ability.dwValue);
    }
    // A next level of 0 marks the end of the enchant chain, so the button is off there, as it is
    // without a level row.
    btnEnchant->SetInteractable(level && level->dwNextLevel != 0);
    GameUtils::SetActive(goMarkNew[2], InterBlessEnchant::EnableEnchant(owned));
}

void UIEmblemInfo::Request(Action action) const {
    if (tblEmblem && OnClickRequest)
        OnClickRequest(tblEmblem, action);
}
