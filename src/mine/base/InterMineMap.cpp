/*
 * Draws the buildings of the base and turns clicks on them into windows or requests. The window
 * keeps no copy of the state: each update method reads the base record from GameData, so a reply
 * has to be stored before the redraw that follows it. Opening only sends the load request, and the
 * buildings are drawn when its reply calls for it. The requests are static and look up the open
 * map when they need it, so they also work while it is closed.
 */
#include "mine/base/InterMineMap.h"

#include "battle/hud/popups/InterOwnGoods.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/base/InterMineInfo.h"
#include "mine/base/MineBuildings.h"
#include "mine/exchange/InterMineExchange.h"
#include "mine/looting/InterMineLooting.h"
#include "mine/workshop/InterMineFactory.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "ui/StoreReply.h"
#include "ui/hints/HelpPopup.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

#include <cmath>

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(InterMineMap);
DEFINE_TYPE(InterMineMap::BarrackSlot);

namespace {

constexpr int64_t kDiamondsPerGagePoint = 1500;

// Null while there is no base record, so callers test it before use.
const Shared<_ARCANAMINE_DATA>& Base() {
    return GameData::Inst()->ArcanaData();
}

Shared<_BARRACK_DATA> Barrack() {
    return Base() ? Base()->Barrack : nullptr;
}

/// The percentage by which the gauge's factor lifts or lowers the soldiers, nearest whole, halves to even.
int32_t FactorPercent(float rate) {
    // Gives the size of the change without its sign, and the caller picks the wording: 1.25 and
    // 0.75 both give 25. Rounding matters because 1.15 is stored slightly too small as a float;
    // its share comes out just under 15 and would be cut to 14.
    const float share = rate > 1 ? rate - 1 : 1 - rate;
    return static_cast<int32_t>(std::nearbyint(share * 100.0f));
}

void StoreGage(const _PAKCET_RESPONSE_CHARGE_SOLDIERGAGE& reply) {
    if (const auto barrack = Barrack())
        barrack->nSoldierGage = reply.nSoldierGage;
    auto diamonds = SharedList<Shared<_ARCANA_MATERIAL>>::Make();
    // The reply carries the diamonds as a bare number, while UpdateMaterial takes a list, so the
    // number is wrapped as one material under the item ID of the diamond point.
    diamonds.Add(MakeShared<_ARCANA_MATERIAL>(TableHelper::PointItem(DIAMOND), reply.Diamond));
    if (Base())
        Base()->UpdateMaterial(diamonds);
}

} // namespace

// The barracks building

InterMineMap::BarrackSlot::GageLook InterMineMap::BarrackSlot::LookOf(int32_t gauge) {
    constexpr Color kGreen{0.4235f, 0.9058f, 0.4078f}, kAmber{0.996f, 0.7372f, 0}, kRed{0.8588f, 0.0313f, 0.047f};
    // Tested from the top down, and the first match wins, so the order of the steps matters: 80 is
    // green, 79 falls to the next step, and anything under 10 reaches the last line.
    if (gauge >= 80)
        return {kGreen, "IconState_06"};
    if (gauge >= 60)
        return {kAmber, "IconState_05"};
    if (gauge >= 40)
        return {kAmber, "IconState_04"};
    if (gauge >= 20)
        return {kAmber, "IconState_03"};
    if (gauge >= 10)
        return {kRed, "IconState_02"};
    return {kRed, "IconState_01"};
}

// Adds without removing earlier listeners, so a second call would make each click act twice.
// OnCreate calls it once.
void InterMineMap::BarrackSlot::AddListener(Callback<> onClickBarrack, Callback<> onClickGage) {
    btnBarrack->click.AddListener(onClickBarrack);
    btnGage->click.AddListener(onClickGage);
}

void InterMineMap::BarrackSlot::UpdateGage() {
    const auto barrack = Barrack();
    // A barracks of level 0 counts as not built.
    const bool built = barrack && barrack->nLevel != 0;
    sldGage->Object()->SetActive(built);
    if (!built)
        return;
    const int32_t gauge = barrack->nSoldierGage;
    // The gauge counts to 100 and the slider to 1, so 65 becomes 0.65.
    sldGage->SetValueSilently(static_cast<float>(gauge) / 100.0f);
    const GageLook look = LookOf(gauge);
    imgGage->SetColor(look.tint);
    GameData::SetAtlasImage(imgGrade, "Mine", look.sprite);
    // The mark has its own limit, apart from the colour steps: at 70 it shows on an amber gauge,
    // at 71 it does not.
    goMarkNew->SetActive(gauge <= 70);
}

