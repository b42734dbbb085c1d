#pragma once

#include "enhance/crystal/InterMagicCrystal.h"

/// A figure in the crystal window, among the candidates or those registered. A tap hands it to the window.
class UIMagicCrystalSlot : public Component {
public:
    /// `registSlot` is the list of those registered, which shows no marks.
    void SetData(const InterMagicCrystal::Info& info, bool registSlot, Callback<const InterMagicCrystal::Info&> ret);
    void OnClick();

    InterMagicCrystal::Info itemInfo;
    Callback<const InterMagicCrystal::Info&> onClick;

private:
    Ref<Image> imgRank;
    Ref<Image> imgIcon;
    Ref<SceneObject> goEquip;
    Ref<SceneObject> goLock;
    Ref<SceneObject> goRegisted;
    Ref<Text> txtLevel;
    Ref<Text> txtExp;
    std::vector<Ref<Toggle>> tglOption;

    REFLECT(UIMagicCrystalSlot, Component, FIELDS(imgRank, imgIcon, txtLevel, tglOption),
            OPTIONAL_FIELDS(goEquip, goLock, goRegisted, txtExp), OPERATIONS(OnClick));
};

/// A row of up to four candidates, made from its first cell.
class UIMagicCrystalPack : public Component {
public:
    void SetData(std::span<const InterMagicCrystal::Info> itemInfos, bool registSlot,
                 const Callback<const InterMagicCrystal::Info&>& ret);

private:
    void OnCreate() override;

    Ref<UIMagicCrystalSlot> baseSlot;
    std::vector<Ref<UIMagicCrystalSlot>> listSlot;

    REFLECT(UIMagicCrystalPack, Component, FIELDS(baseSlot));
};
