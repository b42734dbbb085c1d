/*
 * Turns chat lines into rows of a recycling list, with heights worked out before the rows are
 * drawn. A line's text goes into a measuring label, the layout runs, and the height is stored in a
 * copy of the line in _data, from which the list asks its sizes and cells. Row 0 of _data is the
 * spacer, so messages start at index 1 and InitList must have run before other methods touch the
 * rows. After rows change, ResizeScroller computes the total height first, and ResetSpacerCurPos
 * then derives the spacer from it. UIChattingItem fills a reused cell from one stored line.
 */
#include "social/chat/ChattingScroller.h"

#include "core/GameUtils.h"
#include "core/StringMng.h"
#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "social/chat/PlayerPart.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UICommon.h"

DEFINE_TYPE(ChattingScroller);
DEFINE_TYPE(UIChattingItem);

using ChatData = InterChatting::ChatData;

namespace {

/// The bubble of a line that the client made is this much higher than a player's.
constexpr float kSystemBubbleExtra = 10;
constexpr Color kSystemText = Color::FromBytes(255, 235, 4);

/// The measuring labels lie in a hidden group, so they are asked for their height at their width.
float MeasuredHeight(Text& label) {
    return label.HeightAt(label.Box().Width());
}

void SetProfileSprite(const Ref<Image>& image, int32_t id) {
    if (!image)
        return;
    // A negative id means no picture. It is caught before the cast, which would turn -1 into
    // 4294967295.
    const Shared<_TABLE_PROFILE> row =
        id >= 0 ? TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(id)) : Shared<_TABLE_PROFILE>();
    if (row)
        GameData::SetAtlasImage(image, "Profile", row->szImage);
    else
        // A reused row would otherwise show the previous sender's picture.
        image->SetSpriteName("");
}

} // namespace

// The list.

void ChattingScroller::OnCreate() {
    scroller = srScroller;
    scroller->SetSource(this);
    baseItemChat->Object()->SetActive(false);
    // The heights of the fixed parts are read once here and go into every later row size.
    heightGuild = rtGuild->Height();
    heightCalled = rtCalled->Height();
    heightRanking = rtRanking->Height();
    InitList();
}

void ChattingScroller::InitList() {
    // A rebuild takes the lines from the channel, held ones included.
    heldLines.clear();
    _data.clear();
    // The empty entry is the spacer; the sizing methods write to _data[0] without checking that it
    // exists.
    _data.emplace_back();
    if (scroller)
        scroller->ReloadData(0);
}

void ChattingScroller::RemoveRows() {
    // No row is erased here: this only moves the view to the start, which is why AddChatData saves
    // its scroll factor beforehand.
    scroller->SetScrollPosition(0);
}

float ChattingScroller::ViewHeight() {
    return scroller ? scroller->VisibleLength() : 0;
}

float ChattingScroller::CalculateCellSize(const ChatData& chatdata) const {
    // Only the titles' part is optional. With a guild part of 30, a gap of 20, a ranking part of
    // 24 and a text of 40 a row is 114 high; titles of 26 make it 140.
    float size = heightGuild + static_cast<float>(InterChatting::chatTextHeightGap);
    if (InterChatting::IsDisplayCalled(chatdata))
        size += heightCalled;
    return size + heightRanking + chatdata.textheight;
}

void ChattingScroller::ResetChatData(std::list<ChatData>& listChat) {
    InitList();
    // The caller's own list is shortened, from the oldest end.
    while (listChat.size() > InterChatting::MaxChatCount)
        listChat.pop_front();
    if (listChat.empty()) {
        scroller->ReloadData(1);
        return;
    }
    AddResetChatData(listChat);
}

void ChattingScroller::AddResetChatData(std::list<ChatData>& listChat) {
    // Line n is measured in label n, so a list longer than the labels is not shown at all.
    if (tmproTempChat.size() < listChat.size() || listChat.empty())
        return;
    std::vector<const ChatData*> shown(listChat.size(), nullptr);
    size_t index = 0;
    std::optional<size_t> last;
    for (const ChatData& line : listChat) {
        // A negative result means that the sender is not blocked. A blocked line leaves its slot
        // null, which keeps lines and labels at the same index: for A, blocked, C the last index
        // is 2, and the rows become spacer, A, C.
        if (InterChatting::GetBlockPlayer(line.playerId) < 0) {
            shown[index] = &line;
            tmproTempChat[index]->SetText(RichText::Literal(line.message));
            last = index;
        }
        ++index;
    }
    if (!last)
        return;
    // All texts are set before this one layout pass, and the heights are read after it.
    rtTempChatLayoutGroup->LayOutNow();
    for (index = 0; index <= *last; ++index) {
        if (!shown[index])
            continue;
        if (index == *last)
            RemoveRows();
        ChatData copy = ChatData::CopyOf(*shown[index]);
        copy.textheight = MeasuredHeight(*tmproTempChat[index]);
        copy.cellSize = CalculateCellSize(copy);
        _data.push_back(copy);
        // Resizing and jumping wait for the last shown line, so the list is not reloaded for each
        // row.
        if (index == *last) {
            ResizeScroller();
            JumpTo(static_cast<int32_t>(_data.size()) - 1);
        }
        ToChatMini(_data.back());
    }
}

