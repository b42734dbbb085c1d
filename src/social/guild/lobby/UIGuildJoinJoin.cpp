/*
 * Runs three guild panels: the join tab, the search by name and the player's own applications. The
 * join tab's fetched list is kept in a static that outlives the tab, and the waiting list looks
 * its applications up there, so a list has to be fetched before that panel can show rows. The
 * panels hand rows to a scroller and reload it, and a click on a row comes back as a guild id for
 * the detail popup. Callbacks test their Ref first, because they may run after the panel is gone.
 */
#include "social/guild/lobby/UIGuildJoinJoin.h"

#include "core/GameUtils.h"
#include "engine/base/text/Utf.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/guild/lobby/UIGuildJoinGuildDetail.h"
#include "tables/TableHelper.h"
#include "ui/StoreReply.h"
#include "ui/panels/InterBase.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildJoinJoin);
DEFINE_TYPE(UIGuildJoinSearch);
DEFINE_TYPE(UIGuildJoinWaitList);

using namespace Zelqor;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

constexpr std::string_view kDetailPath = "Datas/UI/ScriptPrefab/Window/UIGuildJoinGuildDetail";

using GuildBases = SharedList<Shared<_GUILD_BASE>>;

/// Loads the guild popup into the panel that holds `component` the first time, and opens it on the guild.
void OpenDetail(const Component& component, Ref<UIGuildJoinGuildDetail>& popup, int32_t guildID) {
    // The popup is the caller's own field, so it is loaded once and reused. Without an InterBase
    // above the component it stays null and nothing opens.
    if (!popup)
        if (const auto owner = component.GetComponentInParent<InterBase>())
            popup = owner->LoadUI<UIGuildJoinGuildDetail>(kDetailPath);
    if (popup)
        popup->OnOpen(guildID);
}

// Empty text counts as blank too. The range from tab to carriage return also takes in newline,
// vertical tab and form feed.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

} // namespace

// The join tab

void UIGuildJoinJoin::OnCreate() {
    GameUtils::SetActive(uiGuildJoinWaitList, false);
    guildItemScroller->onDetail = [tab = Ref(this)](int32_t guildID) {
        if (tab)
            tab->OpenGuildDetail(guildID);
    };
}

void UIGuildJoinJoin::OpenGuildDetail(int32_t guildID) {
    OpenDetail(*this, uiGuildJoinGuildDetail, guildID);
}

Ref<InterBase> UIGuildJoinJoin::Owner() const {
    return GetComponentInParent<InterBase>();
}

void UIGuildJoinJoin::OnRefresh() {
    const int32_t nJoinType = toggleFreeOnly->IsOn() ? 0 : 1;
    // The list is stored before the tab is tested, since it is static and the waiting list reads
    // it even when this tab is gone.
    InterGuildJoin::Send_GuildList(nJoinType, [tab = Ref(this)](const GuildBases& list) {
        GuildList = list;
        if (tab)
            tab->UpdateList();
    });
}

void UIGuildJoinJoin::OnFilterFreeOnly(bool /*bToggle*/) {
    OnRefresh();
}

void UIGuildJoinJoin::UpdateList() {
    auto rows = GuildBases::Make();
    // The toggle may have changed between request and reply, so the kept list is filtered again by
    // its present state.
    const bool freeOnly = toggleFreeOnly->IsOn();
    for (const auto& guild : GuildList)
        if (guild && (!freeOnly || guild->nJoinType == 0))
            rows.Add(guild);
    guildItemScroller->guildDatas = rows;
    guildItemScroller->ReloadData(0);
}

void UIGuildJoinJoin::OnWaitList() {
    uiGuildJoinWaitList->OnOpen();
}

void UIGuildJoinJoin::OnSearch() {
    if (!uiGuildJoinSearch)
        if (const auto owner = Owner())
            uiGuildJoinSearch = owner->LoadUI<UIGuildJoinSearch>(UIGuildJoinSearch::kPath);
    if (uiGuildJoinSearch)
        uiGuildJoinSearch->OnOpen();
}

// The search

void UIGuildJoinSearch::OnCreate() {
    guildItemScroller->onDetail = [panel = Ref(this)](int32_t guildID) {
        if (panel)
            OpenDetail(*panel, panel->uiGuildJoinGuildDetail, guildID);
    };
    inputName->SetContentType(InputContentType::Alphanumeric);
}

