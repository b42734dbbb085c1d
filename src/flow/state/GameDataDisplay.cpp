/*
 * Turns grades, titles, costs, server groups and icon ids into the colours, texts and sprites that
 * the UI shows. Numbers that index a fixed table go through `At`, so one outside the table yields
 * a fallback instead of reading past its end. For an icon, SetIcon finds the atlas and sprite
 * names in the icon table, SetAtlasImage gets the atlas from RequestAtlas, and `dicAtlas` keeps
 * each atlas, found or not, for later calls. OnStart empties that cache.
 */
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/world/QuestRows.h"

using namespace Zelqor::Enum;

namespace {

// The index is 64 bits wide so that a caller can shift a 32-bit number before it is checked.
// Without a fallback, a miss gives an empty value of the table's type.
template <class T, size_t kSize>
T At(const std::array<T, kSize>& table, int64_t index, T fallback = {}) {
    return InRange(index, kSize) ? table[index] : fallback;
}

bool IsItemGrade(int32_t grade) {
    return grade >= ITEMGRADE_WHITE && grade <= ITEMGRADE_MIRACLE;
}

/// Guardian cards come in these grades only.
bool HasTier(int32_t grade) {
    return grade >= ITEMGRADE_GREEN && grade <= ITEMGRADE_RED;
}

std::string NumberedText(std::string_view keyStem, int32_t number) {
    return TableHelper::GetLocalization(Format("{0}{1}", keyStem, number));
}

std::string GradeIdentifier(int32_t grade) {
    return Format("{0}", static_cast<eITEMGRADE>(grade));
}

std::string TierLetter(int32_t itemID) {
    // The last digit of the id, plus one, is the index: an id ending in 1 gives "C" and one ending
    // in 5 gives "SS". An ending of 9 gives index 10, just past the table, and so no letter.
    return std::string(At(GameData::tableTier, itemID % 10 + 1));
}

/// Ranks count down from 10 as the stars go up.
int32_t RankOf(int32_t starGradeLevel) {
    return 11 - starGradeLevel;
}

std::string DescribeGroup(std::string_view pattern, int32_t group) {
    // The pattern receives a localized word, the group's number and its long name, in that order.
    // The two callers differ only in the break before the name.
    return Format(pattern, TableHelper::GetLocalization("UI_Server_Change4"), group,
                  GameData::GetServerName(group, false));
}

} // namespace

// Indexed by the grade itself. The first and last entries equal the fallback of GetGradeColor.
const std::array<Color, 10> GameData::tableGradeColor{
    Color::Black(),           Color::FromRgb(0xF2F2F2), Color::FromRgb(0x94E80C), Color::FromRgb(0x00B0F0),
    Color::FromRgb(0xF977F3), Color::FromRgb(0xF4F40A), Color::FromRgb(0xE83C3C), Color::FromRgb(0x68EEEB),
    Color::FromRgb(0x0676FE), Color::Black(),
};

// Starts with grade 1, unlike the table above, hence the subtraction in GetTitleColor.
const std::array<Color, 6> GameData::crTitle{
    Color::FromBytes(212, 213, 225), Color::FromBytes(151, 254, 96), Color::FromBytes(102, 151, 250),
    Color::FromBytes(240, 129, 213), Color::FromBytes(253, 236, 91), Color::FromBytes(222, 73, 73),
};

std::map<std::string, Shared<SpriteAtlas>, std::less<>> GameData::dicAtlas;

// Item grades

Color GameData::GetGradeColor(int32_t itemGrade) {
    return At(tableGradeColor, itemGrade, Color::Black());
}

int32_t GameData::GetGradeFrameIcon(int32_t itemGrade) {
    return At(tableGradeBG, itemGrade);
}

std::string GameData::GetGradeName(int32_t itemGrade) {
    if (!IsItemGrade(itemGrade))
        return GradeIdentifier(itemGrade);
    // The keys run on in step with the grades: ITEMGRADE_WHITE takes text 40, the next grade 41. A
    // new grade needs its text at the matching number.
    return NumberedText("IG_string_szText_", 40 + itemGrade - ITEMGRADE_WHITE);
}

std::string GameData::GetGradeTier(int32_t itemGrade) {
    // Three outcomes: a numbered text for a grade with a tier, nothing for the other item grades,
    // and the enumerator's text for a number that is no item grade.
    if (HasTier(itemGrade))
        return NumberedText("UI_summonstore_szText", 46 + itemGrade - ITEMGRADE_GREEN);
    return IsItemGrade(itemGrade) ? "" : GradeIdentifier(itemGrade);
}

std::string GameData::GetGradeIcon(int32_t itemGrade) {
    // The sprite's number is one below the grade's, so grade 3 uses Guardian_Rank02.
    return HasTier(itemGrade) ? Format("Guardian_Rank0{0}", itemGrade - 1) : "";
}

std::string GameData::GetGradeBackground(int32_t itemGrade) {
    return IsItemGrade(itemGrade) ? Format("NameTag{0}", itemGrade) : "";
}

int32_t GameData::GetFigureMaxOption(int32_t equipItemType, int32_t itemGrade) {
    const bool isGuardianCard = Zelqor::EquipSlotTool::IsGuardianCard(equipItemType);
    // Both tables are indexed by grade from 0 to 8; a grade outside them shows no option lines.
    return At(isGuardianCard ? maxGuardianCardOption : maxFigureOption, itemGrade);
}