// The window

Ref<InterMineMap> InterMineMap::Opened() {
    return UGUIManager::GetOpened<InterMineMap>();
}

void InterMineMap::OnCreate() {
    // The position in the array is the enum's value, since the index is cast to eARCANAMINE for
    // the click. UpdateMineData relies on the same order.
    const std::array<Ref<MineSlot>, TOTAL_ARCANAMINE> mines{mine1, mine2, mine3};
    for (int32_t i = 0; i < TOTAL_ARCANAMINE; ++i)
        mines[static_cast<size_t>(i)]->onClick = [self = Ref(this), i] {
            if (self)
                self->OnClickMine(static_cast<eARCANAMINE>(i));
        };
    // The fields exchange1 to exchange3 hold the workshops; the exchange building is btnExchange,
    // below.
    const std::array<Ref<FactorySlot>, TOTAL_ARCANAWORKSHOP> workShops{exchange1, exchange2, exchange3};
    for (int32_t i = 0; i < TOTAL_ARCANAWORKSHOP; ++i)
        workShops[static_cast<size_t>(i)]->onClick = [self = Ref(this), i] {
            if (self)
                self->OnClickWorkShop(static_cast<eARCANAWORKSHOP>(i));
        };
    barracks->AddListener([] { UGUIManager::Open<InterMineBarracks>(); },
                          [self = Ref(this)] {
                              if (self)
                                  self->OnClickSoldierGage();
                          });
    btnExchange->click.AddListener([] { UGUIManager::Open<InterMineExchange>(); });
}

void InterMineMap::OnOpen() {
    InterBase::OnOpen();
    Send_LoadArcana();
}

void InterMineMap::ReloadData() {
    Send_LoadArcana();
}

void InterMineMap::UpdateData() {
    for (int32_t i = 0; i < TOTAL_ARCANAMINE; ++i)
        UpdateMineData(static_cast<eARCANAMINE>(i));
    for (int32_t i = 0; i < TOTAL_ARCANAWORKSHOP; ++i)
        UpdateWorkShopData(static_cast<eARCANAWORKSHOP>(i));
    UpdateSoldierGage();
    UpdateRecevieAllButton();
}

void InterMineMap::UpdateMineData(eARCANAMINE mine) {
    const std::array<Ref<MineSlot>, TOTAL_ARCANAMINE> mines{mine1, mine2, mine3};
    // The range is checked before the value is used as an array index.
    if (!Base() || !InRange(static_cast<int32_t>(mine), TOTAL_ARCANAMINE))
        return;
    // Without a record for the mine its building stays as it was drawn last.
    if (const auto data = Base()->GetMine(mine))
        mines[static_cast<size_t>(mine)]->UpdateData(data);
}

void InterMineMap::UpdateWorkShopData(eARCANAWORKSHOP workShop) {
    const std::array<Ref<FactorySlot>, TOTAL_ARCANAWORKSHOP> workShops{exchange1, exchange2, exchange3};
    if (!Base() || !InRange(static_cast<int32_t>(workShop), TOTAL_ARCANAWORKSHOP))
        return;
    workShops[static_cast<size_t>(workShop)]->UpdateData(Base()->GetWorkShop(workShop));
}

void InterMineMap::UpdateRecevieAllButton() {
    btnRecieveAll->SetInteractable(CheckEnableReceiveAll());
}

void InterMineMap::UpdateSoldierGage() {
    barracks->UpdateGage();
}

void InterMineMap::OnClickMine(eARCANAMINE mine) {
    UGUIManager::Open<InterMineInfo>(mine);
}

