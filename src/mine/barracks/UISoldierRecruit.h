#pragma once

#include "engine/Prelude.h"

#include <cstdint>
#include <vector>

class Button;
class ItemSlot;
class Text;
class UISoldierRecruitSlot;

/// The recruiting tab: one view per recruit slot of the barracks, in slot order.
class UISoldierRecruit : public Component {
public:
    /// Redraws every slot.
    void UpdateData();
    void SendRecruit(int32_t index, uint32_t key);
    void SendRecruitImmediate(int32_t index, Ref<UISoldierRecruitSlot> slot);
    void SendRecruitReward(int32_t index, Ref<UISoldierRecruitSlot> slot);

    const std::vector<Ref<UISoldierRecruitSlot>>& Slots() const { return recruitSlot; }

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Ref<UISoldierRecruitSlot>> recruitSlot;

    REFLECT(UISoldierRecruit, Component, FIELDS(recruitSlot));
};

/// One recruit slot: a free slot offers a normal and a rare recruitment, a busy one its time left and the immediate
/// finish, a finished one the collection; a slot that the barracks' level does not open yet lies under its lock.
class UISoldierRecruitSlot : public Component {
public:
    void Init(int32_t slotIndex, Callback<int32_t, uint32_t> recruit,
              Callback<int32_t, Ref<UISoldierRecruitSlot>> immediate,
              Callback<int32_t, Ref<UISoldierRecruitSlot>> reward);
    void UpdateData();
    /// A recruitment chosen: asked for when `affordable`, else the player hears why not.
    void OnClickRecruit(uint32_t key, bool affordable);

    int32_t Index() const { return index; }

private:
    /// The immediate finish, for its price.
    void AskImmediate();
    /// Draws the price of one material; gives whether the player owns enough.
    static bool DrawCost(const Ref<ItemSlot>& slot, const Ref<Text>& label, int32_t itemID, int64_t amount);

    Ref<SceneObject> goRecruit;
    Ref<ItemSlot> itemSlot;
    Ref<Text> textCost;
    Ref<Button> btnRecruit;
    Ref<SceneObject> goRecruitRare;
    std::vector<Ref<ItemSlot>> itemSlotRare;
    std::vector<Ref<Text>> textCostRare;
    Ref<Button> btnRecruitRare;
    Ref<SceneObject> goTraining;
    Ref<Text> textInfo;
    Ref<Text> textRemainTime;
    Ref<Button> btnImmediate;
    Ref<Button> btnReward;
    Ref<SceneObject> goLock;
    Ref<Text> textLock;
    Ref<SceneObject> goDeco;

    int32_t index = 0;
    Callback<int32_t, uint32_t> OnRecruit;
    Callback<int32_t, Ref<UISoldierRecruitSlot>> OnRecruitImmediate;
    Callback<int32_t, Ref<UISoldierRecruitSlot>> OnRecruitReward;

    REFLECT(UISoldierRecruitSlot, Component,
            FIELDS(goRecruit, itemSlot, textCost, btnRecruit, goRecruitRare, itemSlotRare, textCostRare, btnRecruitRare,
                   goTraining, textInfo, textRemainTime, btnImmediate, btnReward, goLock, textLock),
            OPTIONAL_FIELDS(goDeco));
};