std::string GameData::Tier1(int32_t itemID, int32_t starGradeLevel) {
    // An id ending in 3 with 4 stars reads "A 7". Without stars there is no rank, and the letter
    // stands alone.
    return starGradeLevel > 0 ? Format("{0} {1}", TierLetter(itemID), RankOf(starGradeLevel)) : TierLetter(itemID);
}

std::string GameData::Tier2(int32_t itemID, int32_t starGradeLevel) {
    // The space stands in for the missing rank, so there is something on the second line with or
    // without stars.
    return TierLetter(itemID) + "\n" + (starGradeLevel > 0 ? std::to_string(RankOf(starGradeLevel)) : " ");
}

// Titles

Color GameData::GetTitleColor(int32_t grade) {
    // Widened before the subtraction, which would overflow for the lowest 32-bit value. Grade 1
    // takes the first colour and 6 the last; 0 and 7 are white.
    return At(crTitle, int64_t{grade} - 1, Color::White());
}

std::string GameData::GetTitleColorHex(int32_t grade) {
    // Drops the first character of the colour's text, since GetColorTitle writes the # itself.
    return Strings::ToUpper(ToText(GetTitleColor(grade)).substr(1));
}

std::string GameData::GetColorTitle(int32_t titleID) {
    const auto title = TableManager::instance().mTableTitle.Find(titleID);
    return title ? Format("<color=#{0}>{1}</color>", GetTitleColorHex(title->dwGrade), title->TitleName()) : "";
}

// Costs

std::string GameData::GetColorCost(int32_t costItem, int64_t cost) {
    return GetColorCostCondition(costItem, cost).first;
}

std::pair<std::string, bool> GameData::GetColorCostCondition(int32_t costItem, int64_t cost) {
    // Item 0 means that there is nothing to pay with: no text, and the answer is that the player
    // cannot pay.
    if (costItem == 0)
        return {"", false};
    const int64_t owned = TableHelper::OwnedPoint(costItem);
    // Owning exactly the cost is enough: 500 of 500 shows in white.
    const bool canPay = owned >= cost;
    return {Format("<color=\"{0}\">{1}</color> / {2}", canPay ? "white" : "red", GameUtils::GetUnitNumber(owned),
                   GameUtils::GetDigitNumber(cost)),
            canPay};
}

void GameData::SetPriceData(const Ref<Image>& iconPrice, const Ref<Text>& textPrice, int32_t itemID, int64_t price,
                            bool unitNumber) {
    const bool hasPrice = itemID > 0;
    // Without an item the old icon and text stay in the widgets, which are merely hidden below.
    if (hasPrice) {
        SetIcon(iconPrice, TableHelper::ItemIconID(itemID));
        textPrice->SetText(unitNumber ? GameUtils::GetUnitNumber(price) : GameUtils::GetDigitNumber(price));
    }
    iconPrice->Object()->SetActive(hasPrice);
    textPrice->Object()->SetActive(hasPrice);
}

// Servers

std::string GameData::GetServerName(int32_t servergroup, bool ingame) {
    // The short names for use in the game follow the three long ones.
    return NumberedText("UI_Server_Name", WrappingAdd(servergroup, ingame ? 3 : 0));
}

CornerColors GameData::GetServerColor(int32_t server) {
    switch (server) {
    case 1: return CornerColors::Vertical(Color::FromBytes(248, 86, 53), Color::FromBytes(248, 145, 53));
    case 2: return CornerColors::Vertical(Color::FromBytes(0, 129, 255), Color::FromBytes(0, 228, 255));
    // Every group other than 1 and 2 shares this green.
    default: return CornerColors::Vertical(Color::FromBytes(0, 145, 6), Color::FromBytes(65, 255, 83));
    }
}

std::string GameData::SERVERGROUP::GetString() const {
    return DescribeGroup("{0} {1} - {2}", servergroup);
}

std::string GameData::SERVERGROUP::GetString2() const {
    return DescribeGroup("{0} {1}\n{2}", servergroup);
}

// Icons

Shared<SpriteAtlas> GameData::RequestAtlas(std::string_view atlasName) {
    // The map's transparent comparison finds a string_view without building a string; one is made
    // only when a new name is added.
    auto cached = dicAtlas.find(atlasName);
    if (cached == dicAtlas.end())
        cached = dicAtlas.emplace(atlasName, SpriteAtlas::Find(Format("Datas/UI/Img/Atlas/{0}", atlasName))).first;
    return cached->second;
}

void GameData::RequestAtlas(std::string_view atlasName, const Callback<Shared<SpriteAtlas>>& callback) {
    // Runs before this method returns, and receives null for an unknown atlas.
    callback(RequestAtlas(atlasName));
}

void GameData::SetIcon(const Ref<Image>& image, int32_t iconID, const Callback<>& callback) {
    if (const auto icon = TableManager::instance().mTableIcon.Find(iconID))
        SetAtlasImage(image, icon->szAtlasName, icon->szName, callback);
}

void GameData::SetAtlasImage(const Ref<Image>& image, std::string_view atlasName, std::string_view spriteName,
                             const Callback<>& callback) {
    if (const Shared<SpriteAtlas> atlas = RequestAtlas(atlasName)) {
        image->SetSprite(atlas->GetSprite(spriteName));
        // Comes after the sprite is set, so the callback can rely on the image already showing it.
        callback();
    }
}
