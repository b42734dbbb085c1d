// The option lines of an AbilityScroll: for each option place of an item or a blessing, its option or what opens it.

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "inventory/pages/UIInventorySlate.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using Controls::SetActive;

namespace {

using Lines = Ref<AbilityScroll>;
using AbilityRow = Shared<_TABLE_ITEM_ABILITY>;
using Options = SharedList<Shared<_RANDOM_ABILITY>>;

/// No item has more option places than this, whatever its rows say.
constexpr int32_t kMostPlaces = _ITEM_DATA::kRandomLineCount;
/// What opens a slate's places, from the first: the tier that its element's weakest slate has reached.
constexpr std::array kSlateTiers{7, 5, 3, 1};
constexpr std::array kFusionSlateTiers{14, 10, 6, 3, 1};
/// The offsets that lead from a pet's id to the ability row of its stars.
constexpr int64_t kPetSouls = 100000;
constexpr int64_t kPetStarRows = 1000;

TableManager& Tables() {
    return TableManager::instance();
}

/// An id that no row of the tables can have is the key of none.
AbilityRow FindAbilityRow(int64_t id) {
    return InRange(id, std::numeric_limits<uint32_t>::max())
               ? Tables().mTableItemAbility.Find(static_cast<uint32_t>(id))
               : nullptr;
}

template <size_t N>
std::optional<int32_t> Tier(const std::array<int32_t, N>& tiers, int32_t place) {
    return InRange(place, N) ? std::optional(tiers[place]) : std::nullopt;
}

const _USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

int32_t Places(const _TABLE_ITEM_ABILITY& row) {
    return std::clamp(row.dwRanAbilityMaxCount, 0, kMostPlaces);
}

/// The option of a place, or empty. Null for an ability without a row, which then has no line to decorate.
Ref<AbilityValue> AddOption(const Lines& lines, const Options& options, int32_t place) {
    const Shared<_RANDOM_ABILITY> option = options.At(place);
    const int32_t ability = option ? option->nIndex : 0;
    const Ref<AbilityValue> line = lines->AddAbility(ability, option ? option->nPoint : 0, 0);
    if (line && ability != 0)
        line->SetGrade(option->nGrade);
    return line;
}

bool HasOption(const Options& options, int32_t place) {
    const Shared<_RANDOM_ABILITY> option = options.At(place);
    return option && option->nIndex != 0;
}

/// The look of a place that is closed: its text, a lock and, unless `keepContent`, nothing else.
void LockLook(const Ref<AbilityValue>& line, std::string_view text, Color color, bool keepContent) {
    line->textValue->SetText(text);
    line->textValue->SetColor(color);
    SetActive(line->imageLock, true);
    if (!keepContent)
        SetActive(line->goContent, false);
}

/// A place opens at a level: locked lines say which, and a place that the level has reached may still wait for the
/// expansion that needs exactly that level.
struct Walk {
    const Lines& lines;
    const AbilityRow& row;
    const Options& options;
    std::string_view needKey;
    int32_t level = 0;
    int32_t expansionLevel = 0;
    /// Whether reaching the level is not enough while the next expansion asks for it.
    bool waitsForExpansion = false;

    void Run(int32_t equipSlot, const AbilityScroll::ItemLineAction& actionAbility) const {
        Run([&](int32_t place, const Ref<AbilityValue>& line) { actionAbility(equipSlot, place, line); });
    }