void InterMineMap::OnClickWorkShop(eARCANAWORKSHOP workShop) {
    const auto data = Base() ? Base()->GetWorkShop(workShop) : nullptr;
    if (!data)
        return;
    // The same click has two meanings: a finished product is collected on the spot, and in any
    // other state the workshop's window opens.
    if (data->eMakingState != eRECIPESTATE_REWARD) {
        UGUIManager::Open<InterMineFactory>(workShop);
        return;
    }
    const auto redraw = [self = Ref(this), workShop] {
        if (self)
            self->UpdateWorkShopData(workShop);
    };
    Send_RecipeReward(redraw, workShop, static_cast<eWORKSHOPRECIPE>(data->GetRecipe()));
}

void InterMineMap::OnClickSoldierGage() {
    const auto barrack = Barrack();
    if (!barrack)
        return;
    const int32_t missing = 100 - barrack->nSoldierGage;
    // A gauge of 60 lacks 40 points, which makes 40 * 1500 = 60000 diamonds. A full gauge gives 0
    // and gets a notice instead of an offer.
    const int64_t price = int64_t{missing} * kDiamondsPerGagePoint;
    if (price == 0) {
        MessageBox::Set(Localize("UI_Arcana_notice_11"));
        return;
    }
    const std::string title = Localize("UI_Arcana_notice_05");
    const auto& player = GameData::Inst()->UserData();
    // A missing player record is treated like too few diamonds, so no offer is made without a
    // known balance.
    if (!player || player->llPoint.At(DIAMOND) < price) {
        MessageBox::Set(Localize("UI_Arcana_notice_07", price), {}, 0, MessageBox::BS_OK, title);
        return;
    }
    const float rate = barrack->GetGageAbilityRate();
    std::string message;
    // A rate of exactly 1 neither lifts nor lowers the soldiers, so its text has no percentage.
    if (rate > 1)
        message = Localize("UI_Arcana_notice_09", price, missing, FactorPercent(rate));
    else if (rate < 1)
        message = Localize("UI_Arcana_notice_06", price, missing, FactorPercent(rate));
    else
        message = Localize("UI_Arcana_notice_10", price, missing);
    // The price is only shown here. The request carries neither price nor points, and the new
    // gauge and diamonds come from the reply.
    MessageBox::Confirm(message, &Send_ChargeSoldiergage, title);
}

void InterMineMap::Send_ChargeSoldiergage() {
    Network::Packets().Send_ChargeSoldiergage(HandleReply([](const _PAKCET_RESPONSE_CHARGE_SOLDIERGAGE& reply) {
        // A code of 0 or less is a refusal and leaves the gauge and the diamonds as they were.
        if (reply.nReturnCode <= 0)
            return;
        // Comes first, because the redraw reads the gauge from the record.
        StoreGage(reply);
        if (const auto map = Opened())
            map->UpdateSoldierGage();
        // The text names a method listed under OPERATIONS in the class's REFLECT, so renaming the
        // method means changing it here too.
        BadgeManager::InstanceCheck("InterMineMap.BadgeCheckBarrackGageLow");
        InterAttention::Set(Localize("UI_Arcana_notice_08"));
    }));
}

void InterMineMap::OnAllReceive() {
    // Asked again at the click, since the button's state dates from the last
    // UpdateRecevieAllButton.
    if (!CheckEnableReceiveAll())
        return;
    Network::Packets().Send_GetRewardArcanamineAll(HandleReply([](const auto& reply) {
        // Nothing is taken from this reply; the full reload brings the emptied mines and redraws
        // them.
        if (reply.nReturnCode > 0)
            Send_LoadArcana();
    }));
}

void InterMineMap::OnSearchLooting() {
    UGUIManager::Open<InterMineLooting>();
}

void InterMineMap::OnClickHelp() {
    ShowHelpPopup("UI_Mine_0021");
}

void InterMineMap::OnClickShowGoods() {
    auto goods = SharedList<uint32_t>::Make();
    // The window receives the goods in this order, each as the number of its point.
    for (const ePOINT point : {EGO_FOOD_1, EGO_FOOD_2, EGO_FOOD_3, PET_SPIRIT, WEAPON_SUMMON_TICKET, AMOR_SUMMON_TICKET,
                               RELIC_SUMMON_TICKET, ACC_SUMMON_TICKET})
        goods.Add(static_cast<uint32_t>(point));
    UGUIManager::Open<InterOwnGoods>(goods);
}
