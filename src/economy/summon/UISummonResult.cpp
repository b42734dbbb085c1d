/*
 * Runs a series of summons for the card it was given and shows what each reply brought. A press
 * settles payment and pause and starts a repeater; each step checks points, loading, room and the
 * weekly limit before it sends. The reply is stored first, drawn a frame later and then
 * acknowledged. Drawing takes slots from caches kept by grade, which OnUpdate reveals one after
 * the other unless the reveal is skipped. The flags in `showType` tie these parts together, and a
 * card has to be set before OnOpen, which does nothing without one.
 */
#include "economy/summon/UISummonResult.h"

#include "battle/hud/InterInGame.h"
#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "economy/summon/InterSummon.h"
#include "economy/summon/SummonCost.h"
#include "economy/summon/UISummonType.h"
#include "engine/base/Random.h"
#include "engine/base/StableSort.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Grid.h"
#include "enhance/cards/UICollectionGoldCard.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/slots/ItemSlotThin.h"
#include "mine/base/InterMineMap.h"
#include "mine/exchange/InterMineExchange.h"
#include "mine/exchange/UIKeeperCardSummon.h"
#include "net/PacketManager.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/packets/player/SummonPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UISummonResult);

using namespace Zelqor;
using namespace Zelqor::Packet;

namespace {

constexpr int32_t kFigures = 14;
constexpr int32_t kGuardianCards = 37;
constexpr int32_t kRubyJackpot = 41;
constexpr int32_t kMostSpread = 30;
constexpr int32_t kMostCards = 600;
// The largest int32_t, a number of steps that no series reaches in practice, so a continued series
// ends by a step that is turned down.
constexpr int32_t kAllSteps = 2147483647;
constexpr int32_t kWeeklyJackpots = UISummonType::maxWeeklySummonCount;

// Takes a summon index, not a summon type. Both ends belong to the range, so whatever value the
// enum puts between them counts as a slate.
bool IsSlateIndex(int32_t index) {
    return index >= Enum::SUMMONTYPE_FIRE_SLATE && index <= Enum::SUMMONTYPE_DARK_SLATE;
}

// Types 14, 37 and 31 to 33 have limited space for what they give. For them FreeRoom is compared
// with a button's count at the press, before each step and when the buttons are restored.
bool NeedsRoom(int32_t summonType) {
    return summonType == kFigures || summonType == kGuardianCards || (summonType >= 31 && summonType <= 33);
}

void StoreSummon(const _PACKET_RESPONSE_SUMMON_OPEN& reply) {
    const Shared<Struct::_USER_DATA>& record = GameData::Inst()->UserData();
    Extensions_Packet::UpdatePoint(record, reply.llPoint);
    StoreIfSent(record->nSummonExp, reply.nSummonExp);
    StoreIfSent(record->SummonADReward, reply.SummonADReward);
    Extensions_Packet::UpdateObtainableRuby(record, reply.nMaxRuby, reply.nGainRuby);
    // Assigned outright, unlike the experience and the video count, which go through StoreIfSent.
    record->nWeeklySummonCount = reply.nWeeklySummonCount;
    if (const auto hud = InterInGame::Find()) {
        hud->UpdatePoint();
        hud->UpdateObtainableRuby();
    }
}

// Where a spread card lands only decorates the reveal, so it keeps out of the game logic's stream.
RandomStream& SpreadRandom() {
    // Seeded once, by the frame count at the first spread; later spreads go on in the same stream.
    static RandomStream stream(static_cast<uint64_t>(Time::FrameCount()));
    return stream;
}

// Each card of count n becomes n cards of one, each put in at a random place. No summon gives more cards than the
// largest summon has summons, whatever counts a reply names.
UISummonResult::Rewards Spread(const UISummonResult::Rewards& rewards) {
    UISummonResult::Rewards list = UISummonResult::Rewards::Make();
    for (const Shared<_REWARD_ITEM>& reward : rewards) {
        if (!reward)
            continue;
        // The cap is tested for each single card, so it can cut a stack short: counts of 400 and
        // 300 give 400 cards of the first and 200 of the second.
        for (int64_t n = 0; n < reward->nCount && list.Count() < kMostCards; ++n) {
            // A copy, so that the reply's own entry keeps its full count. The grade and slot kind
            // that Send_SummonOpen filled in before are copied along.
            auto single = MakeShared<_REWARD_ITEM>(*reward);
            single->nCount = 1;
            const int32_t place = list.empty() ? 0 : SpreadRandom().Range(0, list.Count());
            list.Insert(static_cast<size_t>(place), single);
        }
    }
    return list;
}

} // namespace

