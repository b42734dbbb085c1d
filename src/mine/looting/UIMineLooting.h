#pragma once

#include "protocol/state/arcana/ArcanaData.h"

#include <cstdint>

class Button;
class Text;
class UILootingInfoNode;
class UIReuseScrollContainer;

/// The looting window's search: the mines on offer, the plunder tickets, and the stealth and the normal raid on the
/// one chosen. The choice is kept by player id, so that scrolling never changes whom a raid hits.
class UIMineLooting : public Component {
public:
    static constexpr float kSearchPause = 60;
    static constexpr int32_t kLowGage = 30;
    static constexpr int32_t kTicketsADay = 3;

    void UpdateTicket();
    /// Marks `row`'s player as chosen, or none.
    void SelectNode(const Ref<UILootingInfoNode>& row);
    void RequestMineList();
    void SetSearchEnable(bool enable);
    void CheckSearchEnable();
    /// The row that shows `playerid` is greyed out, and nothing stays chosen.
    void SetNodeDisable(uint32_t playerid);
    static bool CheckEnableTicket();
    static bool CheckEquipAttack();
    /// Asks first when the soldiers are tired; the raid starts at once or after a no.
    static void CheckSoldierGage(Callback<> startLooting);
    void StartLooting(uint32_t playerid, bool stealth);
    /// The battle's end, to be told to the server.
    void LootPvpDone(int32_t result, uint32_t playerid);

    void OnClickSearch();
    void OnClickStealthLooting();
    void OnClickLooting();
    void OnClickHelp();
    void OnClickHelp2();
    void OnClickBarrack();

    const SharedList<Shared<Zelqor::Struct::_MINE_LOOTING_DATA>>& List() const { return list; }
    /// 0 while none is chosen.
    uint32_t SelectedID() const { return selectedId; }
    bool IsSending() const { return sendRequest; }
    /// The attack log, which a raid's end makes stale.
    Callback<> onRaidEnded;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateRow(int32_t index, const Ref<SceneObject>& row);
    void UpdateAttackButtons();
    float RemainTime() const;

    Ref<UIReuseScrollContainer> uiReuseScrollContainer;
    Ref<Button> btnSearch;
    Ref<Text> txtRemainTime;
    Ref<Button> btnStealthLooting;
    Ref<Button> btnLooting;
    Ref<Text> txtTicket;

    /// The row that shows the chosen player, while one does.
    Ref<UILootingInfoNode> selected;
    uint32_t selectedId = 0;
    bool hasSelection = false;
    SharedList<Shared<Zelqor::Struct::_MINE_LOOTING_DATA>> list;
    float enableTime = 0;
    bool sendRequest = false;

    REFLECT(UIMineLooting, Component,
            FIELDS(uiReuseScrollContainer, btnSearch, txtRemainTime, btnStealthLooting, btnLooting, txtTicket),
            OPERATIONS(CheckSearchEnable, OnClickSearch, OnClickStealthLooting, OnClickLooting, OnClickHelp,
                       OnClickHelp2, OnClickBarrack));
};
