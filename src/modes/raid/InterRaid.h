#pragma once

#include "ui/panels/InterBase.h"

class Button;
class Text;
class Toggle;
struct _TABLE_ZONE;

/// The raid's lobby: the raid steps that field progress opens, the ticket cost, solo or team, and the registration
/// for a party that the server puts together. It is made when it loads, with the raid steps read from the tables.
class InterRaid : public InterBase, public IOldLoad {
public:
    using InterBase::OnOpen;
    /// Opens on the highest open step; stays closed without one. With `resetTeam` a player in no party chooses solo
    /// or team again.
    void OnOpen(bool resetTeam);
    void OnClose() override;
    /// Tickets, buttons and the party's state, from the client state.
    void UpdateData();
    /// After the return from a raid.
    void AutoMatching();

    void OnClickStartMatch();
    void OnClickStopMatch();
    void OnClickPrev();
    void OnClickNext();
    void OnClickCost0(bool on);
    void OnClickCost1(bool on);
    void OnClickCost2(bool on);
    void OnClickCost(int32_t index);
    void OnClickAuto(bool on);
    void OnClickTeam01();
    void OnClickTeam02();
    /// 1 solo, 2 team; fixed while registered.
    void ChangeTeam(int32_t team);
    void OnClickEquipSkill();
    void OnClickHelp();

    int32_t CurrentStep() const { return currentStep; }
    int32_t SuitableStep() const { return suitableStep; }
    int32_t MatchCost() const { return matchCost; }

protected:
    void OnCreate() override;

private:
    void LoadSteps();
    void UpdateStep();
    void UpdateCost();
    void SendRegistMatch(uint32_t zoneID);
    void SendUnregistMatch(uint32_t zoneID);
    uint32_t SuitableZone() const;

    Ref<Text> txtTicket;
    Ref<Text> txtMemberCount;
    Ref<Text> txtZoneName;
    Ref<Text> txtOpenCondition;
    Ref<Text> txtCost;
    Ref<Toggle> tglAuto;
    Ref<Toggle> tglSolo;
    Ref<Toggle> tglTeam;
    Ref<Button> btnStartMatch;
    Ref<Button> btnStopMatch;
    Ref<Button> btnEquipSkill;
    Ref<Button> btnPrevStep;
    Ref<Button> btnNextStep;
    Ref<SceneObject> goMatchInfo;
    Ref<SceneObject> goStateMatch;
    Ref<SceneObject> goStateDone;
    std::vector<Ref<SceneObject>> goDecoBoss;
    std::vector<Ref<SceneObject>> goIconBoss;
    Ref<SceneObject> baseItem;
    Ref<SceneObject> trScrollview;
    std::vector<Ref<Toggle>> tglCost;

    SharedList<Shared<_TABLE_ZONE>> tblZones;
    std::vector<Ref<SceneObject>> slots;
    int32_t suitableStep = -1;
    int32_t currentStep = 0;
    int32_t matchCost = 1;
    bool sendRegist = false;
    bool sendUnregist = false;

    REFLECT(InterRaid, InterBase,
            FIELDS(txtTicket, txtMemberCount, txtZoneName, txtCost, tglAuto, tglSolo, tglTeam, btnStartMatch,
                   btnStopMatch, btnEquipSkill, btnPrevStep, btnNextStep, goMatchInfo, goStateMatch, goStateDone,
                   baseItem, trScrollview, tglCost),
            OPTIONAL_FIELDS(txtOpenCondition, goDecoBoss, goIconBoss),
            OPERATIONS(OnClickStartMatch, OnClickStopMatch, OnClickPrev, OnClickNext, OnClickCost0, OnClickCost1,
                       OnClickCost2, OnClickCost, OnClickAuto, OnClickTeam01, OnClickTeam02, OnClickEquipSkill,
                       OnClickHelp));
};