// Answers `response` in one of three ways: a refusal with an empty list, the reply's stacked
// rewards, or the same rewards spread out as single cards.
void UISummonResult::Send_SummonOpen(int32_t nSummonID, int64_t nCount, int32_t costType, Summoned response,
                                     bool spread) {
    Network::Packets().Send_SummonOpen(
        HandleReply([response, nCount, spread](const _PACKET_RESPONSE_SUMMON_OPEN& reply) {
            if (reply.nReturnCode <= 0) {
                // The listener lays out nothing for the empty list and, the code not being
                // positive, acknowledges its step with false.
                response(reply.nReturnCode, 0, 0, Rewards::Make());
                // No room for more guardian cards: the base's load brings them as the server holds them.
                if (reply.nReturnCode == Zelqor::ErrorCode::ERROR_SENTINEL_INVENTORY_OVER)
                    InterMineMap::Send_LoadArcana();
                UIPlayerInfo::ErrorSign(1);
                return;
            }
            StoreSummon(reply);
            if (!response)
                return;
            for (const Shared<_REWARD_ITEM>& reward : reply.RewardItem) {
                // A reward whose item has no row keeps the fields it came with and marks nothing
                // dirty, but it stays in the list handed on.
                const auto row = reward ? TableManager::instance().mTableItem.Find(reward->nItemID) : nullptr;
                if (!row)
                    continue;
                reward->equipItemType = static_cast<Enum::eEQUIPSLOT>(row->dwEquipItemType);
                // AddItemSlot later picks the slot's template by this grade, so it has to be set
                // before the rewards are handed on.
                reward->gradeMain = static_cast<Enum::eITEMGRADE>(row->dwGradeMain);
                reward->gradeSub = row->dwGradeSub;
                // OnCloseUpdate asks for these marks to choose between reloading the guardian
                // cards and the bag.
                InventoryData::AddDirty(static_cast<int32_t>(row->dwEquipItemType));
            }
            // A summon of 30 is still spread, one of 100 stays stacked. The spread answer passes 0
            // as index and lucky effect, so PlayFX starts no effect for it.
            if (!spread || nCount > kMostSpread || IsSlateIndex(reply.nSummontype))
                response(reply.nReturnCode, reply.nSummontype, reply.nLucky, reply.RewardItem);
            else
                response(reply.nReturnCode, 0, 0, Spread(reply.RewardItem));
        }),
        nSummonID, static_cast<int32_t>(nCount), costType);
}

// Opening

void UISummonResult::OnOpen() {
    if (!card)
        return;
    if (caches.empty())
        caches.resize(kCaches);
    Object()->SetActive(true);
    // The templates themselves stay hidden; what the grid shows are copies of them.
    for (const Ref<ItemSlotThin>& base : baseItems)
        Controls::SetActive(base, false);
    // No list of slots is this long, so OnUpdate has nothing to reveal until Play sets the index
    // back to 0.
    index = kNoReveal;
    fTime = 0;
    // This drops the skip and continue flags as well, which a new reveal in Play would keep.
    showType = ShowType::None;
    Controls::SetActive(goOption, true);
    for (const Ref<SummonCost>& cost : summonCosts) {
        cost->Clear();
        cost->button->SetInteractable(true);
        // These buttons call this panel directly, while the card's own go through
        // UISummonType::OnButtonSummon.
        cost->onButton = Bind(this, &UISummonResult::OnButtonSummon);
    }
    UpdateData();
    for (const Ref<SceneObject>& fx : fxSummon)
        Controls::SetActive(fx, false);
}

