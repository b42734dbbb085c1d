#pragma once

#include "engine/Prelude.h"

#include <cstdint>
#include <vector>

class Button;
class Image;
class ItemSlot;
class Text;

/// The upgrade tab: browses the barracks' levels, what each gives and costs, and raises the barracks by one level.
class UIBarracksUpgrade : public Component {
public:
    void OnPrev();
    void OnNext();
    /// Asks for the next level; the caller has checked the cost.
    void OnClickUpgrade();
    /// The upgrade button: the request when the cost is covered, else the message why not.
    void OnUpgrade();
    /// Draws the level shown.
    void UpdateData();
    /// After a base load: if it changed the level of the barracks, or the one that the view starts from (the next that
    /// the player can pay for) while the player has not browsed away from it, the view starts again.
    void OnBaseLoaded();

    uint32_t BarrackLevel() const { return barrackLevel; }
    uint32_t ShowLevel() const { return showLevel; }
    uint32_t MaxLevel() const { return maxLevel; }
    bool Enable() const { return enable; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLevelUp(bool succeeded);

    Ref<Text> textName;
    Ref<Image> imgBarrack;
    std::vector<Ref<Text>> textAbility;
    Ref<Button> btnPrev;
    Ref<Button> btnNext;
    Ref<Button> btnUpgrade;
    Ref<Text> textMessage;
    Ref<SceneObject> goMaterial;
    std::vector<Ref<Text>> textCost;
    std::vector<Ref<ItemSlot>> itemCost;
    std::vector<Ref<SceneObject>> goMarkNew;

    uint32_t barrackLevel = 0;
    uint32_t showLevel = 0;
    /// The level that the view started from.
    uint32_t startLevel = 0;
    uint32_t minLevel = 0;
    uint32_t maxLevel = 0;
    bool enable = false;

    REFLECT(UIBarracksUpgrade, Component,
            FIELDS(textName, imgBarrack, textAbility, btnPrev, btnNext, btnUpgrade, textMessage, goMaterial, textCost,
                   itemCost, goMarkNew),
            OPERATIONS(OnPrev, OnNext, OnUpgrade));
};
