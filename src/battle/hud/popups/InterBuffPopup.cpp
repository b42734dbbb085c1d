/*
 * Offers a buff in return for watching an ad. OpenBuffPopup fills the window and remembers the
 * buff and the caller's callback. A watched ad leads to a request to the server, and the caller is
 * refreshed once the reply has been handled.
 */
#include "battle/hud/popups/InterBuffPopup.h"

#include "battle/hud/ADBuff.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/platform/partners/ADXManager.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/StoreReply.h"
#include "ui/layout/active/ShowOnly.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterBuffPopup);

using Zelqor::Extensions_Struct::Find;
using AdBuffReply = Zelqor::Packet::_PACKET_RESPONSE_GET_AD_BUFF;

namespace {

struct BuffLook {
    int32_t buffID = 0;
    std::string_view typeKey;
    int32_t picture = 0;
};

constexpr BuffLook kLooks[] = {
    {101, "UI_adbuff3", 1}, {102, "UI_adbuff2", 0}, {103, "UI_adbuff5", 3}, {104, "UI_adbuff4", 2}};

/// The answers of the ads interface that the player is told of.
constexpr std::pair<int32_t, std::string_view> kAdFailures[] = {
    {100, "SYS_AD_00002"}, {102, "SYS_AD_00003"}, {103, "SYS_AD_00004"}, {107, "SYS_AD_00005"}, {999, "SYS_AD_00005"}};

void StoreBuff(const AdBuffReply& reply) {
    const auto& player = GameData::Inst()->UserData();
    auto buff = Find(player->BuffData, reply.nBuffID);
    // A buff the player has not had before gets its own entry; a known one is updated in place, so
    // the list holds no second entry for it. The view count is changed only where an entry already
    // exists.
    if (!buff) {
        buff = MakeShared<Zelqor::Struct::_BUFF_DATA>();
        buff->nBuffID = reply.nBuffID;
        player->BuffData.Add(buff);
    }
    buff->nDate = reply.nDate;
    buff->nTime = reply.nTime;
    if (const auto viewed = Find(player->LimitCount, reply.nBuffID))
        viewed->nCount = reply.nCount;
    GameData::Inst()->UpdateAbility(reply);
}

void OnAdEnded(int32_t answer, int32_t buffID, const Callback<>& refresh) {
    // Refresh waits for the reply, and it runs whatever the code says. Answers that are neither a
    // watched ad nor listed in kAdFailures pass without a message.
    if (answer == ADXManager::kWatched)
        InterBuffPopup::Send_GetAdBuff(buffID, [refresh](int32_t) { refresh(); });
    for (const auto& [failure, key] : kAdFailures)
        if (answer == failure)
            MessageBox::Set(TableHelper::GetLocalization(key));
}

} // namespace

void InterBuffPopup::Send_GetAdBuff(int32_t buffIndex, Callback<int32_t> response) {
    const auto listener = [store = StoreReply(&StoreBuff), response](const AdBuffReply& reply) {
        // The reply is stored before the caller's response runs, so the response can read the
        // updated player data.
        const int32_t code = store(reply);
        response(code);
        return code;
    };
    Network::Packets().Send_GetAdBuff(listener, buffIndex);
}

void InterBuffPopup::OpenBuffPopup(int32_t buffID, bool isBuff, Callback<> callback) {
    OnOpen();
    _callback = std::move(callback);
    _isBuff = isBuff;
    // Has to be set before GetAdCount is called below, since that reads the views left for this
    // index.
    _buffIndex = buffID;

    const auto known = std::ranges::find(kLooks, buffID, &BuffLook::buffID);
    // An unknown buff gets the default look: no type text and picture 0.
    const BuffLook look = known != std::end(kLooks) ? *known : BuffLook();
    textType->SetText(look.typeKey.empty() ? "" : TableHelper::GetLocalization(look.typeKey));
    ShowOnly(objBuff, look.picture);
    textDayUse->SetText(Format(TableHelper::GetLocalization("UI_adbuff7"), GetAdCount()));

    const bool permanent = ADBuff::HoldsPermanentForm(buffID);
    GameUtils::SetActive(btnWatch, !permanent);
    GameUtils::SetActive(btnUnlimited, permanent);
}

int32_t InterBuffPopup::GetAdCount() const {
    return ADBuff::ViewsLeft(_buffIndex);
}

void InterBuffPopup::OnClickADWatch() {
    // The window closes first in every case. With no views left and no buff running, closing is
    // all that happens.
    OnClose();
    if (_isBuff)
        MessageBox::Set(TableHelper::GetLocalization("UI_adbuff11"));
    else if (GetAdCount() > 0)
        ADXManager::instance()->ShowRewardedAd(
            [buffID = _buffIndex, refresh = _callback](int32_t answer) { OnAdEnded(answer, buffID, refresh); });
}