// Works only from what the card holds by now: its row gives the prices and the unlocked buttons,
// its widgets the level and experience. Without a row the panel stays as it was.
void UISummonResult::UpdateData() {
    if (!card || !card->tbl)
        return;
    const Shared<_TABLE_SUMMONSTORE>& row = card->tbl;
    const int32_t item = card->costitem();
    GameData::SetIcon(iconCost, TableHelper::ItemIconID(item));
    textCost->SetText(GameUtils::GetDigitNumber(InterSummon::HavePoint(item)));
    Controls::SetActive(textLimit, false);
    // Bounded by both lists, so a button without an entry in `counts` gets no price here.
    for (size_t i = 0; i < summonCosts.size() && i < counts.size(); ++i)
        summonCosts[i]->ChangeCostType(row, card->costIndex(), counts[i], false);
    RestoreButtons(false);

    // The first three are always there but for the ruby jackpot's; the rest open with the summon level.
    const int32_t unlock = row->dwlvreward.At(1);
    if (toggleType.size() > 0)
        Controls::SetActive(toggleType[0], unlock > 0);
    // The fourth button needs an unlock of 2, the fifth 3 and the sixth 4. With an unlock of 2,
    // four buttons show.
    for (size_t i = 0; i < summonCosts.size(); ++i)
        summonCosts[i]->Object()->SetActive(i < 3 || unlock > static_cast<int32_t>(i) - 2);
    // This and the next test come after the loop, which would otherwise show the buttons again.
    // Red diamonds keep at most four buttons, the ruby jackpot two.
    if (card->summonIndex == Enum::SUMMONTYPE_RED_DIAMOND)
        for (size_t i = 4; i < summonCosts.size(); ++i)
            summonCosts[i]->Object()->SetActive(false);
    if (card->summonIndex == Enum::SUMMONTYPE_RUBY_JACKPOT)
        for (size_t i = 2; i < summonCosts.size(); ++i)
            summonCosts[i]->Object()->SetActive(false);

    sliderExp->SetRangeSilently(card->sliderExp->MinValue(), card->sliderExp->MaxValue());
    sliderExp->SetValueSilently(card->sliderExp->GetValue());
    textLevel->SetText(card->textLevel->GetText());
    textExp->SetText(card->textExp->GetText());
}

// Room for cards, or the weekly limit of the ruby jackpot, says which buttons may be pressed. Short of the series'
// end, room only takes buttons away: those that a series has turned off stay off until it is over.
void UISummonResult::RestoreButtons(bool seriesOver) {
    if (!card)
        return;
    const int32_t type = card->summonType;
    if (NeedsRoom(type)) {
        const int32_t room = SummonCost::FreeRoom(type);
        // With room for 40 in the middle of a series, the buttons for 100 and more go off and the
        // rest stay as they are. Once the series is over, those for 1, 10 and 30 come on again.
        for (const Ref<SummonCost>& cost : summonCosts)
            if (seriesOver || room < cost->count)
                cost->button->SetInteractable(room >= cost->count);
    } else if (type == kRubyJackpot) {
        SummonCost::ShowWeeklyJackpots(textLimit, summonCosts);
    }
}

// A series

bool UISummonResult::SlateSummon() const {
    return card && IsSlateIndex(card->summonIndex);
}

