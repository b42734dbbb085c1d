#pragma once

#include "ui/panels/InterBase.h"

class Button;
class Image;
class ItemSlot;
class ParticleSystem;
class Text;

/// Raises one pattern: what it gives now and at the next level, and what that costs. Its arrows step through the
/// seven patterns.
class InterPatternEnchant : public InterBase {
public:
    /// Shows `pattern` in the view `season`.
    void UpdateData(int32_t pattern, int32_t season);
    void OnClickPrev();
    void OnClickNext();
    /// After a level was bought.
    void ReceiveEnchant();

    /// Raises a pattern to a level's id.
    Callback<int32_t, uint32_t> RequestEnchant;

private:
    void OnUpdate() override;
    void Redraw();
    void OnClickEnchant();
    void OnClickEnchantDisable();
    void StopEffect();

    Ref<ParticleSystem> fxEnchant;
    Ref<Image> imgPattern;
    Ref<Text> txtMessage;
    Ref<Text> txtLevel;
    Ref<Text> txtName;
    Ref<Text> txtAbility;
    Ref<Text> txtAbilityNext;
    Ref<Text> txtCurrentStage;
    Ref<Text> txtNextStage;
    Ref<Button> btnPrevPattern;
    Ref<Button> btnNextPattern;
    Ref<ItemSlot> itemPiece;
    Ref<Text> txtCost;
    Ref<Button> btnEnchant;
    Ref<Button> btnEnchantDisable;
    Ref<Text> txtBlock;
    Ref<SceneObject> goInfo;
    Ref<SceneObject> goBlock;
    Ref<SceneObject> goMax;
    int32_t currentPattern = 0;
    uint32_t nextPatternID = 0;
    int32_t selectedSeason = 0;

    REFLECT(InterPatternEnchant, InterBase,
            FIELDS(imgPattern, txtMessage, txtLevel, txtName, txtAbility, txtAbilityNext, txtCurrentStage, txtNextStage,
                   btnPrevPattern, btnNextPattern, itemPiece, txtCost, btnEnchant, btnEnchantDisable, txtBlock, goInfo,
                   goBlock, goMax),
            OPTIONAL_FIELDS(fxEnchant), OPERATIONS(OnClickPrev, OnClickNext, OnClickEnchant, OnClickEnchantDisable));
};
