#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/hints/Tooltip.h"

class Button;
class FadeGroup;
class Image;
class Sprite;
class Text;
class Toggle;
class UIParticles;

/// The controls and the drawing that ItemSlot and ItemSlotThin share. A template may leave out all but `icon`.
class ItemSlotBase : public Component {
public:
    using Row = Shared<_TABLE_ITEM>;
    using Item = Shared<Zelqor::Struct::_ITEM_DATA>;

    /// Makes the slot invisible until Play() reveals it.
    void PlayReady();
    void Play();
    /// Hides the sparks of a reveal.
    void StopParticle();

    Ref<FadeGroup> group;
    /// The grade's frame.
    Ref<Image> rank;
    Ref<Image> icon;
    Ref<Text> textEnchnat;
    Ref<Text> textCount;
    /// The sub-grade.
    Ref<Text> textGrade;
    Ref<Text> textName;
    std::vector<Ref<Image>> stars;
    /// One pip for each option line.
    std::vector<Ref<Toggle>> options;
    /// What a gold card costs to equip.
    Ref<Image> cost;
    /// A pet's role.
    Ref<Image> type;
    /// A trophy's sub-grade. Its parent shows with it.
    Ref<Text> textType;
    Ref<UIParticles> particle;
    /// The red dot.
    Ref<SceneObject> goNew;
    /// A control within the slot, such as the lock.
    Ref<Button> button;
    /// The cover of what the player lacks.
    Ref<Image> notExist;
    // A guardian card's grade, tier and frame.
    Ref<Image> rank2;
    Ref<Text> textGrade2;
    Ref<Image> frame;

    /// Free for the owner's use.
    int32_t filter = 0;

protected:
    static constexpr std::string_view kAtlas = "UIAtlas";
    static constexpr std::string_view kStar = "ui_skill_01";
    static constexpr std::string_view kEnchantedStar = "ui_skill_03";

    /// "1.5K", but two currencies in full; empty for kinds that come one at a time.
    static std::string CountText(const _TABLE_ITEM& row, int64_t count);
    static std::string SubGradeText(int32_t gradeSub);
    /// The kinds whose level shows as "+12".
    static bool ShowsEnchantLevel(int32_t equipSlot);
    /// Accessories, and the pets' three roles.
    static bool IsStarredAccessory(int32_t equipSlot);
    static bool IsStarredPet(int32_t equipSlot);

    /// Empties and hides every control here, gives the pet badge and the cover back the template's look, and makes
    /// `clicked` the only listener of `button`.
    void ClearControls(const Callback<>& clicked);
    /// The frame, the picture, the name, and the sub-grade of equipment, packs and trophies.
    void DrawRow(const _TABLE_ITEM& row);
    void DrawGradeFrame(int32_t grade);
    /// For the kinds of ShowsEnchantLevel(): the level, and what else the record of a card changes.
    void DrawEnchanted(int32_t equipSlot, int32_t grade, const Zelqor::Struct::_ITEM_DATA& item);
    void DrawStars(int32_t count, int32_t enchanted);
    void DrawOptions(int32_t count, int32_t open);
    void DrawCost(int32_t nCost);
    void DrawGuardianCard(int32_t nItemID, int32_t itemGrade, int32_t starGradeLevel, int32_t frameType);
    void SetAlpha(float alpha);

private:
    /// What the template gave the controls that drawing recolours or repaints, as found at the first clearing.
    struct TemplateLook {
        Shared<Sprite> badge;
        Color cover;
    };
    std::optional<TemplateLook> templateLook;

    REFLECT(ItemSlotBase, Component, FIELDS(icon),
            OPTIONAL_FIELDS(group, rank, textEnchnat, textCount, textGrade, textName, stars, options, cost, type,
                            textType, particle, goNew, button, notExist, rank2, textGrade2, frame));
};
