/*
 * Draws figure cards for the crystal window, singly or in rows. A pack hands each slot one card of
 * its span together with a click callback; the slot keeps both, paints itself from the card and
 * passes the card back when clicked.
 */
#include "enhance/crystal/UIMagicCrystalSlot.h"

#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(UIMagicCrystalSlot);
DEFINE_TYPE(UIMagicCrystalPack);

using namespace Controls;

namespace {

constexpr Color kRegisteredTint{0.16f, 0.16f, 0.16f, 1};

} // namespace

void UIMagicCrystalSlot::SetData(const InterMagicCrystal::Info& info, bool registSlot,
                                 Callback<const InterMagicCrystal::Info&> ret) {
    itemInfo = info;
    onClick = std::move(ret);
    if (!info || !info->tblItem || !info->itemData)
        return;
    const _TABLE_ITEM& row = *info->tblItem;
    const auto& card = *info->itemData;
    GameData::SetIcon(imgRank, GameData::GetGradeFrameIcon(row.dwGradeMain));
    GameData::SetIcon(imgIcon, row.dwIconIndex);
    txtLevel->SetText(card.nEnchant != 0 ? Localize("IG_string_szText_17", card.nEnchant) : std::string());
    const int32_t places = GameData::GetFigureMaxOption(row.dwEquipItemType, row.dwGradeMain);
    // Toggles beyond the places that this type and grade allow are hidden, and those below the
    // expansion level are lit: 3 places at level 2 show three, two of them on.
    for (size_t i = 0; i < tglOption.size(); ++i) {
        SetActive(tglOption[i], std::cmp_less(i, places));
        tglOption[i]->SetIsOnSilently(std::cmp_less(i, card.nExpansionLevel));
    }
    // Cells of the registered list end here and leave the markers, tint and experience text
    // untouched.
    if (registSlot)
        return;
    SetActive(goEquip, info->equiped);
    SetActive(goLock, info->locked);
    SetActive(goRegisted, info->registed);
    // White has to be set explicitly, since a reused cell may still carry the dark tint.
    imgIcon->SetColor(info->registed ? kRegisteredTint : Color{1, 1, 1, 1});
    SetText(txtExp, Format("{0} {1}", Localize("IG_string_szText_170"), info->exp));
}

void UIMagicCrystalSlot::OnClick() {
    if (onClick && itemInfo)
        onClick(itemInfo);
}

void UIMagicCrystalPack::OnCreate() {
    baseSlot->Object()->SetActive(true);
    if (listSlot.empty())
        listSlot.push_back(baseSlot);
}

void UIMagicCrystalPack::SetData(std::span<const InterMagicCrystal::Info> itemInfos, bool registSlot,
                                 const Callback<const InterMagicCrystal::Info&>& ret) {
    if (listSlot.empty())
        listSlot.push_back(baseSlot);
    // Slots are added when a longer span arrives and kept afterwards; the loop below hides the
    // surplus.
    while (listSlot.size() < itemInfos.size())
        listSlot.push_back(Instantiate(baseSlot, baseSlot->Object()->Parent()));
    for (size_t i = 0; i < listSlot.size(); ++i) {
        const bool shown = i < itemInfos.size();
        listSlot[i]->Object()->SetActive(shown);
        if (shown)
            listSlot[i]->SetData(itemInfos[i], registSlot, ret);
    }
}
