/*
 * Lets the player page through barracks levels and ask the server for the next one. Three levels
 * drive the view: the one owned, the one shown and the one the view started from. Paging moves the
 * shown one, and UpdateData redraws the widgets from them and works out whether the cost is
 * covered. The reply to an upgrade is written to the shared game data by StoreLevelUp, and
 * OnLevelUp then reads the new level back from there.
 */
#include "mine/barracks/UIBarracksUpgrade.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "mine/barracks/BarracksRules.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/base/InterMineMap.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

#include <algorithm>

using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(UIBarracksUpgrade);

namespace {

constexpr const char* kChanged = "<color=#E9A449>{0}</color>";

/// A level-up writes the new totals and the level; a first level-up brings the whole barracks.
void StoreLevelUp(const _PACKET_RESPONSE_BARRACK_LEVELUP& reply) {
    const auto& base = GameData::Inst()->ArcanaData();
    if (!base)
        return;
    // The materials come before the barracks check, so they are stored even when the reply carries
    // no barracks.
    base->UpdateMaterial(reply.Materials);
    if (!reply.Barrack)
        return;
    // With a barracks already held, the level alone is copied, so the soldiers and teams in the
    // held object stay as they are.
    if (!base->Barrack)
        base->Barrack = reply.Barrack;
    else
        base->Barrack->nLevel = reply.Barrack->nLevel;
}

template <class T>
Ref<T> Nth(const std::vector<Ref<T>>& list, size_t k) {
    return k < list.size() ? list[k] : Ref<T>();
}

/// The level that the view starts from: the next that the player can pay for, else the barracks' own.
uint32_t StartLevel(uint32_t barrackLevel, uint32_t minLevel) {
    if (const auto payable = InterMineMap::EnableUpgradeBarrack())
        return payable->GetBarrackLevel();
    return std::max(barrackLevel, minLevel);
}

} // namespace

void UIBarracksUpgrade::OnCreate() {
    minLevel = 0;
    maxLevel = std::max(BarracksRules::MaxLevel(), minLevel);
}

void UIBarracksUpgrade::OnBaseLoaded() {
    const uint32_t level = BarracksRules::Level(BarracksRules::PlayerBarrack());
    // Suppose the barracks is at 3 and level 4 is too dear, so the view starts at 3. Once loaded
    // materials make 4 payable, StartLevel gives 4 and a view still on 3 jumps there, while one
    // browsed to 6 stays put.
    if (level != barrackLevel || (showLevel == startLevel && StartLevel(level, minLevel) != startLevel))
        OnEnable();
}

void UIBarracksUpgrade::OnEnable() {
    barrackLevel = BarracksRules::Level(BarracksRules::PlayerBarrack());
    showLevel = startLevel = StartLevel(barrackLevel, minLevel);
    UpdateData();
}

void UIBarracksUpgrade::OnPrev() {
    // The levels are unsigned, so 0 - 1 would wrap to 4294967295; the test comes before the
    // subtraction.
    showLevel = showLevel > minLevel ? showLevel - 1 : minLevel;
    UpdateData();
}

void UIBarracksUpgrade::OnNext() {
    showLevel = std::min(showLevel + 1, maxLevel);
    UpdateData();
}

void UIBarracksUpgrade::OnUpgrade() {
    if (enable)
        OnClickUpgrade();
    else
        MessageBox::Set(Localize("UI_Craft_00010"));
}

void UIBarracksUpgrade::OnClickUpgrade() {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_BARRACK_LEVELUP>())
        return;
    Network::Packets().Send_ReqBarrackLevelup(StoreReply(&StoreLevelUp, Bind(this, &UIBarracksUpgrade::OnLevelUp)));
}

void UIBarracksUpgrade::OnLevelUp(bool succeeded) {
    if (!succeeded) {
        InterAttention::Set(Localize("UI_Barrack_0002"));
        return;
    }
    // The level is read back from the stored data, so StoreLevelUp must have run by now. The shown
    // level stays: going from 3 to 4 while viewing 4 turns the page from an offer into the level
    // owned.
    barrackLevel = BarracksRules::Level(BarracksRules::PlayerBarrack());
    UpdateData();
    InterAttention::Set(Localize("UI_Barrack_0001"));
    BadgeManager::InstanceCheck("InterMineMap.BadgeCheckBarrackUpgrade");
    if (const auto window = InterMineBarracks::Opened())
        window->UpdateTab();
}