// Starts a series from a button of this panel or of the card. The choices made here, `pressed`,
// `payment`, `delay` and `spreadCards`, hold for all steps of the series.
void UISummonResult::OnButtonSummon(const Ref<SummonCost>& cost) {
    // Play without Done is a reveal still running, and a press is ignored then. With both flags
    // set, a value of 3 in the low bits, the slots are all revealed and a press counts.
    if (!card || !cost || cost->summonID == 0 || (showType & (ShowType::Play | ShowType::Done)) == ShowType::Play)
        return;
    spreadCards = false;
    const int32_t type = cost->summonType;
    if (NeedsRoom(type)) {
        spreadCards = type == kGuardianCards;
        // Checked here to tell the player at once. OnStep checks again without a message, as the
        // room shrinks while a series goes on.
        if (SummonCost::FreeRoom(type) < cost->count) {
            MessageBox::Set(Localize("ERROR_AUCTION_INVENTORY_OVER"));
            return;
        }
    }
    // The card sets bOption to false for its video button, which hides the options for that
    // summon.
    Controls::SetActive(goOption, cost->bOption);
    // They stay off until OnSeriesDone; the redraw after each reply can turn more of them off but
    // none on.
    for (const Ref<SummonCost>& button : summonCosts)
        button->button->SetInteractable(false);
    pressed = cost;
    // 0 is kept for a card whose bAD() holds, so the cost index is sent one higher: index 0 goes
    // out as 1. OnStep skips the check of points when this is 0.
    payment = card->bAD() ? 0 : cost->costIndex + 1;
    // Larger summons pause longer between steps: 3 from 30 up, 2 from 10 to 29, and below that 1,
    // or 2 for slates.
    if (cost->count >= 30)
        delay = 3;
    else if (cost->count >= 10)
        delay = 2;
    else
        delay = SlateSummon() ? 2.0f : 1.0f;
    // An earlier series has to end first, or two would run on the same `pressed` and `payment`.
    StopAllTasks();
    // The number of steps is settled here, but OnStep looks at the continue flag again, so
    // switching the toggle off ends a long series at its next step.
    StartTask(Network::PacketManager::Repeater((showType & ShowType::Continue) != 0 ? kAllSteps : 1,
                                               Bind(this, &UISummonResult::OnStep), Bind(this, &UISummonResult::Gap),
                                               Bind(this, &UISummonResult::OnSeriesDone)));
}

// Handed over as a function rather than a number, so that the skip flag is read whenever the pause
// is asked for.
float UISummonResult::Gap() const {
    return (showType & ShowType::Skip) != 0 ? 1.0f : delay;
}

// Each way out answers `acknowledge`: false when nothing is sent, otherwise whether the reply's
// code was positive, a frame after the reply came.
void UISummonResult::OnStep(int32_t i, Callback<bool> acknowledge) {
    // The panel may have been hidden since the step before.
    if (!Object()->ActiveInHierarchy() || !card || !pressed)
        return acknowledge(false);
    const int32_t item = card->costitem();
    if (payment != 0 && InterSummon::HavePoint(item) < pressed->cost) {
        acknowledge(false);
        MessageBox::Set(Localize("UI_summonstore_szText33"));
        return;
    }
    // Step 0 is the player's own press and goes out in any case; later ones need the continue
    // toggle to be still on.
    const bool wanted = i == 0 || (showType & ShowType::Continue) != 0;
    if (wanted && InterLoading::bLoading) {
        // No summon goes out while a stage loads. The player who asked for one hears why nothing came once the
        // loading screen, which would hide the notice, is gone.
        acknowledge(false);
        CoroutineAgent::ChainRoutine(
            CoroutineAgent::WaitForCondition([] { return !InterLoading::bLoading; }),
            CoroutineAgent::Do([] { InterAttention::Set(Localize("UI_summon_wait_loading")); }));
        return;
    }
    if (wanted) {
        const int32_t type = pressed->summonType;
        if (NeedsRoom(type) && SummonCost::FreeRoom(type) < pressed->count)
            return acknowledge(false);
        // At the weekly limit the ruby jackpot falls through to the refusal at the end; other
        // types are not held by it.
        if (card->summonType != kRubyJackpot || CurrentPlayer().nWeeklySummonCount < kWeeklyJackpots) {
            scrollRect->SetVerticalNormalizedPosition(0);
            ClearCaches();
            // Emptied together with the caches, or OnUpdate could go on revealing slots that are
            // already free for the next reply.
            items.clear();
            const Ref<UISummonResult> self(this);
            Send_SummonOpen(
                pressed->summonID, pressed->count, payment,
                [self, acknowledge](int32_t code, int32_t summonIndex, int32_t lucky, const Rewards& rewards) {
                    // The reply is stored already; a panel that closing destroyed has nothing to draw.
                    CoroutineAgent::OnNextFrameRoutine([self, acknowledge, code, summonIndex, lucky, rewards] {
                        if (self)
                            self->OnSummoned(code, summonIndex, lucky, rewards, acknowledge);
                        else
                            acknowledge(false);
                    });
                },
                spreadCards);
            return;
        }
    }
    acknowledge(false);
}

