#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"
#include "tables/rows/RowsFwd.h"

class Button;
class Camera;
class Image;
class RawImage;
class RenderTexture;
class Text;

/// One trial of advancement: the rank that it wins with its look and abilities, the penetration and hit that it
/// calls for, and its challenge.
class UIAdvanceInfo : public Component {
public:
    static constexpr int32_t kAbilityLines = 4;

    /// Draws the trial. `type` is unused.
    void SetData(const Shared<_TABLE_ZONE>& zone, int32_t type);
    /// Draws what the player stands against the trial: the colours of the requirements and the challenge.
    void UpdateData();
    void OnClickButton();
    /// Enters the trial, once the deck of its skills has been saved.
    void EnterZone();
    /// Says what opens the challenge.
    void OnClickMsg();

    // A preview of the character wearing the rank, drawn by a camera of the card's own far above the battle. The model
    // and the camera stand in the world, outside the card's layout, and go with the card. No layout calls it yet.

    /// Points the card's camera, made on the first call, at the place of the card's model.
    void ModelRender();
    /// Replaces the card's model with one wearing the item.
    void CreateModel(uint32_t itemid);
    void EquipItem(uint32_t itemID);
    /// Turns the outline light off on every mesh of the model.
    void RimLightOff();

    uint32_t ZoneID() const { return zoneID; }

    /// Moves the battle to a trial.
    Callback<uint32_t> OnClickStageChange;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowStyle(int32_t style, const std::string& name);
    void AddAbility(int32_t ability, double value);
    /// Where the card's model stands.
    Vec3 PreviewPlace() const;

    Ref<Text> textName01;
    Ref<Text> textName02;
    Ref<Text> textName03;
    std::vector<Ref<Text>> _textAbilityName;
    std::vector<Ref<Text>> _textAbilityValue;
    Ref<Image> _item;
    Ref<Image> _Skin;
    Ref<SceneObject> goFrame02;
    Ref<SceneObject> goFrame03;
    Ref<Button> btnChallenge;
    Ref<Button> btnMessage;
    Ref<Text> textBtn;
    Ref<RawImage> _model;
    Ref<Text> textHit1;
    Ref<Text> textHit2;
    /// Where the look stands and how large it is, by card style.
    std::vector<float> skinX;
    std::vector<float> skinSizes;
    /// Over the explanation while it answers a tap.
    Ref<SceneObject> goLock;

    int32_t _count = 0;
    uint32_t zoneID = 0;
    int32_t dwCondition = 0;
    int32_t nStage = 0;
    /// Penetration and hit.
    std::vector<int64_t> recommendation;
    Shared<RenderTexture> _rendertexture;
    Ref<Camera> _camera;
    Ref<SceneObject> _uimodel;
    // Kept for the card's layouts; nothing here reads them.
    bool bCondition = false;
    Color orgColor;
    Color disabledColor;

    REFLECT(UIAdvanceInfo, Component,
            FIELDS(textName01, textName02, textName03, _textAbilityName, _textAbilityValue, _item, _Skin, goFrame02,
                   goFrame03, btnChallenge, btnMessage, textBtn, textHit1, textHit2, skinX, skinSizes, bCondition,
                   orgColor, disabledColor),
            OPTIONAL_FIELDS(_model, goLock),
            OPERATIONS(OnClickButton, OnClickMsg, ModelRender, CreateModel, EquipItem, RimLightOff));
};