void UIGuildJoinSearch::OnOpen() {
    Object()->SetActive(true);
    // The panel is kept between openings, so the old name and rows are cleared here.
    inputName->SetTextSilently({});
    ShowRows(GuildBases::Make());
}

void UIGuildJoinSearch::ShowRows(const GuildBases& list) {
    guildItemScroller->guildDatas = list ? list : GuildBases::Make();
    guildItemScroller->ReloadData(0);
}

void UIGuildJoinSearch::OnSearch() {
    const std::string name = inputName->GetText();
    // Blank input leaves the rows on show alone, while a single letter further down empties them.
    if (IsBlank(name))
        return;
    // The length is counted in UTF-16 units, spaces included: "ab" is sent, "a" is not.
    if (Utf::Length16(name) < 2) {
        // One letter would match half the server.
        ShowRows(GuildBases::Make());
        return;
    }
    // The name is already a copy, so emptying the field does not touch what is sent.
    inputName->SetTextSilently({});
    Send_SearchGuild(name, [panel = Ref(this)](const GuildBases& list) {
        if (panel)
            panel->ShowRows(list);
    });
}

void UIGuildJoinSearch::OnClose() {
    Object()->SetActive(false);
}

void UIGuildJoinSearch::Send_SearchGuild(const std::string& szGuildName, Callback<const GuildBases&> response) {
    const auto handle = [response](const _PACKET_RESPONSE_SEARCH_GUILD& reply) {
        // A return code of 0 or less drops the response, so the search panel keeps the rows it
        // had.
        if (reply.nReturnCode > 0)
            response(reply.GuildList);
    };
    Network::Packets().Send_SearchGuild(HandleReply(handle), szGuildName);
}

// The waiting list

void UIGuildJoinWaitList::OnCreate() {
    guildItemScroller->onDetail = [panel = Ref(this)](int32_t guildID) {
        if (panel)
            OpenDetail(*panel, panel->uiGuildJoinGuildDetail, guildID);
    };
    guildItemScroller->onButton = [panel = Ref(this)](int32_t guildID) {
        if (panel)
            panel->AskCancel(guildID);
    };
}

void UIGuildJoinWaitList::AskCancel(int32_t guildID) {
    MessageBox::Set({.message = TableHelper::GetLocalization("UI_Guild_cancelApplication"),
                     .callback =
                         [panel = Ref(this), guildID](bool ok) {
                             if (!ok)
                                 return;
                             // Lowered first, so that the list's shrinking is not taken for a refusal.
                             if (const auto& player = GameData::Inst()->UserData())
                                 --player->applyGuildListCount;
                             // With three applications the count is now 2; when the reply leaves
                             // two in the list, UpdateList compares 2 with 2 and reports no
                             // refusal.
                             InterGuildJoin::Send_ApplyGuildCancle(guildID, [panel] {
                                 if (panel)
                                     panel->UpdateList();
                             });
                         },
                     .state = MessageBox::BS_OKCANCEL});
}

void UIGuildJoinWaitList::OnOpen() {
    Object()->SetActive(true);
    // Must follow the activation, because UpdateList returns at once on an inactive object.
    UpdateList();
}

void UIGuildJoinWaitList::OnClose() {
    Object()->SetActive(false);
}

void UIGuildJoinWaitList::UpdateList() {
    // Open counts, also behind the found tab: the list must not come back stale with the join tab.
    if (!Object()->ActiveSelf())
        return;
    const auto& player = GameData::Inst()->UserData();
    if (!player)
        return;
    auto rows = GuildBases::Make();
    // An application is matched by guild id, and its row data comes from the join tab's last list.
    // An id not found there gets no row.
    for (const auto& id : player->ApplyGuildList) {
        if (!id)
            continue;
        const auto& list = UIGuildJoinJoin::GuildList;
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const auto& guild) { return guild && guild->nGuildID == id->nGuildID; });
        if (found != list.end())
            rows.Add(*found);
    }
    guildItemScroller->guildDatas = rows;
    guildItemScroller->ReloadData(0);
    // Compares the applications themselves, not the rows, so a guild missing from the lookup is
    // not taken for a refusal. With a last count of 3 and two applications left, 2 < 3 brings up
    // the message.
    if (player->ApplyGuildList.Count() < player->applyGuildListCount) {
        GameData::Inst()->ChangeGuildIApplyCount();
        MessageBox::Set(TableHelper::GetLocalization("UI_Guild_refused"));
    }
}