// A refused summon is drawn too, with an empty list, so the card and the prices are refreshed
// before the false answer.
void UISummonResult::OnSummoned(int32_t code, int32_t summonIndex, int32_t lucky, Rewards rewards,
                                Callback<bool> acknowledge) {
    ShowRewards(summonIndex, lucky, std::move(rewards));
    acknowledge(code > 0);
}

void UISummonResult::ShowRewards(int32_t summonIndex, int32_t lucky, Rewards rewards) {
    if (!rewards.empty() && pressed) {
        if (pressed->summonType == kGuardianCards) {
            StableSort(rewards, [](const Shared<_REWARD_ITEM>& x, const Shared<_REWARD_ITEM>& y) {
                // Ordered by the last digit of the item id, then star grade, then expansion level,
                // each from high to low. An id ending in 5 comes before one ending in 3, whatever
                // the digits before. Equal cards keep the random order of the spread.
                if (x->nItemID % 10 != y->nItemID % 10)
                    return x->nItemID % 10 > y->nItemID % 10;
                if (x->nStarGradeLevel != y->nStarGradeLevel)
                    return x->nStarGradeLevel > y->nStarGradeLevel;
                return x->nExpansionLevel > y->nExpansionLevel;
            });
        } else if (pressed->count >= 30 || IsSlateIndex(summonIndex)) {
            // Summons of 30 or more and slates are put in the order of CompareTo; smaller ones
            // keep the order of the reply.
            StableSort(rewards, [](const Shared<_REWARD_ITEM>& x, const Shared<_REWARD_ITEM>& y) {
                return Extensions_Packet::CompareTo(x, y) < 0;
            });
        }
    }
    // A reward that gets no slot, for want of a template for its grade, is left out of `items`, so
    // the reveal meets no gaps.
    for (const Shared<_REWARD_ITEM>& reward : rewards)
        if (reward)
            if (const Ref<ItemSlotThin> slot =
                    AddItemSlot(static_cast<int32_t>(reward->gradeMain), reward->nItemID, reward->nCount,
                                reward->nStarGradeLevel, reward->nExpansionLevel, reward->nCost))
                items.push_back(slot);
    // A slot taken from the cache still has its old place in the grid, so each is moved to its
    // place in `items`.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->Object()->SetSiblingIndex(static_cast<int32_t>(i));
    // The card goes first: it finds the row for the experience just stored, and UpdateData below
    // copies from it.
    if (card)
        card->UpdateData();
    UpdateData();
    Play();
    PlayFX(lucky);
}

void UISummonResult::OnSeriesDone() {
    showType &= ~ShowType::Play;
    if (!card)
        return;
    const int32_t type = card->summonType;
    // These types may have run out of room or of weekly summons, so their buttons are judged again
    // instead of all being turned on.
    if (NeedsRoom(type) || type == kRubyJackpot)
        return RestoreButtons(true);
    for (const Ref<SummonCost>& cost : summonCosts)
        cost->button->SetInteractable(true);
}

// Slots

void UISummonResult::ClearCaches() {
    if (caches.empty())
        caches.resize(kCaches);
    for (auto& cache : caches)
        for (Cached& cached : cache) {
            if (cached.slot)
                cached.slot->Object()->SetActive(false);
            // Marks the slot as free for AddItemSlot, which also passes over an entry whose slot
            // is gone.
            cached.filter = false;
        }
}

