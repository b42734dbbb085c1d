/*
 * Stages the summon window, its results and its rate tables. OpenOn gives the player currency and
 * summon progress, opens the window and switches to a tab; Card then finds the card of a summon
 * type in it. The result views fill the panel with slots by hand instead of making a summon, and
 * the rate views hand a card to the window. The keeper card's popup stands apart and is made
 * straight from its template.
 */
#include "economy/summon/InterSummon.h"
#include "economy/summon/UISummonRateKeeperCard.h"
#include "economy/summon/UISummonResult.h"
#include "economy/summon/UISummonType.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"

using namespace Zelqor::Enum;

namespace {

// The summon types here are what Card looks up; kFigure below is an item ID instead.
constexpr int32_t kWeapons = 1;
constexpr int32_t kFireSlates = 20;
constexpr int32_t kRubyJackpot = 41;
constexpr int32_t kFigures = 14;
constexpr int32_t kFigure = 160021;
/// More experience than the last summon level needs.
constexpr int32_t kBeyondTheTopLevel = 1'000'000;

/// A player some way into every kind of summon, with tickets and diamonds to pay for them.
void GiveSummons() {
    const auto& player = GameData::Inst()->UserData();
    // Only the first entry spells out std::pair. The loop's list takes its type from that one, and
    // the braced entries after it are converted to it.
    for (const auto [point, amount] : {std::pair{DIAMOND, 12500},
                                       {WEAPON_SUMMON_TICKET, 35},
                                       {AMOR_SUMMON_TICKET, 8},
                                       {ACC_SUMMON_TICKET, 3},
                                       {MOON_STONE, 400},
                                       {GOLD_KEY_SUMMON_TICKET, 2}})
        player->llPoint.TrySet(point, amount);
    player->nSummonExp.TrySet(SUMMONTYPE_WEAPON, 95);
    player->nSummonExp.TrySet(SUMMONTYPE_ARMOR, 12);
    player->SummonADReward.TrySet(SUMMONTYPE_ARMOR, 1);
    player->nWeeklySummonCount = 3;
}

Ref<InterSummon> OpenOn(std::string_view tab, bool topLevel = false) {
    GiveSummons();
    // Has to follow GiveSummons, which sets the weapon experience to 95 and would otherwise
    // overwrite the higher amount.
    if (topLevel)
        GameData::Inst()->UserData()->nSummonExp.TrySet(SUMMONTYPE_WEAPON, kBeyondTheTopLevel);
    const Ref<InterSummon> store = UGUIManager::Open<InterSummon>();
    // An empty name leaves the window on the tab it opens with.
    if (!tab.empty())
        store->Object()->FindDescendant(tab)->GetComponent<Toggle>()->SetIsOn(true);
    StepFrames(2);
    return store;
}

Ref<UISummonType> Card(const Ref<InterSummon>& store, int32_t summonType) {
    // Cards are objects named after their summon type, so type 14 is looked up as "14".
    return store->Object()->FindDescendant(FormatValue(summonType))->GetComponent<UISummonType>();
}

} // namespace

GALLERY_OPENS(InterSummon) {
    OpenOn("");
}

GALLERY_VIEW(InterSummon_Video) {
    OpenOn("tabVideo");
}

GALLERY_VIEW(InterSummon_Scrolls) {
    OpenOn("tabTickets");
}

GALLERY_VIEW(InterSummon_Slates) {
    OpenOn("tabSlates");
}

GALLERY_VIEW(InterSummon_GoldCards) {
    OpenOn("tabGoldCards");
}

namespace {

void ShowResult(bool topLevel) {
    const Ref<InterSummon> store = OpenOn("", topLevel);
    const Ref<UISummonResult> panel = store->uiSummonResult;
    // The card is set before the panel opens, so that the panel knows which summon the result
    // belongs to.
    panel->SetuiSummonType(Card(store, kWeapons));
    panel->OnOpen();
    // The slots go in between OnOpen and Play. The first argument cycles through 1 to 3 and the
    // item through 10001 to 10008: for i = 10 they are 2 and 10003.
    for (int32_t i = 0; i < 24; ++i)
        panel->items.push_back(panel->AddItemSlot(1 + i % 3, 10001 + i % 8, 1, 0, 0, 0));
    panel->Play();
    panel->OnToggleSkip(true);
    StepFrames(2);
}

} // namespace

GALLERY_VIEW(InterSummon_Result) {
    ShowResult(false);
}

// A hundred figures, which come stacked: each stack says how many it holds.
GALLERY_VIEW(InterSummon_FigureStacks) {
    const Ref<InterSummon> store = OpenOn("");
    const Ref<UISummonResult> panel = store->uiSummonResult;
    panel->SetuiSummonType(Card(store, kFigures));
    panel->OnOpen();
    // The counts have one, two and four digits, so that short and long numbers both show on the
    // slots. At i = 5 the first argument is 1 + 5 % 4 = 2 and the stack holds a single figure.
    const int64_t stacks[] = {4, 9, 15, 21, 25, 1, 1'200};
    for (size_t i = 0; i < std::size(stacks); ++i)
        panel->items.push_back(panel->AddItemSlot(1 + static_cast<int32_t>(i % 4), kFigure, stacks[i], 0, 0, 0));
    panel->Play();
    panel->OnToggleSkip(true);
    StepFrames(2);
}

// At the last level every button of the result shows, up to 600 summons.
GALLERY_VIEW(InterSummon_ResultTopLevel) {
    ShowResult(true);
}

GALLERY_VIEW(InterSummon_Rates) {
    const Ref<InterSummon> store = OpenOn("");
    store->OnOpenSummonRate(Card(store, kWeapons));
    StepFrames(2);
}

GALLERY_VIEW(InterSummon_SlateRates) {
    const Ref<InterSummon> store = OpenOn("tabSlates");
    // The card is looked up after OpenOn has switched to the slates, whereas the weapon and ruby
    // cards are found with the first tab open.
    store->OnOpenSummonRate(Card(store, kFireSlates));
    StepFrames(2);
}

GALLERY_VIEW(InterSummon_RubyRates) {
    const Ref<InterSummon> store = OpenOn("");
    store->OnOpenSummonRate(Card(store, kRubyJackpot));
    StepFrames(2);
}

GALLERY_VIEW(UISummonRateKeeperCard) {
    // Made from its template under the popup group, so this view needs neither the summon window
    // nor GiveSummons.
    const Ref<UISummonRateKeeperCard> popup =
        Resources::RequireTemplate("Datas/UI/Summon/UISummonRateKeeperCard")
            ->Instantiate(UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::Popup))
            ->GetComponent<UISummonRateKeeperCard>();
    popup->OnOpen(SUMMONTYPE_GUARDIANCARD, 37, 2);
    StepFrames(2);
}
