/*
 * Holds the drawing steps that an item slot is put together from: ClearControls() brings the
 * controls to a blank state, DrawRow() draws the table row, and the other Draw methods add what a
 * record changes. The steps only turn on or repaint what they need and rely on the clearing for
 * the rest. PlayReady() and Play() hide and reveal the finished slot through the alpha of `group`.
 */
#include "inventory/slots/ItemSlotBase.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/world/particles/ParticleSystem.h"
#include "engine/world/particles/UIParticles.h"
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UICommon.h"
#include "ui/layout/RepositionChild.h"

DEFINE_TYPE(ItemSlotBase);

using namespace Controls;
using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;

namespace {

/// Their counts are written out in full.
constexpr uint32_t kExactCountItems[] = {1, 100};

} // namespace

std::string ItemSlotBase::CountText(const _TABLE_ITEM& row, int64_t count) {
    if (Zelqor::Extensions_Struct::IsHideCount(row.dwEquipItemType, row.dwItemType))
        return {};
    // These two ids are spelled out digit by digit, while other items get the short form with a
    // unit.
    const bool exact = std::ranges::count(kExactCountItems, row.dwID) > 0;
    return exact ? GameUtils::GetDigitNumber(count) : GameUtils::GetUnitNumber(count);
}

std::string ItemSlotBase::SubGradeText(int32_t gradeSub) {
    return Localize("IG_string_szText_9", gradeSub);
}

bool ItemSlotBase::ShowsEnchantLevel(int32_t equipSlot) {
    return IsEquipment(equipSlot) || IsFigure(equipSlot) || IsTrophy(equipSlot) || IsGoldCard(equipSlot) ||
           IsGuardianCard(equipSlot);
}

bool ItemSlotBase::IsStarredAccessory(int32_t equipSlot) {
    // Every equip slot numbered from the first to the last of these counts, both included, so a
    // value added between them in the enum would get stars as well.
    return equipSlot >= EQUIPSLOT_COMB1 && equipSlot <= EQUIPSLOT_NEKLACE1;
}

bool ItemSlotBase::IsStarredPet(int32_t equipSlot) {
    return equipSlot >= EQUIPSLOT_PET1_1 && equipSlot <= EQUIPSLOT_PET1_3;
}

void ItemSlotBase::ClearControls(const Callback<>& clicked) {
    // Every drawing starts here, so the first one finds the template's look.
    if (!templateLook)
        templateLook = {type ? type->GetSprite() : nullptr, notExist ? notExist->GetColor() : Color()};
    // Drawing may have put a pet's role on the badge or recoloured the cover. Going back to the
    // stored look keeps that from showing on the next item.
    if (type)
        type->SetSprite(templateLook->badge);
    if (notExist)
        notExist->SetColor(templateLook->cover);
    icon->SetSprite(nullptr);
    icon->SetColor(UICommon::colorEmpty);
    // This also undoes PlayReady(), so a slot that is to be revealed must be drawn first and made
    // invisible afterwards.
    SetAlpha(1);
    DrawGradeFrame(ITEMGRADE_WHITE);
    for (const Ref<Text>& label : {textGrade2, textEnchnat, textCount, textGrade, textName})
        SetText(label, "");
    SetPlateText(textType, "");
    for (const Ref<Image>& image : {rank2, cost, type, frame, notExist})
        SetActive(image, false);
    SetActive(textGrade2, false);
    for (const Ref<Image>& star : stars)
        SetActive(star, false);
    for (const Ref<Toggle>& pip : options) {
        SetActive(pip, false);
        // The silent form keeps listeners of the pip from taking a redraw for a change by the
        // player.
        pip->SetIsOnSilently(false);
    }
    SetActive(particle, false);
    SetActive(goNew, false);
    if (button) {
        // Slots are drawn again and again. Without the removal, each drawing would add one more
        // listener, and a single press would be reported several times. It also drops listeners
        // that others have added.
        button->click.RemoveAllListeners();
        button->click.AddListener(clicked);
    }
}