// Takes a free slot of the grade's template or makes a new one, fills it and leaves it in its
// ready state, to be revealed later. Returns an empty reference when the grade is negative or has
// no template or cache.
Ref<ItemSlotThin> UISummonResult::AddItemSlot(int32_t grade, int32_t nItemID, int64_t nCount, int32_t starGradeLevel,
                                              int32_t expansionLevel, int32_t frameType) {
    if (caches.empty() || grade < 0 || grade >= static_cast<int32_t>(baseItems.size()))
        return {};
    // While skipping, all grades share the first template and its cache.
    const auto t = static_cast<size_t>((showType & ShowType::Skip) != 0 ? 0 : grade);
    if (t >= caches.size() || !baseItems[t])
        return {};
    std::vector<Cached>& cache = caches[t];
    Cached* chosen = nullptr;
    // The loop does not stop at the first find, so the last free slot is taken. That does no harm
    // to the order, since ShowRewards places the slots afterwards.
    for (Cached& cached : cache)
        if (!cached.filter && cached.slot)
            chosen = &cached;
    if (!chosen) {
        cache.push_back({Instantiate(baseItems[t], grid->Object()), false});
        // This pointer holds only until the cache grows again, which does not happen within this
        // call.
        chosen = &cache.back();
    }
    // Without this mark the next reward of the same reply would take the same slot and overwrite
    // it.
    chosen->filter = true;
    const Ref<ItemSlotThin> slot = chosen->slot;
    slot->Object()->SetActive(true);
    slot->Object()->SetName(FormatValue(nItemID));
    slot->SetTable(nItemID, nCount);
    // Kinds whose squares show no count, such as figures, still come stacked from a large summon: the result says
    // how many of each it gave.
    if (nCount > 1 && Zelqor::Extensions_Struct::IsHideCount(static_cast<int32_t>(slot->equipItemType),
                                                             static_cast<int32_t>(slot->itemType)))
        Controls::SetText(slot->textCount, Localize("UI_summonstore_stacked", GameUtils::GetDigitNumber(nCount)));
    slot->PlayReady();
    if (EquipSlotTool::IsSlate(static_cast<int32_t>(slot->equipItemType)))
        Controls::SetActive(slot->textGrade, false);
    else if (EquipSlotTool::IsGuardianCard(static_cast<int32_t>(slot->equipItemType))) {
        slot->SetOption(expansionLevel);
        slot->UpdateGuardianCard(nItemID, grade, starGradeLevel, frameType);
    }
    return slot;
}

// Revealing

void UISummonResult::Play() {
    const bool skipping = (showType & ShowType::Skip) != 0;
    // The mask 240 keeps Skip (16) and Continue (32) and drops Play and Done: 35 becomes 32, and
    // with Play 33.
    showType = (showType & ShowType::CLEARMASK) | ShowType::Play;
    if (skipping) {
        // All slots play at once, so the reveal counts as done and OnUpdate has none left to
        // start.
        showType |= ShowType::Done;
        for (const Ref<ItemSlotThin>& slot : items)
            slot->Play();
        return;
    }
    for (const Ref<ItemSlotThin>& slot : items)
        slot->PlayReady();
    index = 0;
    fTime = 0;
}

void UISummonResult::OnUpdate() {
    if ((showType & ShowType::Play) == 0)
        return;
    if ((showType & ShowType::Done) != 0) {
        fTime += Time::Delta();
        return;
    }
    // An empty reply stops here and never gets Done; its Play flag goes in OnSeriesDone.
    if ((showType & ShowType::Skip) != 0 || index >= static_cast<int32_t>(items.size()))
        return;
    fTime += Time::Delta();
    // At most one slot starts per frame, and the time left over is dropped. At a gap of 0.02, 30
    // slots take at least 0.6 to start.
    if (fTime < gapRate)
        return;
    fTime = 0;
    if (const Ref<ItemSlotThin>& slot = items[static_cast<size_t>(index)])
        slot->Play();
    ++index;
    // Done is set when the last slot has started, not when its effect has ended.
    if (index >= static_cast<int32_t>(items.size()))
        showType |= ShowType::Done;
}

// Switching on also finishes a reveal under way, by playing the skip on each slot laid out.
// Switching off leaves Done as it is, so nothing already shown is revealed again.
void UISummonResult::OnToggleSkip(bool bValue) {
    if (!bValue) {
        showType &= ~ShowType::Skip;
        return;
    }
    showType |= ShowType::Skip | ShowType::Done;
    for (const Ref<ItemSlotThin>& slot : items)
        if (slot)
            slot->PlaySkip();
}