void ChattingScroller::OnLateUpdate() {
    if (heldLines.empty() || (scroller && scroller->IsHeld()))
        return;
    // The exchange empties the member before the loop, so AddChatData can hold a line again
    // without changing the vector being walked.
    for (HeldLine& held : std::exchange(heldLines, {}))
        AddChatData(held.line, held.remove, held.playerId);
}

void ChattingScroller::AddChatData(const ChatData& chatdata, bool remove, int32_t playerId) {
    if (scroller && scroller->IsHeld()) {
        heldLines.push_back({ChatData::CopyOf(chatdata), remove, playerId});
        return;
    }
    // The factor must be read before RemoveRows sends the view to the start.
    const float position = scroller->ScrollFactor();
    // Index 1 is the oldest shown row. The sender is compared because the line that the channel
    // drops may have been blocked and so never had a row; then row 1 normally belongs to someone
    // else and stays.
    const bool removed = remove && _data.size() > 1 && _data[1].playerId == playerId;
    if (removed)
        _data.erase(_data.begin() + 1);
    if (InterChatting::GetBlockPlayer(chatdata.playerId) >= 0) {
        // The view must not keep the row that just left.
        if (removed) {
            ResizeScroller();
            ResetSpacerCurPos(position);
        }
        return;
    }
    RemoveRows();
    if (tmproTempChat.empty())
        return;
    tmproTempChat[0]->SetText(RichText::Literal(chatdata.message));
    rtTempChatLayoutGroup->LayOutNow();
    ChatData copy = ChatData::CopyOf(chatdata);
    rtTempChat = Ref<UIRect>(&tmproTempChat[0]->Box());
    copy.textheight = MeasuredHeight(*tmproTempChat[0]);
    copy.cellSize = CalculateCellSize(copy);
    _data.push_back(copy);
    ResizeScroller();
    const int32_t ownId = GameData::Inst()->playerID;
    // Size 2 means the spacer and a first message. That message and the player's own lines go to
    // the bottom; for others' lines the former scroll factor is restored.
    if (_data.size() == 2)
        JumpTo(1);
    else if (copy.playerId == ownId)
        JumpTo(static_cast<int32_t>(_data.size()) - 1);
    else
        ResetSpacerCurPos(position);
    ToChatMini(_data.back());
}

void ChattingScroller::ToChatMini(const ChatData& chatdata) {
    if (chatdata.playerId > 0)
        InterChatting::ShowInChatMini(chatdata);
}

void ChattingScroller::JumpTo(int32_t dataIndex) {
    // The calls in this class pass the last row, which agrees with ResetSpacer reloading at factor
    // 1 straight afterwards.
    scroller->JumpToRow(dataIndex, {.viewOffset = 1, .cellOffset = 1, .withGaps = true, .seconds = 0});
    ResetSpacer();
}

void ChattingScroller::ResizeScroller() {
    const float viewHeight = ViewHeight();
    const Insets padding = scroller->Viewport()->Padding();
    float total = padding.top + padding.bottom;
    // The spacer is left out, and gaps count only between messages. Rows of 100 and 60 with a gap
    // of 10 and paddings of 5 and 5 give 180.
    for (size_t row = 1; row < _data.size(); ++row) {
        total += _data[row].cellSize;
        if (row + 1 < _data.size())
            total += scroller->Gap();
    }
    _totalCellSize = total;
    // For now the spacer fills a whole view; ResetSpacerCurPos shrinks it to its final height.
    _data[0].cellSize = viewHeight;
    scroller->ReloadData(0);
}

void ChattingScroller::ResetSpacer() {
    ResetSpacerCurPos(1);
}

void ChattingScroller::ResetSpacerCurPos(float NormalizedScrollPosition) {
    const float viewHeight = ViewHeight();
    // The spacer takes what the messages leave free: in a view of 500, a total of 180 gives 320,
    // and a total of 620 gives 0. Scrolling is allowed only in the second case.
    _data[0].cellSize = std::max(viewHeight - _totalCellSize, 0.0f);
    scroller->ReloadData(NormalizedScrollPosition);
    scroller->SetVertical(_totalCellSize > viewHeight);
}

void ChattingScroller::ReloadCalled() {
    float sum = 0;
    for (size_t row = 1; row < _data.size(); ++row) {
        // The measured text height is kept in the row, so switching the titles needs no new
        // measuring.
        _data[row].cellSize = CalculateCellSize(_data[row]);
        sum += _data[row].cellSize;
    }
    if (sum > ViewHeight())
        ResetSpacerCurPos(scroller->ScrollFactor());
    else
        InterChatting::ResetChatData();
}

