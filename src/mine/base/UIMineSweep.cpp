/*
 * Lets the player spend skip tickets on a mine and shows what the chosen number would bring.
 * SetData fills the panel for one mine and sets the limits of the count picker, whose changes come
 * back through OnCount and redraw the gain. OnReceive sends the chosen count, and a successful
 * reply fills the panel again with the tickets left. A flag shared by all instances lets only one
 * request wait for its reply at a time.
 */
#include "mine/base/UIMineSweep.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/MinMaxCount.h"
#include "mine/base/InterMineInfo.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/StoreReply.h"
#include "ui/hints/TooltipIcon.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(UIMineSweep);

// Static, so it outlives a single panel and holds back a request from any of them.
bool UIMineSweep::sendRequest = false;

namespace {

/// The sweep ability's place in the player's abilities; its name is the ability-order row one above.
constexpr size_t kSweepAbility = 242;

// Indexed by the mine's enum value, so the order has to follow eARCANAMINE. SetData checks the
// range before using it.
constexpr std::array<ePOINT, TOTAL_ARCANAMINE> kTickets{MINE_1_SKIP_TICKET, MINE_2_SKIP_TICKET, MINE_3_SKIP_TICKET};

int64_t SweepAbility() {
    const auto& player = GameData::Inst()->UserData();
    return player ? player->llAbility.At(kSweepAbility) : 0;
}

} // namespace

void UIMineSweep::Send_SkipArcanamineReward(eARCANAMINE mine, int32_t nCount, Callback<> response) {
    // A call made while another request is waiting is dropped, and its callback never runs.
    if (sendRequest)
        return;
    sendRequest = true;
    Network::Packets().Send_SkipArcanamineReward(HandleReply([response](const auto& reply) {
                                                     // Cleared before the result is looked at, so a
                                                     // failed request can be tried again and the callback
                                                     // may send a new one. A return code of 0 or less
                                                     // counts as a failure.
                                                     sendRequest = false;
                                                     if (reply.nReturnCode > 0)
                                                         response();
                                                     else
                                                         UIPlayerInfo::ErrorSign(1);
                                                 }),
                                                 mine, nCount);
}

// Lifts the block without a reply. If a reply never came, the flag would otherwise make
// Send_SkipArcanamineReward return at once each time.
void UIMineSweep::ForgetRequest() {
    sendRequest = false;
}

// Works out the ore that count tickets bring. With a rate of 10000 (a factor of 1), a 60-minute
// ticket, a cycle of 10, a normal gain of 5 and 2 tickets, it is 1 * 6 * 5 * 2 = 60. A rare chance
// of 2500 and a rare gain of 4 add 1 * 6 * 0.25 * 4 * 2 = 12.
UIMineSweep::Gain UIMineSweep::GainOf(const _TABLE_MINE& row, int32_t ticketMinutes, int64_t rate, int64_t count) {
    // A count below 1 is taken as 1, so the panel shows what one ticket would bring even when the
    // player has none.
    const double k = static_cast<double>(std::max<int64_t>(count, 1));
    const double a = static_cast<double>(rate) / 10000.0;
    // A mine without a cycle length makes nothing.
    const double cycles =
        row.dwOreCycleTime != 0 ? static_cast<double>(ticketMinutes) / static_cast<double>(row.dwOreCycleTime) : 0.0;
    const double normal = a * cycles * row.dwNormalOreGain * k;
    const double rare = a * cycles * (row.dwRareOreChance / 10000.0) * row.dwRareOreGain * k;
    // Fractions are cut only here, after the count is applied: 1.5 per ticket gives 3 for two
    // tickets, not 2.
    return {static_cast<int64_t>(normal), static_cast<int64_t>(rare)};
}

void UIMineSweep::OnCreate() {
    // The picker reports its changes here, which keeps the button and the gain in step with the
    // count.
    minMaxCount->onUpdate = [self = Ref(this)] {
        if (self)
            self->OnCount();
    };
}

void UIMineSweep::Clear() {
    textTitle->SetText({});
    textAbilityName->SetText({});
    for (const auto& icon : iconGoods)
        icon->SetSpriteName({});
    for (const auto& frame : iconGoodsBG)
        frame->SetSpriteName({});
    for (const auto& text : textGoods)
        text->SetText({});
    textHave->SetText({});
}