// A series started with a single step is not lengthened by this, since the number of steps was
// settled at the press.
void UISummonResult::OnToggleContinue(bool bValue) {
    if (bValue)
        showType |= ShowType::Continue;
    else
        showType &= ~ShowType::Continue;
}

// `fxIndex` counts from 1: 1 lights the first effect, 0 or less only turns all of them off, and a
// number past the list lights none.
void UISummonResult::PlayFX(int32_t fxIndex) {
    if (!SlateSummon())
        return;
    for (const Ref<SceneObject>& fx : fxSummon)
        Controls::SetActive(fx, false);
    if (fxIndex <= 0)
        return;
    if (fxIndex <= static_cast<int32_t>(fxSummon.size()))
        Controls::SetActive(fxSummon[static_cast<size_t>(fxIndex - 1)], true);
    // A closing still pending from the last reply would cut the new effect short.
    CancelInvoke();
    // The method is named by text, so renaming CloseFX means changing this string too.
    Invoke("CloseFX", (showType & ShowType::Skip) != 0 ? 0.5f : 1.0f);
}

void UISummonResult::CloseFX() {
    CancelInvoke();
    for (const Ref<SceneObject>& fx : fxSummon)
        Controls::SetActive(fx, false);
}

void UISummonResult::CancelSummoning() {
    if (!Object()->ActiveInHierarchy() || (showType & ShowType::Continue) == 0)
        return;
    // A summon already sent is still drawn; the next step finds the flag gone and ends the series.
    showType &= ~ShowType::Continue;
    if (toggleType.size() > 1)
        toggleType[1]->SetIsOn(false);
}

// Hiding and closing

void UISummonResult::OnDisable() {
    // Only the reveal ends here; the toggles are switched off one by one below.
    showType &= ShowType::CLEARMASK;
    for (const Ref<Toggle>& toggle : toggleType)
        if (toggle)
            toggle->SetIsOn(false);
    for (const Ref<ItemSlotThin>& base : baseItems)
        Controls::SetActive(base, false);
    // The slots are children of the grid, which is emptied next, so cached references would lead
    // to destroyed objects. The nine lists themselves stay.
    for (auto& cache : caches)
        cache.clear();
    GameUtils::DestroyAllChild(grid->Object());
    items.clear();
    StopAllTasks();
    // Not while the game itself is shutting down. The store is redrawn while it is loaded, shown or not.
    if (const auto store = UGUIManager::GetLoaded<InterSummon>(); store && GameData::Inst())
        store->UpdateCost();
}

void UISummonResult::OnClose() {
    OnCloseUpdate();
}

// Hides the panel, then has the server's state fetched again for what the summons changed, either
// the guardian cards or the bag and the gold-card collection.
void UISummonResult::OnCloseUpdate() {
    Object()->SetActive(false);
    BadgeManager::InstanceCheckMethodName("InterSummon");
    if (const auto exchange = InterMineExchange::Opened())
        exchange->GetKeeperCardSummon()->UpdatePoint();
    // Guardian cards come with the base; a summon of them reloads it in place of the bag.
    if (InventoryData::IsDirty(Zelqor::InventoryType::GuardianCard)) {
        InterMineExchange::ReloadGuardianCards();
        for (auto& cache : caches)
            cache.clear();
        return;
    }
    // The badges depend on the bag, so they are checked in the callback. It ignores its flag and
    // checks them even when no bag arrived.
    InterInventory::Send_InventoryInfo([](bool /*arrived*/) {
        InterInventory::BadgeAllCheck(0);
        BadgeManager::InstanceCheck("InterTreasure.BadgeCheckRelic1");
    });
    UICollectionGoldCard::Send_GoldcardCollectionInfo(
        [] {
            BadgeManager::InstanceCheck("InterInventory.BadgeCheckInven.1051");
            BadgeManager::InstanceCheck("InterInventory.BadgeCheckInven.1052");
            BadgeManager::InstanceCheck("InterInventory.BadgeCheckInven.1053");
            BadgeManager::InstanceCheck("UIGoldCardExpansion.BadgeCheckCondition");
        },
        true);
    for (auto& cache : caches)
        cache.clear();
}