void ItemSlotBase::DrawRow(const _TABLE_ITEM& row) {
    DrawGradeFrame(row.dwGradeMain);
    // ClearControls() left the picture in the empty colour, so it has to be made white to be seen.
    icon->SetColor(Color::White());
    GameData::SetIcon(icon, row.dwIconIndex);
    SetText(textName, row.ItemName());
    // A sub-grade of 0 means none, and the labels stay empty.
    if (row.dwGradeSub != 0) {
        if (IsTrophy(row.dwEquipItemType))
            SetPlateText(textType, FormatValue(row.dwGradeSub));
        else if (IsEquipment(row.dwEquipItemType) || row.dwItemType == ITEMTYPE_PACK_NORM_ITEM)
            SetText(textGrade, SubGradeText(row.dwGradeSub));
    }
    // Without a record, the card is drawn at star grade 0 and with the second frame.
    // DrawEnchanted() draws these parts again from the record.
    if (IsGuardianCard(row.dwEquipItemType))
        DrawGuardianCard(static_cast<int32_t>(row.dwID), row.dwGradeMain, 0, 0);
}

void ItemSlotBase::DrawGradeFrame(int32_t grade) {
    if (rank)
        GameData::SetIcon(rank, GameData::GetGradeFrameIcon(grade));
}

void ItemSlotBase::DrawEnchanted(int32_t equipSlot, int32_t grade, const Zelqor::Struct::_ITEM_DATA& item) {
    SetText(textEnchnat, item.nEnchant != 0 ? Localize("IG_string_szText_17", item.nEnchant) : "");
    if (IsGoldCard(equipSlot))
        DrawCost(item.nCost);
    else if (IsGuardianCard(equipSlot))
        DrawGuardianCard(item.nItemID, grade, item.nStarGradeLevel, item.nCost);
}

// With 5 stars in the template, a `count` of 3 and an `enchanted` of 2 show two enchanted stars
// and a plain one, and hide the last two.
void ItemSlotBase::DrawStars(int32_t count, int32_t enchanted) {
    for (int32_t i = 0; i < std::ssize(stars); ++i) {
        SetActive(stars[i], i < count);
        if (i < count)
            GameData::SetAtlasImage(stars[i], kAtlas, i < enchanted ? kEnchantedStar : kStar);
    }
}

void ItemSlotBase::DrawOptions(int32_t count, int32_t open) {
    // A template may have no pips, and front() below must not be called on an empty list.
    if (options.empty())
        return;
    for (int32_t i = 0; i < std::ssize(options); ++i) {
        SetActive(options[i], i < count);
        options[i]->SetIsOnSilently(i < open);
    }
    // The row is laid out again only after the pips have been switched, since their number changes
    // its width.
    if (const auto row = options.front()->Object()->Parent()->GetComponent<RepositionChild>())
        row->RepositionWidth();
}

void ItemSlotBase::DrawCost(int32_t nCost) {
    // A cost of 3 shows the sprite "Icon_Cost3". Zero or less hides the picture, and no sprite is
    // looked up.
    SetActive(cost, nCost > 0);
    if (cost && nCost > 0)
        GameData::SetAtlasImage(cost, "GoldCard", Format("Icon_Cost{0}", nCost));
}

void ItemSlotBase::DrawGuardianCard(int32_t nItemID, int32_t itemGrade, int32_t starGradeLevel, int32_t frameType) {
    SetActive(frame, true);
    SetActive(rank2, true);
    if (frame)
        GameData::SetAtlasImage(frame, kAtlas, frameType == 1 ? "Guardian_Frame01" : "Guardian_Frame02");
    if (rank2)
        GameData::SetAtlasImage(rank2, kAtlas, GameData::GetGradeIcon(itemGrade));
    SetActive(textGrade2, true);
    // Whether the template's label wraps decides which of the two tier texts it gets.
    if (textGrade2)
        textGrade2->SetText((textGrade2->Wrap() ? GameData::Tier2 : GameData::Tier1)(nItemID, starGradeLevel));
}

void ItemSlotBase::SetAlpha(float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

// Only the alpha goes to 0, so the object stays active. A template without `group` stays visible.
void ItemSlotBase::PlayReady() {
    SetAlpha(0);
    StopParticle();
}

void ItemSlotBase::Play() {
    SetAlpha(1);
    // The object is switched on before its effect is played, as StopParticle() and ClearControls()
    // leave it off.
    SetActive(particle, true);
    if (particle && particle->Effect())
        particle->Effect()->Play();
}

void ItemSlotBase::StopParticle() {
    if (particle && particle->Effect())
        particle->Effect()->StopAndClear();
    SetActive(particle, false);
}