void UIBarracksUpgrade::UpdateData() {
    const bool next = showLevel == barrackLevel + 1;
    const auto row = BarracksRules::BarrackRow(showLevel);
    // Null unless the next level is shown, which keeps the highlight of changed values off the
    // other pages.
    const auto below = next ? BarracksRules::BarrackRow(barrackLevel) : nullptr;

    textName->SetText(Localize("UI_Barrack_0030", showLevel));
    for (const Ref<Text>& label : textAbility)
        Controls::SetActive(label, static_cast<bool>(row));
    if (row) {
        GameData::SetIcon(imgBarrack, row->dwBuildIndex);
        if (const Ref<Text> slots = Nth(textAbility, 0)) {
            const bool changed = below && below->dwRecruitSlot != row->dwRecruitSlot;
            const std::string count =
                changed ? Format(kChanged, row->dwRecruitSlot) : Format("{0}", row->dwRecruitSlot);
            slots->SetText(Localize("UI_Barrack_0031", count));
        }
        for (int32_t line = 0; line < 4; ++line) {
            const Ref<Text> label = Nth(textAbility, static_cast<size_t>(line) + 1);
            if (!label)
                continue;
            // A row with fewer lines than the view hides the rest.
            const auto ability = row->Ability.At(line);
            const auto order = ability.index != 0 ? TableHelper::FindAbilityOrder(ability.index) : nullptr;
            label->Object()->SetActive(static_cast<bool>(order));
            if (!order)
                continue;
            const auto before = below ? below->Ability.At(line) : _TABLE_BARRACK::_ABILITY{};
            const bool changed = below && before.count != ability.count;
            label->SetText(Format(changed ? "{0} <color=#E9A449>{1}</color>" : "{0} {1}", order->AbilityName(),
                                  order->GetString(static_cast<double>(ability.count))));
        }
    }

    btnPrev->SetInteractable(showLevel != minLevel);
    btnNext->SetInteractable(showLevel != maxLevel);
    btnUpgrade->SetInteractable(next);
    goMaterial->SetActive(next);

    // Cleared first, so a page that is not the next level, or has no row, leaves OnUpgrade with
    // the message instead of the request.
    enable = false;
    if (next && row) {
        bool covered = true;
        for (size_t cost = 0; cost < std::max(itemCost.size(), textCost.size()); ++cost) {
            const auto material = row->Material.At(cost);
            const Ref<ItemSlot> slot = Nth(itemCost, cost);
            const Ref<Text> label = Nth(textCost, cost);
            Controls::SetActive(slot, material.dwItemID != 0);
            Controls::SetActive(label, material.dwItemID != 0);
            if (material.dwItemID == 0)
                continue;
            if (slot)
                slot->SetTableCount(material.dwItemID, 0);
            const int64_t owned =
                Zelqor::Extensions_Struct::GetItemCount(GameData::Inst()->UserData(), material.dwItemID);
            // Owning 30 of a needed 50 paints the count red and makes covered false, and the &&
            // keeps it false whatever the later materials give.
            const bool enough = owned >= material.dwAmount;
            covered = covered && enough;
            Controls::SetText(label, Format(enough ? "{0}\n/ {1}" : "<color=\"red\">{0}</color>\n/ {1}",
                                            GameUtils::GetUnitNumber(owned), material.dwAmount));
        }
        enable = covered;
    }

    // With the barracks at 3 of 10, page 3 shows 0028, page 5 shows 0034, and pages 2 and 4 show
    // nothing; at 10 of 10, page 10 shows 0029.
    const bool message = !next && showLevel >= barrackLevel;
    textMessage->Object()->SetActive(message);
    if (message)
        textMessage->SetText(Localize(showLevel > barrackLevel ? "UI_Barrack_0034"
                                      : showLevel == maxLevel  ? "UI_Barrack_0029"
                                                               : "UI_Barrack_0028"));

    const bool dot = InterMineMap::BadgeCheckBarrackUpgrade({});
    // While the badge is on, exactly one mark holds: with the barracks at 3, page 4 lights the
    // first, page 5 the second, and page 3 or lower the third.
    const std::array marks{dot && next, dot && showLevel > barrackLevel + 1, dot && showLevel < barrackLevel + 1};
    for (size_t mark = 0; mark < goMarkNew.size(); ++mark)
        Controls::SetActive(goMarkNew[mark], mark < marks.size() && marks[mark]);
}
