#pragma once

#include "engine/widgets/controls/ListView.h"
#include "social/chat/InterChatting.h"

#include <list>
#include <vector>

class Image;
class PlayerPart;
class Text;
class UIChattingItem;

/// The message list of the chat window: the lines of the current channel in rows as high as their text, the newest
/// at the bottom. Row 0 is a spacer that keeps a short conversation at the bottom of the view. The rows are copies
/// of the lines, without those of blocked senders; each shown line also goes to the hub's mini chat.
class ChattingScroller : public Component, public ListSource {
public:
    /// Only the spacer.
    void InitList();
    /// The rows of a channel, anew; a channel over the cap loses its oldest lines.
    void ResetChatData(std::list<InterChatting::ChatData>& listChat);
    /// One new line. `remove`: the channel is about to drop its oldest line, from `playerId`. While a finger is on the
    /// list, new lines wait for it to lift, so that the line under the finger is the one that a tap picks.
    void AddChatData(const InterChatting::ChatData& chatdata, bool remove, int32_t playerId);
    /// Lines that came while a finger was on the list.
    size_t HeldLines() const { return heldLines.size(); }
    void ResizeScroller();
    void ResetSpacer();
    void ResetSpacerCurPos(float NormalizedScrollPosition);
    void ReloadSize() { ResetSpacer(); }
    /// The titles were switched on or off.
    void ReloadCalled();
    float CalculateCellSize(const InterChatting::ChatData& chatdata) const;

    int32_t GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& list, int32_t dataIndex, int32_t cellIndex) override;

    /// The rows, the spacer first.
    const std::vector<InterChatting::ChatData>& Rows() const { return _data; }
    float TotalCellSize() const { return _totalCellSize; }
    Ref<ListView> Scroller() const { return scroller; }

    Ref<ListCell> spacer;
    Ref<UIChattingItem> baseItemChat;
    Ref<ListView> srScroller;
    Ref<UIRect> rtGuild;
    Ref<UIRect> rtCalled;
    Ref<UIRect> rtRanking;
    /// Off-screen labels of the message's width, one for each line of a channel.
    std::vector<Ref<Text>> tmproTempChat;
    Ref<UIRect> rtTempChatLayoutGroup;
    Callback<Ref<UIChattingItem>> onSelectItem;

private:
    struct HeldLine {
        InterChatting::ChatData line;
        bool remove = false;
        int32_t playerId = 0;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void AddResetChatData(std::list<InterChatting::ChatData>& listChat);
    /// The row's bottom edge to the view's.
    void JumpTo(int32_t dataIndex);
    void RemoveRows();
    float ViewHeight();
    /// The line in the mini chat, if a player said it.
    static void ToChatMini(const InterChatting::ChatData& chatdata);

    Ref<UIRect> rtTempChat;
    float heightGuild = 0;
    float heightCalled = 0;
    float heightRanking = 0;
    Ref<ListView> scroller;
    float _totalCellSize = 0;
    std::vector<InterChatting::ChatData> _data;
    std::vector<HeldLine> heldLines;

    REFLECT(ChattingScroller, Component,
            FIELDS(spacer, baseItemChat, srScroller, rtGuild, rtCalled, rtRanking, tmproTempChat,
                   rtTempChatLayoutGroup));
};

/// A row of the message list: the sender's portrait, guild, name with rank and server, titles, the time and the
/// message in its bubble.
class UIChattingItem : public ListCell {
public:
    void SetData(const InterChatting::ChatData& data);
    void SelectPlayer(Ref<PlayerPart> part);
    int32_t PlayerId() const;
    /// The nickname label's text, with its tags.
    std::string NicknameText() const;

    Ref<Image> profile;
    Ref<Image> flag;
    Ref<Image> emblem;
    Ref<Text> guildname;
    Ref<Text> time;
    Ref<Text> nickname;
    Ref<Text> title;
    Ref<UIRect> rtImageMsgBG;
    Ref<Text> message;
    Ref<SceneObject> goGuild;
    Ref<SceneObject> goCalled;
    Callback<Ref<UIChattingItem>> onSelectItem;
    Ref<PlayerPart> player;

private:
    DateTime _dateTime;

    REFLECT(UIChattingItem, ListCell,
            FIELDS(profile, flag, emblem, guildname, time, nickname, title, rtImageMsgBG, message, goGuild, goCalled,
                   player));
};
