#pragma once

#include "protocol/Forward.h"

#include <cstdint>

class Animator;
class Image;
class Slider;

/// A mine on the base's map: its picture, how full its storage is, and the full mark.
class MineSlot : public Component {
public:
    void UpdateData(const Shared<Zelqor::Struct::_MINE_DATA>& data);
    void OnClick();

    Callback<> onClick;

private:
    void OnCreate() override;

    Ref<Image> icon;
    Ref<Slider> slider;
    Ref<SceneObject> goNew;
    Ref<Animator> animator;

    REFLECT(MineSlot, Component, FIELDS(icon, slider, goNew, animator), OPERATIONS(OnClick));
};

/// A workshop on the base's map, with the product it makes and how far the making is.
class FactorySlot : public Component {
public:
    /// A null record leaves the building empty.
    void UpdateData(const Shared<Zelqor::Struct::_WORKSHOP_DATA>& data);
    void OnClick();

    Callback<> onClick;

private:
    void OnUpdate() override;

    Ref<Slider> slider;
    Ref<SceneObject> goItem;
    Ref<Image> iconItem;
    Ref<Animator> animator;
    Ref<SceneObject> fx;
    Shared<Zelqor::Struct::_WORKSHOP_DATA> workShopData;
    float makingTime = 0;

    REFLECT(FactorySlot, Component, FIELDS(slider, goItem, iconItem, animator, fx), OPERATIONS(OnClick));
};