    void Run(const AbilityScroll::BlessLineAction& actionAbility) const {
        const int32_t expansion = row->GetExpansionLevel(expansionLevel);
        row->GetRandomAbilityCondition([&](int32_t place, int32_t need) {
            if (place >= kMostPlaces)
                return;
            const bool locked = level < need || (waitsForExpansion && need == level && expansion == level);
            const Ref<AbilityValue> line =
                locked ? lines->SetAbilityNeedLevel(Localize(needKey, need)) : AddOption(lines, options, place);
            if (line)
                actionAbility(place, line);
        });
    }
};

Shared<_SEAL_ITEM> FindSeal(int32_t sealGroup) {
    const Shared<_RELIC_DATA>& relics = Player().RelicData;
    return relics ? relics->Seal.Find(
                        [&](const Shared<_SEAL_ITEM>& seal) { return seal && seal->nSealGroup == sealGroup; })
                  : nullptr;
}

/// Every place: its option, or, closed without one, the locked look.
void AddPieceLines(const Lines& lines, const _TABLE_ITEM_ABILITY& row, const _ITEM_DATA& item, int32_t equipSlot,
                   const AbilityScroll::ItemLineAction& actionAbility) {
    const bool slate = Zelqor::EquipSlotTool::IsSlate(equipSlot);
    const bool fusion = UIInventorySlate::GroupTabIndex == UIInventorySlate::kFusion;
    for (int32_t place = 0; place < Places(row); ++place) {
        const Ref<AbilityValue> line = AddOption(lines, item.RandomAbility, place);
        if (!line)
            continue;
        if (!HasOption(item.RandomAbility, place) && place >= item.nExpansionLevel) {
            if (!slate) {
                LockLook(line, Localize("IG_string_szText_430"), AbilityValue::colorImpossible, /*keepContent=*/true);
            } else {
                // A place beyond the table of tiers says nothing of what opens it.
                const auto tier = fusion ? Tier(kFusionSlateTiers, place) : Tier(kSlateTiers, place);
                LockLook(line, tier ? Localize("UI_ElementalTablet19", *tier) : "", AbilityValue::colorPossible,
                         /*keepContent=*/false);
            }
        }
        actionAbility(equipSlot, place, line);
    }
}

/// A trainee's places belong to its company or kind: `options` and `open` are theirs, and a closed place names the
/// trainee that opens it, which comes at that place of `trainees`.
void AddTraineeLines(const Lines& lines, const _TABLE_ITEM_ABILITY& row, const Options& options, bool rescued,
                     int32_t open, const SharedList<Shared<_TABLE_ITEM>>& trainees, std::string_view needKey,
                     int32_t equipSlot, const AbilityScroll::ItemLineAction& actionAbility) {
    for (int32_t place = 0; place < Places(row); ++place) {
        if (rescued && place < open) {
            if (const Ref<AbilityValue> line = AddOption(lines, options, place))
                actionAbility(equipSlot, place, line);
            continue;
        }
        const Shared<_TABLE_ITEM> trainee = trainees.At(place);
        LockLook(lines->AddString(""), trainee ? Localize(needKey, trainee->ItemName()) : "",
                 AbilityValue::colorPossible, /*keepContent=*/false);
    }
}

void AddConjurantLines(const Lines& lines, const _TABLE_ITEM_ABILITY& row, int32_t equipSlot,
                       const AbilityScroll::ItemLineAction& actionAbility) {
    const Shared<_BATTLE_CONJURANT_DATA> kind = Player().BattleConjurantData.Find(
        [&](const Shared<_BATTLE_CONJURANT_DATA>& group) { return group && group->nType == equipSlot; });
    AddTraineeLines(lines, row, kind ? kind->RandomAbility : Options(), static_cast<bool>(kind),
                    kind ? kind->nExpansionLevel : 0, UIInventoryConjurant::GetConjurantList(equipSlot),
                    "UI_BattleConjurant13", equipSlot, actionAbility);
}

void AddMercenaryLines(const Lines& lines, const _TABLE_ITEM_ABILITY& row, int32_t equipSlot,
                       const AbilityScroll::ItemLineAction& actionAbility) {
    const SharedList<Shared<_TABLE_ITEM>> company = UIInventoryMercenary::GetMercenaryList(equipSlot);
    const Shared<_TABLE_ITEM> first = company.At(0);
    const Shared<_ITEM_DATA> owned =
        first ? Zelqor::Extensions_Struct::Find(Player().ItemData, static_cast<int32_t>(first->dwID)) : nullptr;
    AddTraineeLines(lines, row, owned ? owned->RandomAbility : Options(), static_cast<bool>(owned),
                    owned ? owned->nExpansionLevel : 0, company, "UI_mercenary12", equipSlot, actionAbility);
}

} // namespace

