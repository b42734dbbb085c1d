#include "social/chat/InterBlockList.h"

#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "social/chat/InterChatting.h"
#include "social/chat/PlayerPart.h"
#include "tables/TableHelper.h"
#include "ui/UIPlayerInfo.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(PlayerPart);
DEFINE_TYPE(ChatBlockScroller);
DEFINE_TYPE(UIChatBlockItem);
DEFINE_TYPE(InterBlockList);

using namespace Zelqor::Packet;

void PlayerPart::OnClickPlayer() {
    if (onClickPlayer)
        onClickPlayer(Ref<PlayerPart>(this));
}

// The list.

void ChatBlockScroller::OnCreate() {
    cellSize = baseRect->Height();
    baseItemChatBlock->Object()->SetActive(false);
    scroller->SetSource(this);
}

void ChatBlockScroller::ReloadData(bool curPosition, float scrollPositionFactor) {
    if (curPosition)
        scroller->ReloadDataKeepPosition();
    else
        scroller->ReloadData(scrollPositionFactor);
}

int32_t ChatBlockScroller::GetNumberOfCells(ListView& /*list*/) {
    return static_cast<int32_t>(InterChatting::listChatBlockData.size());
}

float ChatBlockScroller::GetCellViewSize(ListView& /*list*/, int32_t /*dataIndex*/) {
    return cellSize;
}

Ref<ListCell> ChatBlockScroller::GetCellView(ListView& list, int32_t dataIndex, int32_t /*cellIndex*/) {
    const Ref<UIChatBlockItem> item = list.TakeCell(baseItemChatBlock);
    item->Object()->SetActive(true);
    item->onSelectItem = onSelectItem;
    item->SetData(InterChatting::listChatBlockData.at(static_cast<size_t>(dataIndex)));
    return item;
}

// A row.

void UIChatBlockItem::SetData(const InterChatting::ChatBlockData& entry) {
    // The name was taken from a row of the chat, markup and all, and comes back as the server kept it: what a reader
    // saw of it is shown, literally, so that a name that the server or another player wrote can't restyle the list.
    nickname->SetText(RichText::Literal(RichText::Strip(entry.nickname)));
    player->playerId = entry.playerId;
    player->onClickPlayer = Bind(this, &UIChatBlockItem::SelectPlayer);
}

int32_t UIChatBlockItem::PlayerId() const {
    return player ? player->playerId : 0;
}

void UIChatBlockItem::SelectPlayer(Ref<PlayerPart> /*part*/) {
    if (onSelectItem)
        onSelectItem(Ref<UIChatBlockItem>(this));
}

// The window.

void InterBlockList::OnCreate() {
    chatBlockScroller->onSelectItem = Bind(this, &InterBlockList::SelectPlayer);
}

void InterBlockList::OnOpen() {
    InterBase::OnOpen();
    goEmpty->SetActive(InterChatting::listChatBlockData.empty());
    chatBlockScroller->ReloadData(false, 0);
}

void InterBlockList::UpdateData() {
    const bool empty = InterChatting::listChatBlockData.empty();
    goEmpty->SetActive(empty);
    // Reloaded when empty too, so that the last unblocked row does not stay.
    chatBlockScroller->ReloadData(!empty, 0);
}

void InterBlockList::SelectPlayer(Ref<UIChatBlockItem> chatItem) {
    if (!chatItem)
        return;
    Network::Packets().Send_UnregistBlockChat(
        [](_PACKET_RESPONSE_UNREGIST_BLOCKCHAT& reply) {
            if (reply.ReturnCode <= 0) {
                UIPlayerInfo::ErrorSign(1);
            } else {
                InterAttention::Set(TableHelper::GetLocalization("UI_Chat_String_4"), true);
                InterChatting::RemoveChatBlockData(reply.blockid);
            }
            return reply.ReturnCode;
        },
        chatItem->PlayerId());
}
