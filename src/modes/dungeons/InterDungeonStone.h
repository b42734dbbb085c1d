/*
 * Declares the window over InterBase that picks a chapter, shows its reward and tickets, and leads
 * on to the zone or a sweep. The chapter and zone chosen are kept here as plain state beside the
 * widget references, and outside code reads them through Chapter() and ZoneID().
 */
#pragma once

#include "ui/panels/InterBase.h"

class Button;
class Image;
class ItemSlot;
class Text;
class UIDungeonSweep;

/// The enchant-stone dungeon's window: its levels, the level chosen, the entry and the sweep.
class InterDungeonStone : public InterBase {
public:
    using InterBase::OnOpen;
    // The using-declaration above keeps the base's other OnOpen overloads callable, which this
    // override would otherwise hide.
    void OnOpen() override;

    void SetChapter(int32_t chapter);
    void SetAutoBtn();
    void SetRewardItemData(int32_t id, int64_t count);
    void EnterZone();
    /// After a sweep: the tickets and the sweep panel afresh.
    void UpdateData();

    void OnClickPrevChapter();
    void OnClickNextChapter();
    void OnClickAuto();
    void OnClickSweep();
    void OnClickEnter();
    void OnClickEquipSkill();

    int32_t Chapter() const { return curChapter; }
    uint32_t ZoneID() const { return zoneID; }

protected:
    void OnCreate() override;

private:
    Ref<Text> textTitle;
    Ref<Text> textDescribe;
    Ref<Text> textChapter;
    Ref<Button> btnPrevChapter;
    Ref<Button> btnNextChapter;
    Ref<ItemSlot> itemReward;
    Ref<SceneObject> trClearReward;
    Ref<Button> btnEnter;
    Ref<Button> btnSweep;
    std::vector<Ref<SceneObject>> objAuto;
    Ref<UIDungeonSweep> uiSweep;
    Ref<Text> textTicket;
    Ref<Image> _Ticket;
    Ref<SceneObject> goStoneMain;

    int32_t enchantDungeonIndex = 0;
    bool maxStage = false;
    // Chapters start at 1 here, while zoneID starts at 0 until a zone is set.
    int32_t curChapter = 1;
    bool prevChapter = false;
    bool nextChapter = false;
    uint32_t zoneID = 0;
    int32_t zoneRewardID = 0;
    int32_t dwCondition = 0;
    bool enterCondition = false;
    bool sweepCondition = false;

    // The lists repeat the member names, so renaming a widget or handler means changing it here
    // too. Plain state such as curChapter and zoneID is left out.
    REFLECT(InterDungeonStone, InterBase,
            FIELDS(textTitle, textDescribe, textChapter, btnPrevChapter, btnNextChapter, itemReward, trClearReward,
                   btnEnter, btnSweep, objAuto, uiSweep, textTicket, _Ticket, goStoneMain),
            OPERATIONS(OnClickPrevChapter, OnClickNextChapter, OnClickAuto, OnClickSweep, OnClickEnter,
                       OnClickEquipSkill, EnterZone));
};