void AbilityScroll::SetRandomAbility(const Ref<AbilityScroll>& abilityScroll, const Shared<_ITEM_DATA>& itemData,
                                     const ItemLineAction& actionAbility) {
    using enum Zelqor::InventoryType;
    if (!abilityScroll || !itemData)
        return;
    const Shared<_TABLE_ITEM> tbl = Tables().mTableItem.Find(itemData->nItemID);
    AbilityRow row = tbl ? Tables().mTableItemAbility.Find(tbl->dwItemAbilityIndex) : nullptr;
    if (!row)
        return;
    const _ITEM_DATA& item = *itemData;
    const int32_t equipSlot = tbl->dwEquipItemType;
    const auto walk = [&](const AbilityRow& used, std::string_view needKey, int32_t level, bool waitsForExpansion) {
        if (used)
            Walk{abilityScroll, used, item.RandomAbility, needKey, level, item.nExpansionLevel, waitsForExpansion}.Run(
                equipSlot, actionAbility);
    };
    switch (Zelqor::EquipSlotTool::GetInventoryType(equipSlot)) {
    case Equipment: return walk(row, "IG_string_szText_64", item.nEnchant, true);
    case GoldCard: return walk(row, "UI_GoldenCard16", item.nEnchant, true);
    case Accessory: {
        const int64_t starred = int64_t{item.nItemID} + item.nStarGradeLevel;
        if (starred != int64_t{tbl->dwItemAbilityIndex})
            row = FindAbilityRow(starred);
        return walk(row, "IG_string_szText_308", item.nStarGradeLevel, false);
    }
    case Skin:
        for (int32_t place = 0; place < Places(*row); ++place)
            if (const Ref<AbilityValue> line = AddOption(abilityScroll, item.RandomAbility, place))
                actionAbility(equipSlot, place, line);
        return;
    case Trophy:
        for (int32_t place = 0; place < std::min(item.nExpansionLevel, kMostPlaces); ++place)
            if (const Ref<AbilityValue> line = AddOption(abilityScroll, item.RandomAbility, place))
                actionAbility(equipSlot, place, line);
        return;
    case Pet: {
        const int64_t stars = int64_t{item.nItemID} % kPetStarRows + kPetSouls +
                              int64_t{item.nStarGradeLevel} * kPetStarRows + kPetStarRows;
        return walk(FindAbilityRow(stars), "IG_string_szText_308", item.nStarGradeLevel, false);
    }
    case Seal:
        if (const Shared<_SEAL_ITEM> seal = FindSeal(item.nItemID))
            walk(row, "UI_relic_string25", seal->nSealLevel, true);
        return;
    case Figure:
    case GuardianCard:
    case Slate: return AddPieceLines(abilityScroll, *row, item, equipSlot, actionAbility);
    case Conjurant: return AddConjurantLines(abilityScroll, *row, equipSlot, actionAbility);
    case Mercenary: return AddMercenaryLines(abilityScroll, *row, equipSlot, actionAbility);
    default: return;
    }
}

void AbilityScroll::SetRandomAbility(const Ref<AbilityScroll>& abilityScroll, const Shared<_BLESS_DATA>& blessData,
                                     const BlessLineAction& actionAbility) {
    if (!abilityScroll || !blessData)
        return;
    const Shared<_TABLE_EMBLEM> bless = Tables().mTableEmblem.Find(blessData->nBlessID);
    const AbilityRow row = bless ? Tables().mTableItemAbility.Find(bless->dwitemability) : nullptr;
    if (row)
        Walk{abilityScroll,
             row,
             blessData->RandomAbility,
             "IG_string_szText_308",
             blessData->nStarGrade,
             blessData->nExpansionLevel,
             true}
            .Run(actionAbility);
}