int32_t ChattingScroller::GetNumberOfCells(ListView& /*list*/) {
    return static_cast<int32_t>(_data.size());
}

float ChattingScroller::GetCellViewSize(ListView& /*list*/, int32_t dataIndex) {
    return dataIndex >= 0 && dataIndex < static_cast<int32_t>(_data.size()) ? _data[dataIndex].cellSize : 0;
}

Ref<ListCell> ChattingScroller::GetCellView(ListView& list, int32_t dataIndex, int32_t /*cellIndex*/) {
    // The spacer's cell also answers an index outside the rows, so _data is never read out of
    // range.
    if (dataIndex <= 0 || dataIndex >= static_cast<int32_t>(_data.size())) {
        const Ref<ListCell> cell = list.TakeCell(spacer);
        cell->Object()->SetName("Spacer");
        return cell;
    }
    const Ref<UIChattingItem> item = list.TakeCell(baseItemChat);
    item->Object()->SetActive(true);
    item->Object()->SetName("Cell " + std::to_string(dataIndex));
    item->onSelectItem = onSelectItem;
    item->SetData(_data[static_cast<size_t>(dataIndex)]);
    return item;
}

// A row.

int32_t UIChattingItem::PlayerId() const {
    return player ? player->playerId : 0;
}

std::string UIChattingItem::NicknameText() const {
    return nickname ? nickname->GetText() : std::string();
}

void UIChattingItem::SetData(const ChatData& data) {
    _dateTime = data.time;
    time->SetText(GameUtils::TimeLaterString(data.time));
    rtImageMsgBG->SetHeight(UILength(data.textheight + static_cast<float>(InterChatting::chatTextHeightGap) +
                                     (data.playerId < 1 ? kSystemBubbleExtra : 0)));
    // An id below 1 marks a line that no player wrote. The click callback and pictures are cleared
    // because the cell may have shown a player before.
    if (data.playerId < 1) {
        player->playerId = data.playerId;
        player->onClickPlayer = {};
        SetProfileSprite(profile, -1);
        SetProfileSprite(flag, -1);
        SetProfileSprite(emblem, -1);
        nickname->SetText(TableHelper::GetLocalization("UI_message_1"));
        guildname->SetText(RichText::Literal(data.guildname));
        goCalled->SetActive(false);
        message->SetColor(kSystemText);
        message->SetText(RichText::Literal(data.message));
        return;
    }

    player->playerId = data.playerId;
    player->onClickPlayer = Bind(this, &UIChattingItem::SelectPlayer);
    SetProfileSprite(profile, data.profileid);
    if (data.guildFlag < 0 || data.guildEmblem < 0) {
        SetProfileSprite(flag, -1);
        SetProfileSprite(emblem, -1);
        guildname->SetText(TableHelper::GetLocalization("UI_Chat_String_26"));
    } else {
        SetProfileSprite(flag, data.guildFlag);
        SetProfileSprite(emblem, data.guildEmblem);
        guildname->SetText(RichText::Literal(data.guildname));
    }

    // Literal takes the bare name and the colour is put on afterwards; in the other order the
    // colour tags would go through Literal too.
    const std::string coloured = UICommon::ColorNickname(RichText::Literal(data.nickname));
    if (data.server <= 0)
        nickname->SetText(StringMng::Format("{0} {1}", UICommon::ColorRankWithBracket(data.rank), coloured));
    else
        nickname->SetText(StringMng::Format("{0}{1} {2}", UICommon::ColorServer(data.server),
                                            UICommon::ColorRankWithBracket(data.rank), coloured));

    if (InterChatting::IsDisplayCalled(data)) {
        goCalled->SetActive(true);
        std::string titles;
        if (data.title_1 > 0)
            titles = StringMng::Format("{0} ", GameData::GetColorTitle(data.title_1));
        if (data.title_2 > 0)
            titles += GameData::GetColorTitle(data.title_2);
        title->SetText(titles);
    } else {
        goCalled->SetActive(false);
    }

    // A reused cell may still have the system line's colour, so white is set each time.
    message->SetColor(Color::White());
    message->SetText(RichText::Literal(data.message));

    // Cells are filled again whenever they scroll into view, so the newest time seen is
    // remembered. With 400 remembered, a guild line at 500 triggers the badge check and stores
    // 500; drawing it again does not, as 500 is not below 500.
    if (data.chattype == static_cast<int32_t>(InterChatting::ChatType::Guild) &&
        InterChatting::LastTicks() < data.time.Ticks()) {
        InterChatting::LastTicks(data.time.Ticks());
        BadgeManager::InstanceCheck("InterChatting.BadgeNewGuildChat");
    }
}

void UIChattingItem::SelectPlayer(Ref<PlayerPart> part) {
    if (onSelectItem && part && part->playerId > 0)
        onSelectItem(Ref<UIChattingItem>(this));
}
