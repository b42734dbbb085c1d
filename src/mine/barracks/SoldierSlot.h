#pragma once

#include "protocol/Forward.h"

#include <cstdint>
#include <vector>

class Image;
class Text;
class Toggle;

/// One soldier, in every list of soldiers: the barracks', the teams', the looting targets'. The team marks always
/// tell the player's own teams. The controls after `imgType` may be missing from a slot's template.
class SoldierSlot : public Component {
public:
    using Listener = Callback<Ref<SoldierSlot>>;

    /// Shows `soldier`, or the empty look when null. `onClickSlot` hears a tap on the slot, `onClickLock` the answer
    /// to a lock asked from it; either may be empty.
    void SetData(const Shared<Zelqor::Struct::_SOLDIER_DATA>& soldier, Listener onClickSlot = {},
                 Listener onClickLock = {});
    /// Draws the kept soldier again.
    void UpdateData();
    void SetSelected(bool selected);
    void OnClickSlot();
    /// Asks the server to lock or unlock the soldier shown.
    void OnClickLock();

    /// The lock toggle's handler.
    void OnToggleLock(bool on);

    /// 0 without a soldier.
    uint32_t SoldierSerial() const;
    const Shared<Zelqor::Struct::_SOLDIER_DATA>& SoldierData() const { return soldierData; }

private:
    void OnLockAnswered(bool succeeded, uint32_t serial, int32_t lock);
    void ShowLock();

    Ref<Image> imgGrade;
    Ref<Image> imgSoldier;
    Ref<Image> imgType;
    Ref<SceneObject> goAttack;
    Ref<SceneObject> goDefence;
    Ref<Toggle> tglLock;
    Ref<SceneObject> goNotExist;
    Ref<Text> txtIntension;
    Ref<SceneObject> goNew;
    Ref<SceneObject> goSelected;
    std::vector<Ref<Toggle>> tglEnchant;
    Ref<Text> txtName;
    Ref<Text> txtGrade;

    Shared<Zelqor::Struct::_SOLDIER_DATA> soldierData;
    Listener onClickSlot;
    Listener onClickLock;
    bool sendRequest = false;

    REFLECT(SoldierSlot, Component, FIELDS(imgGrade, imgSoldier, imgType),
            OPTIONAL_FIELDS(goAttack, goDefence, tglLock, goNotExist, txtIntension, goNew, goSelected, tglEnchant,
                            txtName, txtGrade),
            OPERATIONS(OnClickSlot, OnClickLock, OnToggleLock));
};

/// One list row of four soldiers.
class SoldierSlotBundle : public Component {
public:
    /// The first four of `soldiers` (the slots past them hidden and emptied). The teams are not read: the slots
    /// mark the player's own.
    void SetData(const std::vector<Shared<Zelqor::Struct::_SOLDIER_DATA>>& soldiers, const SharedList<uint32_t>& attack,
                 const SharedList<uint32_t>& defence, SoldierSlot::Listener onClickSlot,
                 SoldierSlot::Listener onClickLock);
    Ref<SoldierSlot> GetFirstSlot() const;
    /// The slot that shows soldier `serial`, or null.
    Ref<SoldierSlot> SelectedSlot(uint32_t serial) const;

private:
    std::vector<Ref<SoldierSlot>> slots;

    REFLECT(SoldierSlotBundle, Component, FIELDS(slots));
};
