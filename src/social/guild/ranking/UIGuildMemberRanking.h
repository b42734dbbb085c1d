#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/IClose.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class Button;
class GuildMemberItem;
class GuildMemberItemScroller;
class Image;
class ItemSlotThin;
class ScrollView;
class Text;
class Toggle;
struct _TABLE_GUILD_PP_REWARD;
struct _TABLE_GUILD_RANK_REWARD;
class UIGuildMemberRankingReward;

/// One cell of a reward table: the ranks it covers and its two rewards. The member ranking's table and the guild
/// ranking's share it.
class GuildRankingReward : public Component {
public:
    void SetTable(const _TABLE_GUILD_PP_REWARD& row);
    void SetTable(const _TABLE_GUILD_RANK_REWARD& row);

    /// The ranks' text of a member reward row, after its run of equal rewards has been found.
    static std::string RangeText(const _TABLE_GUILD_PP_REWARD& row);
    static std::string RangeText(const _TABLE_GUILD_RANK_REWARD& row);

private:
    template <class Rewards>
    void SetRewards(const Rewards& rewards);

    Ref<Text> text;
    std::vector<Ref<ItemSlotThin>> items;

    REFLECT(GuildRankingReward, Component, FIELDS(text, items));
};

/// The member rewards by rank, one bracket of participant counts at a time.
class UIGuildMemberRankingReward : public Component, public IClose {
public:
    static constexpr std::string_view kTemplate = "Datas/UI/ScriptPrefab/Window/UIGuildMemberRankingReward";

    /// The brackets' upper participant counts, in table order: the counts of the rows that reward rank 1.
    static std::vector<int32_t> BuildKeys(const std::vector<Shared<_TABLE_GUILD_PP_REWARD>>& rows);
    /// The rows that start a run of ranks with equal rewards in bracket `key`, whose last ranks they are given.
    static std::vector<uint32_t> BuildRange(const std::vector<Shared<_TABLE_GUILD_PP_REWARD>>& rows, int32_t key);
    /// The bracket shown first: the first that reaches 3 participants, else the first.
    static size_t FirstIndex(const std::vector<int32_t>& keys);

    void OnOpen();
    void OnNext();
    void OnPrev();
    void OnClose() override;

    size_t Index() const { return index; }
    static const std::vector<int32_t>& Keys();

private:
    static const std::vector<uint32_t>& Rows(int32_t key);
    void Draw();

    static inline std::vector<int32_t> keys;
    static inline bool bKeys = false;
    static inline std::map<int32_t, std::vector<uint32_t>> dic;

    size_t index = 0;
    Ref<Text> textRange;
    Ref<Button> btnPrev;
    Ref<Button> btnNext;
    Ref<ScrollView> scrollRect;
    Ref<GuildRankingReward> baseGuildRankingReward;

    REFLECT(UIGuildMemberRankingReward, Component,
            FIELDS(textRange, btnPrev, btnNext, scrollRect, baseGuildRankingReward),
            OPERATIONS(OnNext, OnPrev, OnClose));
};

/// The home window's member ranking tab, with the weekly reward.
class UIGuildMemberRanking : public Component {
public:
    enum class View { None, ThisWeek, Standing };

    /// What a view draws: the top rows (up to three members ranked 1 to 3 among the first three), the other members
    /// in order, the points in all, and whether the player's own row shows.
    struct Arrangement {
        std::vector<Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>> top;
        std::vector<Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>> list;
        int64_t total = 0;
        bool showMy = false;
    };
    /// Members found by the entries' player ids take the entries' ranks; an entry whose member left gives an empty
    /// member of id 0.
    static Arrangement Arrange(const SharedList<Shared<Zelqor::Struct::_GUILD_POINT_RANK>>& entries,
                               const Shared<Zelqor::Struct::_GUILD_DATA>& guild, int32_t myPlayerID, bool thisWeek);

    /// "Ends in ..." up to the weekly boundary, with nothing left in it once that has passed; empty without one.
    static std::string TimeLeftText();

    /// Claims the weekly member reward. False, and nothing sent, while a claim is on its way.
    static bool Send_GuildWeekReward(Callback<> response = {});

    /// Draws the tab from the guild kept.
    void UpdateData();
    void OnTab1(bool on);
    void OnTab2(bool on);
    void OnReward();
    void OnHelp();

    View CurrentView() const { return currentTab; }
    const SharedList<Shared<Zelqor::Struct::_GUILD_POINT_RANK>>& CurrentSeason() const { return currentSeason; }
    const Ref<UIGuildMemberRankingReward>& RewardPopup() const { return uiGuildMemberRankingReward; }

private:
    void OnCreate() override;
    SharedList<Shared<Zelqor::Struct::_GUILD_POINT_RANK>> ShownEntries() const;
    void UpdateMember();
    void UpdateGuildMemberItem(const Ref<GuildMemberItem>& row,
                               const Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>& member) const;

    SharedList<Shared<Zelqor::Struct::_GUILD_POINT_RANK>> currentSeason =
        SharedList<Shared<Zelqor::Struct::_GUILD_POINT_RANK>>::Make();
    View currentTab = View::None;

    Ref<Text> textTotalPoint;
    Ref<Text> textDate;
    Ref<Button> btnReward;
    Ref<Text> textReward;
    Ref<SceneObject> goRewardNew;
    Ref<GuildMemberItem> guildMemberItemMy;
    std::vector<Ref<GuildMemberItem>> guildMemberItemRankers;
    /// Beside the top rows, where their rows have no medal of their own.
    std::vector<Ref<Image>> rankerMedals;
    Ref<GuildMemberItemScroller> guildMemberItemScrollerRanking;
    Ref<SceneObject> goEmptyMessageRank;
    Ref<SceneObject> goEmptyMessage;
    std::vector<Ref<Toggle>> tabs;
    Ref<UIGuildMemberRankingReward> uiGuildMemberRankingReward;

    REFLECT(UIGuildMemberRanking, Component,
            FIELDS(textTotalPoint, textDate, btnReward, textReward, goRewardNew, guildMemberItemMy,
                   guildMemberItemRankers, guildMemberItemScrollerRanking, goEmptyMessageRank, goEmptyMessage),
            OPTIONAL_FIELDS(tabs, rankerMedals), OPERATIONS(OnTab1, OnTab2, OnReward, OnHelp));
};