void UIMineSweep::SetData(eARCANAMINE type, int32_t id) {
    // Both members are set before anything is drawn, because UpdateGain finds its row by tableID
    // and OnReceive sends mineType.
    mineType = type;
    tableID = id;
    Object()->SetActive(true);
    Clear();
    auto& tables = TableManager::instance();
    if (const auto row = tables.mTableMine.Find(tableID)) {
        const std::array<int32_t, 2> ores{row->dwNormalOre, row->dwRareOre};
        for (size_t i = 0; i < ores.size(); ++i) {
            GameData::SetIcon(iconGoods[i], TableHelper::ItemIconID(ores[i]));
            // A slot without an ore, or an ore of a grade without a frame, stays empty.
            if (const auto item = tables.mTableItem.Find(ores[i]))
                GameData::SetIcon(iconGoodsBG[i], GameData::GetGradeFrameIcon(item->dwGradeMain));
        }
        textRate->SetText(Localize("UI_Mine_Sweep_03", Format("{0:f2}", row->dwRareOreChance / 100.0)));
    }
    UpdateGain();
    int64_t tickets = 0;
    // The check guards both arrays below. A type outside them leaves the title blank and counts as
    // having no tickets.
    if (InRange(static_cast<int32_t>(type), TOTAL_ARCANAMINE)) {
        constexpr std::array<std::string_view, TOTAL_ARCANAMINE> kTitles{"UI_MineName_0002", "UI_MineName_0003",
                                                                         "UI_MineName_0004"};
        const ePOINT ticket = kTickets[static_cast<size_t>(type)];
        textTitle->SetText(Localize(kTitles[static_cast<size_t>(type)]));
        const auto& player = GameData::Inst()->UserData();
        tickets = player ? player->llPoint.At(ticket) : 0;
        GameData::SetIcon(IconCost, TableHelper::PointIconID(ticket));
    }
    textHave->SetText(Format("{0}", tickets));
    // The limits are set before the count so that it falls within them. With 250 tickets the range
    // is 1 to 100, starting at 1; with none, all three values are 0 and nothing can be sent.
    minMaxCount->min = tickets > 0 ? 1 : 0;
    minMaxCount->max = std::min<int64_t>(tickets, 100);
    minMaxCount->Setcount(tickets > 0 ? 1 : 0);
    textAbilityName->SetText(TableHelper::AbilityNameValue(kSweepAbility + 1, SweepAbility()));
}

void UIMineSweep::OnCount() {
    const int64_t count = minMaxCount->count();
    button->SetInteractable(count > 0);
    // The label shows 1 for an empty count, matching the gain, which is also worked out for at
    // least one ticket. The button itself is disabled then.
    textButton->SetText(Localize("UI_Mine_Sweep_05", count > 0 ? count : 1));
    UpdateGain();
}

void UIMineSweep::UpdateGain() {
    auto& tables = TableManager::instance();
    const auto row = tables.mTableMine.Find(tableID);
    // The mine's row names its sweep item, and that item's dwEquipItemType is passed on as the
    // ticket's minutes. If either is missing, the gain texts are left as they are.
    const auto ticket = row ? tables.mTableItem.Find(row->dwSweep) : nullptr;
    if (!ticket)
        return;
    const Gain gain = GainOf(*row, ticket->dwEquipItemType, SweepAbility(), minMaxCount->count());
    textGoods[0]->SetText(GameUtils::GetUnitNumber(gain.normal));
    textGoods[1]->SetText(GameUtils::GetUnitNumber(gain.rare));
}

void UIMineSweep::OnReceive() {
    const int64_t count = minMaxCount->count();
    // Checked here as well as on the button, so an empty count is never sent.
    if (count <= 0)
        return;
    Send_SkipArcanamineReward(mineType, static_cast<int32_t>(count), [self = Ref(this)] {
        if (!self)
            return;
        // Filling the panel again reads the tickets that are left and puts the picker back to its
        // starting count. The mine window, if open, is redrawn too.
        self->SetData(self->mineType, self->tableID);
        if (const auto info = InterMineInfo::Opened())
            info->UpdateData();
    });
}

void UIMineSweep::OnClose() {
    Object()->SetActive(false);
    sendRequest = false;
    // Runs the callback that the opener has set; UIMineInfo uses it to hide its sweep mark.
    onClose();
    // Only icons that carry a TooltipIcon are cleared; the others are passed over.
    for (const Ref<Image>& icon : {iconGoods[0], iconGoods[1], IconCost})
        if (const auto tooltip = icon->Object()->GetComponent<TooltipIcon>())
            tooltip->ClearTooltip();
}
