#pragma once

#include "engine/widgets/controls/ListView.h"
#include "social/chat/InterChatting.h"
#include "ui/panels/InterBase.h"

class PlayerPart;
class Text;
class UIChatBlockItem;

/// The rows of the block list.
class ChatBlockScroller : public Component, public ListSource {
public:
    /// At the present place when `curPosition`, else at `scrollPositionFactor` (0 the top).
    void ReloadData(bool curPosition, float scrollPositionFactor = 0);

    int32_t GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& list, int32_t dataIndex, int32_t cellIndex) override;

    Ref<UIChatBlockItem> baseItemChatBlock;
    Ref<UIRect> baseRect;
    Ref<ListView> scroller;
    Callback<Ref<UIChatBlockItem>> onSelectItem;

private:
    void OnCreate() override;

    float cellSize = 0;

    REFLECT(ChatBlockScroller, Component, FIELDS(baseItemChatBlock, baseRect, scroller));
};

/// A blocked player: a tap unblocks.
class UIChatBlockItem : public ListCell {
public:
    void SetData(const InterChatting::ChatBlockData& entry);
    void SelectPlayer(Ref<PlayerPart> part);
    int32_t PlayerId() const;

    Ref<Text> nickname;
    Callback<Ref<UIChatBlockItem>> onSelectItem;
    Ref<PlayerPart> player;

    REFLECT(UIChatBlockItem, ListCell, FIELDS(nickname, player));
};

/// The players whose chat lines are hidden. A tap on one unblocks it at once.
class InterBlockList : public InterBase {
public:
    void OnOpen() override;
    /// After an unblock.
    void UpdateData();
    void SelectPlayer(Ref<UIChatBlockItem> chatItem);

    Ref<ChatBlockScroller> chatBlockScroller;
    Ref<SceneObject> goEmpty;

private:
    void OnCreate() override;

    REFLECT(InterBlockList, InterBase, FIELDS(chatBlockScroller, goEmpty), OPERATIONS(OnOpen, OnClose));
};
