/*
 * Works out how one stage stands for the player and draws it. SetData reads the table row, lets
 * StateOf compare it with the highest cleared zone, lays the level lock over that result and
 * leaves backgrounds and borders to SetZoneState. The state kept on the node then decides whether
 * an enter click gets through to OnClickStage.
 */
#include "modes/stages/UIStageNode.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/world/ZoneRows.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(UIStageNode);

namespace {

// An index past the end or an empty entry is skipped, so a node may carry fewer objects than there
// are looks.
template <class T>
void Show(const std::vector<Ref<T>>& objects, size_t index, bool active) {
    if (index < objects.size() && objects[index])
        GameUtils::SetActive(objects[index], active);
}

/// Red while the player falls short of the recommendation, green once it is met.
Color RecommendColor(int32_t ability, int64_t recommended) {
    return GameData::Inst()->CompareAbility(ability, recommended) < 0 ? Color::Red() : Color::Green();
}

} // namespace

UIStageNode::State UIStageNode::StateOf(const _TABLE_ZONE& row, uint32_t maxZone) {
    const auto cleared = TableManager::instance().mTableZone.Find(maxZone);
    // The frontier may have a higher id than maxZone, so this test must come before the id
    // comparison that would disable it.
    if (cleared && cleared->dwNextStage == row.dwID)
        return State::Normal;
    if (row.dwID > maxZone)
        return State::Disable;
    if (row.dwRepeatStage == 0)
        return State::Clear;
    // Repeatable stages far enough behind the frontier count as cleared.
    if (!cleared)
        return State::Repeat;
    // With m = 300150, ids below 200150 are Clear and 200150 itself is still Repeat. The last
    // branch includes its bound: m = 600150 clears up to and including 300150.
    const uint32_t m = cleared->dwID;
    const uint32_t id = row.dwID;
    bool clear = false;
    if (m <= 300100)
        clear = false;
    else if (m <= 402500)
        clear = id < m - 100000;
    else if (m <= 600100)
        clear = id < 300101;
    else
        clear = id <= m - 300000;
    return clear ? State::Clear : State::Repeat;
}

void UIStageNode::SetData(const Shared<_TABLE_ZONE>& row, uint32_t selected) {
    if (!row)
        return;
    zoneID = row->dwID;
    txtStage->SetText(Localize("UI_Stage3", row->dwZoneStage));
    const int64_t pen = row->Recommendations.At(ZONERECOMMEND_PEN);
    const int64_t hit = row->Recommendations.At(ZONERECOMMEND_HIT);
    const std::array<std::pair<std::string_view, int64_t>, 2> lines{{{"UI_Stage7", pen}, {"UI_Stage8", hit}}};
    const std::array<int32_t, 2> abilities{PENETRATION, HIT};
    for (size_t i = 0; i < txtRecommendation.size() && i < lines.size(); ++i) {
        txtRecommendation[i]->SetText(
            Localize(lines[i].first, GameUtils::GetUnitNumber(static_cast<double>(lines[i].second), 2)));
        txtRecommendation[i]->SetColor(RecommendColor(abilities[i], lines[i].second));
    }
    GameUtils::SetActive(goRewardIcon, row->dwZoneStage == 25 || row->dwZoneStage == 50);

    const auto& player = CurrentPlayer();
    state = StateOf(*row, static_cast<uint32_t>(player.nMaxZone));
    const int64_t level = row->Recommendations.At(ZONERECOMMEND_LEVEL2);
    const bool locked = level != 0 && player.llPoint.At(LEVEL2) < level;
    // A required level of 0 means no lock. The override has to precede SetInteractable and
    // SetZoneState, since both depend on state.
    if (locked) {
        state = State::Disable;
        txtLock->SetText(Localize("IG_string_level_3", level));
    }
    txtLock->Object()->Parent()->SetActive(locked);
    btnEnter->SetInteractable(Enterable());
    SetZoneState(selected == zoneID);
}

void UIStageNode::SetZoneState(bool selected) {
    // Exactly one of the three backgrounds applies, and selection wins over the state; a selected
    // row shows no border either.
    Show(goBG, 0, !selected && state == State::Disable);
    Show(goBG, 1, !selected && state != State::Disable);
    Show(goBG, 2, selected);
    Show(goBorder, 0, !selected && state == State::Playing);
    Show(goBorder, 1, !selected && state == State::Repeat);
    Show(goBorder, 2, !selected && state == State::Clear);
    if (!txtRecommendation.empty() && txtRecommendation[0])
        txtRecommendation[0]->Object()->Parent()->SetActive(selected || state != State::Clear);
}

void UIStageNode::OnClickEnter() {
    if (Enterable() && OnClickStage)
        OnClickStage(zoneID, 1);
}

// Unlike entering, this has no Enterable check, so locked and cleared stages can still show their
// details.
void UIStageNode::OnClickInfo() {
    SetZoneState(true);
    if (OnClickStage)
        OnClickStage(zoneID, 0);
}
