#pragma once

#include "protocol/Forward.h"
#include "protocol/enums/QuestEnums.h"
#include "ui/panels/IClose.h"

#include <array>
#include <span>

class Button;
class Text;
class Toggle;
class UIReuseScrollContainer;

/// Chooses the two titles that the hero shows, and saves them one slot at a time.
class UITitleEquip : public Component, public IClose {
public:
    struct TitleData {
        uint32_t id = 0;
        Zelqor::Enum::eTITLESTATE state{};
    };

    /// Shows the player's slots; `callback` runs once the choice is saved.
    void Open(Callback<> callback);
    void Equip(uint32_t titleID, int32_t slot);
    void SetList(int32_t tab);
    void OnResetData(int32_t index, const Ref<SceneObject>& item);
    bool OnClickTitleNode(uint32_t titleID);

    void OnClickTab0(bool isOn);
    void OnClickTab1(bool isOn);
    void OnClickTab2(bool isOn);
    void OnClickTab(int32_t tab);
    void OnClickSelectedTitle(int32_t slot);
    void OnClickConfirm();
    void OnClose() override;

    /// Sends one equip request for each slot that changed, each after the reply to the one before, then runs
    /// `onEquipTitle`. Takes the slots to save as they were when confirmed; ends with the connection.
    static Task SaveTitle(std::array<uint32_t, 2> wanted, Callback<> onEquipTitle);
    /// A save has not ended yet.
    static bool IsSaving();

    std::vector<Ref<Text>> txtTitle;
    std::vector<Ref<Button>> btnRemove;
    std::vector<Ref<Toggle>> tglTab;
    Ref<UIReuseScrollContainer> scrollContainer;
    Ref<SceneObject> baseEquipNode;

    std::array<uint32_t, 2> equipedTitle{};
    Callback<> OnEquipTitle;
    std::vector<TitleData> listTitleData;
    bool setData = false;

private:
    void OnCreate() override;

    /// The saves that have not ended.
    static inline int32_t saves = 0;

    REFLECT(UITitleEquip, Component, FIELDS(txtTitle, btnRemove, tglTab, scrollContainer, baseEquipNode),
            OPERATIONS(OnClickTab0, OnClickTab1, OnClickTab2, OnClickSelectedTitle, OnClickConfirm, OnClose));
};

/// A row of four titles in the equip dialog.
class UITitleEquipNode : public Component {
public:
    struct Node {
        uint32_t titleID = 0;
        Ref<Text> txtTitle;
        Ref<SceneObject> goEquip;
        Ref<SceneObject> goLock;
        Ref<Button> btnEquip;
        Delegate<bool(uint32_t)> retClick;

        /// Without a title the cell is hidden.
        void SetData(const UITitleEquip::TitleData* title, const std::array<uint32_t, 2>& equiped,
                     const Delegate<bool(uint32_t)>& function);
        void OnClick();

        RECORD(Node, FIELDS(txtTitle, goEquip, goLock, btnEquip));
    };

    /// Up to four titles; the cells past them are hidden.
    void SetData(std::span<const UITitleEquip::TitleData> titles, const std::array<uint32_t, 2>& equiped,
                 const Delegate<bool(uint32_t)>& function);
    void OnClickCell(int32_t cell);

    /// Four cells.
    std::vector<Node> node;

private:
    REFLECT(UITitleEquipNode, Component, FIELDS(node), OPERATIONS(OnClickCell));
};
