#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

#include <array>
#include <cstdint>

class Button;
class GuildMemberItem;
class GuildMemberItemScroller;
class Text;
class Toggle;

/// The home window's diamond lottery tab: the pot of diamonds the members spent, the tiers' shares of it, who drew
/// what, the spending ranking, and the draw.
class UIGuildMemberDiamondPick : public Component {
public:
    /// Tier ids, and the members' picks, run from 0 (not drawn) to this less one.
    static constexpr int32_t TierCount = 6;
    /// Below this pot the notice of the minimum shows.
    static constexpr int64_t MinimumPot = 100;

    /// One tier's line.
    class RateData : public Component {
    public:
        Ref<Text> textRate;
        Ref<Text> textReward;
        Ref<Text> textPeoples;

        REFLECT(RateData, Component, FIELDS(textRate, textReward, textPeoples));
    };

    enum Column { kRate = 0, kPickPeople = 1, kPrize = 2, kDrawn = 3 };
    /// One row per tier id: its share in percent, how many may draw it, its prize and how many drew it.
    using Table = std::array<std::array<int64_t, 4>, TierCount>;

    /// A tier's prize: the pot times the share, taken to single precision, a hundredth of it rounded to even.
    static int64_t Prize(int64_t pot, int64_t rate);
    /// Columns 0 and 1 from the tier rows; `hasTier` marks the rows that have one. Ids out of range are skipped.
    static void SetTable(Table& table, std::array<bool, TierCount>& hasTier);
    /// Columns 2 and 3 from the pot and the members' picks; applicants and picks out of range count nowhere.
    static void UpdateTable(Table& table, int64_t pot,
                            const SharedList<Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>>& members);
    /// The player may draw: a member for more than a day who has not drawn yet.
    static bool CanDraw(const Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>& me, DateTime now);

    /// Draws the tab from the guild kept.
    void UpdateData();
    void OnTab0(bool on);
    void OnTab1(bool on);
    void OnButton();
    void OnHelp();

    const Table& GetTable() const { return table; }
    const Ref<GuildMemberItemScroller>& DrawnList() const { return guildMemberItemScrollerDraw; }
    const Ref<GuildMemberItemScroller>& RankingList() const { return guildMemberItemScrollerRanking; }

private:
    void OnCreate() override;
    void OnDrawn();
    void DrawDrawnRow(const Ref<GuildMemberItem>& row, const Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>& member,
                      int32_t index) const;
    static void DrawRankingRow(const Ref<GuildMemberItem>& row,
                               const Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>& member, int32_t index);

    Table table{};
    std::array<bool, TierCount> hasTier{};
    /// The pot last shown.
    int64_t nSumUseDia = 0;

    Ref<Text> textBeforeQuantity;
    Ref<SceneObject> requirementsMessage;
    std::vector<Ref<RateData>> rateDatas;
    Ref<Button> button;
    Ref<Text> textButton;
    std::vector<Ref<Toggle>> tabs;
    Ref<GuildMemberItemScroller> guildMemberItemScrollerDraw;
    Ref<GuildMemberItemScroller> guildMemberItemScrollerRanking;

    REFLECT(UIGuildMemberDiamondPick, Component,
            FIELDS(textBeforeQuantity, requirementsMessage, rateDatas, button, tabs, guildMemberItemScrollerDraw,
                   guildMemberItemScrollerRanking),
            OPTIONAL_FIELDS(textButton), OPERATIONS(OnTab0, OnTab1, OnButton, OnHelp));
};
