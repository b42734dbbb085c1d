/*
 * Runs the wallet window: opening it starts a wallet check or a balance inquiry, and the answer
 * comes back through UpdateData, which redraws from the static values of WalletDeepLinkMng. Both
 * ways in, OnOpen and OnOpenTab, go through BeginOpening first. The exchange buttons pass a wallet
 * check before a page opens its popup. The badge test is static and works from the manager's NFT
 * list without a window.
 */
#include "economy/wallet/InterCoinExchange.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "economy/wallet/UITokenExchange.h"
#include "economy/wallet/UITokenTrophy.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/Controls.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterCoinExchange);

using namespace Controls;
using Mng = WalletDeepLinkMng;

namespace {

constexpr float kRedDiamondRedraw = 3;

int64_t RedDiamonds() {
    return GameData::Inst()->UserData()->llPoint.At(Zelqor::Enum::RED_DIAMOND);
}

} // namespace

void InterCoinExchange::OnCreate() {
    InterBase::OnCreate();
    SetText(textRuby, "");
    SetText(textToken, "");
    for (const Ref<Component> page :
         std::initializer_list<Ref<Component>>{uiRubyExchange, uiTokenExchange, uiTokenTrophy})
        SetActive(page->Object(), false);
    // The manager is given the redraw once, at creation, so a balance that arrives later reaches
    // the window without a new request from it.
    if (const Ref<Mng> wallet = Mng::instance())
        wallet->SetCallback(Bind(this, &InterCoinExchange::UpdateData));
}

void InterCoinExchange::BeginOpening() {
    // UIExchangePopup::reqBuyToken returns at once while this flag is set, so each opening starts
    // with it cleared.
    Mng::_isPaying = false;
    const Ref<Mng> wallet = Mng::instance();
    if (!wallet)
        return;
    // An empty EMAIL means no wallet is known yet, so the wallet is checked first; with one known,
    // only the balance is asked for.
    if (Mng::EMAIL.empty())
        wallet->CheckWallet(Bind(this, &InterCoinExchange::UpdateData), true);
    else
        wallet->TokenInquiry();
}

void InterCoinExchange::OnOpen() {
    BeginOpening();
    InterBase::OnOpen();
    // What is known already shows at once; the balance asked for follows.
    UpdateCoinData();
    OnTab(tab);
}

void InterCoinExchange::OnOpenTab(int32_t newTab) {
    BeginOpening();
    for (const Ref<Toggle>& toggle : tabs)
        toggle->SetIsOn(false);
    // A tab number outside the list, such as -1, leaves every toggle off and the window still
    // opens.
    if (newTab >= 0 && static_cast<size_t>(newTab) < tabs.size())
        tabs[newTab]->SetIsOn(true);
    InterBase::OnOpen();
    UpdateCoinData();
}

void InterCoinExchange::OnClose() {
    InterBase::OnClose();
}

void InterCoinExchange::OnTab(int32_t index) {
    tab = index;
    switch (index) {
    case 0:
        uiRubyExchange->_type = WalletType::Ruby;
        uiRubyExchange->RubyClear();
        break;
    case 1:
        uiTokenExchange->_type = WalletType::Token;
        uiTokenExchange->TokenClear();
        break;
    case kNftTab: uiTokenTrophy->OnOpen(); break;
    default: break;
    }
}

void InterCoinExchange::OnTab0(bool on) {
    // A toggle reports being switched off as well; only the switch to on selects the page.
    if (on)
        OnTab(0);
}

void InterCoinExchange::OnTab1(bool on) {
    if (on)
        OnTab(1);
}

void InterCoinExchange::OnTab2(bool on) {
    if (on)
        OnTab(kNftTab);
}

void InterCoinExchange::OnUpdate() {
    _tick -= Time::UnscaledDelta();
    // The countdown runs on unscaled time, so a changed game speed does not alter it. It starts at
    // 3 and redraws once it falls below zero, so the red diamonds are refreshed about every three
    // seconds; the token count is left to UpdateCoinData.
    if (_tick >= 0)
        return;
    _tick = kRedDiamondRedraw;
    SetText(textRuby, GameUtils::GetDigitNumber(RedDiamonds()));
}

void InterCoinExchange::OnDisable() {
    InterBase::OnDisable();
    uiTokenTrophy->requestItems = false;
}

void InterCoinExchange::OnDestroy() {
    InterBase::OnDestroy();
    // Clearing the static flag lets the next badge test ask for the NFT list afresh.
    requestList = false;
}

void InterCoinExchange::UpdateCoinData() {
    SetText(textRuby, GameUtils::GetDigitNumber(RedDiamonds()));
    // Until the partner has told a balance, the record's tokens are the game server's and the count stays empty.
    if (!Mng::_balanceKnown)
        return;
    SetText(textToken, GameUtils::GetDigitNumber(Mng::_amountToken));
    // The partner's balance is also written into the player's record, so code that reads
    // ANCIENT_ESSENCE there sees the same number as this window.
    Zelqor::Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), Zelqor::Enum::ANCIENT_ESSENCE,
                                           Mng::_amountToken);
}

void InterCoinExchange::UpdateData() {
    UpdateCoinData();
    // The hub shows points of its own and is redrawn after the record has been updated, not
    // before.
    if (const Ref<InterInGame> hub = InterInGame::Find())
        hub->UpdatePoint();
    uiRubyExchange->RubyClear();
}

void InterCoinExchange::OnClickExchangeRuby() {
    const Ref<Mng> wallet = Mng::instance();
    // When CheckWallet gives false the click ends here; UpdateData is handed to it as the
    // callback.
    if (!wallet || !wallet->CheckWallet(Bind(this, &InterCoinExchange::UpdateData), true))
        return;
    uiRubyExchange->OpenPopup(Bind(this, &InterCoinExchange::UpdateData));
}

void InterCoinExchange::OnClickExchangeToken() {
    const Ref<Mng> wallet = Mng::instance();
    if (!wallet || !wallet->CheckWallet(Bind(this, &InterCoinExchange::UpdateData), true))
        return;
    // Compared before the popup opens: with _amountIn at 100, 99 red diamonds bring the message
    // and 100 go on.
    if (!CheckRedDiamond()) {
        MessageBox::Set(Localize("UI_TokenExchange1"));
        return;
    }
    uiTokenExchange->OpenPopup(Bind(this, &InterCoinExchange::UpdateData));
}

bool InterCoinExchange::CheckRedDiamond() const {
    return RedDiamonds() >= Mng::_amountIn;
}

bool InterCoinExchange::BadgeExistNFTItems(const std::vector<std::string>& arguments) {
    if (Mng::EMAIL.empty())
        return false;
    const Ref<Mng> wallet = Mng::instance();
    if (!wallet)
        return false;
    // The list is asked for once, however often the badge is tested. This call goes on with
    // whatever the manager holds now, and later calls see the answer.
    if (!requestList) {
        wallet->GetNFTItems({});
        requestList = true;
    }
    std::optional<int32_t> kind;
    if (!arguments.empty()) {
        if (arguments[0] == "6")
            kind = 6;
        else if (arguments[0] == "4")
            kind = 4;
        else
            return false;
    }
    for (const Shared<Mng::nftItem>& entry : wallet->NftItems()) {
        const int32_t itemID = entry ? entry->ItemID() : 0;
        // An entry that is null or has item ID 0 never lights the dot. The kind is the ID divided
        // by 100000, so 612345 gives 6 and matches "6"; without an argument any other ID is
        // enough.
        if (itemID != 0 && (!kind || itemID / 100000 == *kind))
            return true;
    }
    return false;
}
