/*
 * Stages the guild window's boss, dungeon and shop tabs with their popups, and the pick power
 * popup with guild buffs. OpenGuild() builds the player's record and a guild, hands the guild to
 * InterGuildMember through a static setter, and only then opens the window and chooses a tab.
 * Views that need more state write it before that call; popups are opened afterwards through the
 * tab's own handlers. The pick power view builds a smaller guild itself and also changes two aura
 * rows in the shared tables.
 */
#include "battle/hud/popups/InterPickPower.h"
#include "economy/shop/UIShopView2.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "gallery/GuildSamples.h"
#include "net/web/WebReply.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/boss/UIGuildMemberBossDamageReward.h"
#include "social/guild/boss/UIGuildMemberBossRanking.h"
#include "social/guild/dungeon/UIGuildMemberDungeon.h"
#include "social/guild/shop/UIGuildBuff.h"
#include "social/guild/shop/UIGuildMemberShop.h"
#include "support/Frames.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

// A damage is a number and a unit, and the unit weighs more: 4.27 at unit 3 is above 812.5 at unit
// 2. Unit 2 is the M of the player's 25M.
Shared<_GUILD_MEMBER_DATA> Fighter(int32_t id, std::string name, eGUILD_MEMBER_GRADE grade, double damage,
                                   int32_t unit) {
    auto member = Gallery::SampleMember(id, std::move(name), grade);
    member->dbDamage = damage;
    member->nUnit = unit;
    return member;
}

/// The player in a guild of fighters, with a record of 25M damage: four steps reached, the first two claimed.
Ref<InterGuildMember> OpenGuild(std::string_view tab) {
    auto& player = GameData::Inst()->UserData();
    // The same id as the guild built below, which makes it the player's own.
    player->SetnGuildID(7);
    player->dbGuildBossDamage = 25;
    player->nGuildBossUnit = 2;
    // Starts from an empty list, so that only the two steps added here count as claimed.
    player->BossDamageReward = SharedList<Shared<_BOSSDAMAGE_REWARD>>::Make();
    for (uint8_t step = 1; step <= 2; ++step)
        player->BossDamageReward.Add(
            MakeShared<_BOSSDAMAGE_REWARD>(_BOSSDAMAGE_REWARD{.nIndex = step, .nGetReward = 1}));
    // Called once the list is complete, as it works on the list it is given.
    Extensions_Struct::UpdateDamage(player->BossDamageReward);

    auto guild = MakeShared<_GUILD_DATA>();
    guild->nGuildID = 7;
    guild->szGuildName = "Lanterns of the North";
    // Listed out of order on purpose of the ranking: Brannoc's 95 at unit 1 belongs below Tamsin's
    // 3.1 at unit 2, and the player, added last, belongs third.
    guild->GuildMember.Add(Fighter(11, "Marrow", eGUILD_MEMBER_GRADE_MASTER, 4.27, 3));
    guild->GuildMember.Add(Fighter(12, "Quillfeather", eGUILD_MEMBER_GRADE_SUB_MASTER, 812.5, 2));
    guild->GuildMember.Add(Fighter(13, "Tamsin", eGUILD_MEMBER_GRADE_NORMAL, 3.1, 2));
    guild->GuildMember.Add(Fighter(14, "Oskar the Patient", eGUILD_MEMBER_GRADE_NORMAL, 0, 0));
    guild->GuildMember.Add(Fighter(15, "Brannoc", eGUILD_MEMBER_GRADE_NORMAL, 95, 1));
    // An applicant is ranked with the members, as one not taking part.
    guild->GuildMember.Add(Fighter(16, "Hopeful", eGUILD_MEMBER_GRADE_AWAITER, 0, 0));
    // Repeats the 25 at unit 2 of the player's own record above; change both together.
    guild->GuildMember.Add(Fighter(player->dwPlayerID, player->szNickName, eGUILD_MEMBER_GRADE_NORMAL, 25, 2));
    // Has to come before the window opens, which then finds its guild in place.
    InterGuildMember::SetGuildData(guild);
    const Ref<InterGuildMember> window = UGUIManager::Open<InterGuildMember>();
    StepFrames(2);
    Gallery::Choose(window->Object(), tab);
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_VIEW(InterGuildMember_BossRanked) {
    OpenGuild("tabBoss");
}

GALLERY_VIEW(UIGuildMemberBossDamageReward) {
    const Ref<InterGuildMember> window = OpenGuild("tabBoss");
    window->Boss()->OnDamageReward();
    StepFrames(3);
}

GALLERY_VIEW(UIGuildMemberBossRanking) {
    const Ref<InterGuildMember> window = OpenGuild("tabBoss");
    // Brings up the ranking as a tap would; the answer is then supplied by hand below.
    window->Boss()->OnAllBossRanking();
    StepFrames(2);
    // The answer as the web API writes it, with the player absent from it.
    const auto reply = Network::WebReply::Parse(R"({"seq_id": 3, "playerid": 0, "rankingdata": [
        {"ranking": 1, "nickname": "Ysolde <i>Two</i>", "playerid": 901, "profileid": 2, "level": 99, "level2": 3,
         "damage": 7.5, "unit": 4},
        {"ranking": 2, "nickname": "Marrow", "playerid": 11, "profileid": 3, "level": 71, "damage": 4.27, "unit": 3},
        {"ranking": 3, "nickname": "Fenwick", "playerid": 902, "profileid": 4, "level": 80, "damage": 990, "unit": 2},
        {"ranking": 4, "nickname": "Tamsin", "playerid": 13, "profileid": 1, "level": 53, "damage": 3.1, "unit": 2}]})");
    // In the reply the first name holds markup, to show how such a name is drawn, and only that
    // row has a level2. The third row's 990 at unit 2 stays below 4.27 at unit 3.
    const Ref<UIGuildMemberBossRanking> popup = window->Boss()->BossRanking();
    // The answer goes in by the popup's own handler. The callback shows the popup and reloads its
    // list from the top, and holds its own reference to the popup.
    popup->OnRanking(Network::WebOutcome::OK, reply, [popup] {
        popup->Object()->SetActive(true);
        popup->List()->ReloadData(0);
    });
    StepFrames(2);
}

GALLERY_VIEW(InterGuildMember_DungeonCleared) {
    auto& player = GameData::Inst()->UserData();
    // Clears earlier guild dungeon entries, so that the one added next is the only one. The
    // predicate tests for null first, and so keeps null entries.
    player->DungeonData.RemoveIf([](const auto& entry) { return entry && entry->nType == ZONETYPE_GUILD_DUNGEON; });
    player->DungeonData.Add(
        MakeShared<_DUNGEON_DATA>(_DUNGEON_DATA{.nType = ZONETYPE_GUILD_DUNGEON, .nDungeonID = 21001}));
    // Set before OpenGuild(), like the cleared dungeon, so that the tab opens with no daily reward
    // counted.
    player->nDailyGuildDungeonReward = 0;
    OpenGuild("tabDungeon");
}

GALLERY_VIEW(InterGuildMember_ShopDetail) {
    StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}});
    GameData::Inst()->UserData()->llPoint.TrySet(GUILD_COIN, 1250);
    const Ref<InterGuildMember> window = OpenGuild("tabShop");
    // Without this row in the table, the view shows the shop tab alone.
    if (const auto good = TableManager::instance().mTableShop.Find(13001)) {
        window->Shop()->ShopView()->onDetail(good);
        StepFrames(2);
    }
}

GALLERY_VIEW(InterPickPower_GuildBuffs) {
    // The first good's buff raises the buyer's pick power, the second's the other members'.
    auto& tables = TableManager::instance();
    const auto mine = tables.mTableShop.Find(13001);
    const auto shared = tables.mTableShop.Find(13002);
    if (!mine || !shared)
        return;
    // Changes a copy of the aura's row and puts it back under the same id, so that anyone holding
    // the old row keeps it unchanged. The id must belong to an existing row. The new row stays in
    // the tables after the view ends.
    const auto Aura = [&tables](int32_t id, int32_t owner, int32_t value) {
        auto aura = MakeShared<_TABLE_AURA>(*tables.mTableAura.Find(static_cast<uint32_t>(id)));
        aura->dwAbility = 223;
        aura->dwOwner = owner;
        aura->dwAbilityValue = value;
        tables.mTableAura.Set(static_cast<uint32_t>(id), aura);
    };
    Aura(mine->dwBuff.At(0), 1, 2500);
    // Counted for two buyers, 9000 makes 18000, which is enough to reach the cap.
    Aura(shared->dwBuff.At(0), 2, 9000);

    auto& player = GameData::Inst()->UserData();
    const DateTime now = GameData::Inst()->GetServerDateTimeNow();
    // A day and a half ahead, so the end falls on a later date than now at any hour of the day.
    const DateTime end = now.AddHours(36.5);
    auto buff = MakeShared<_BUFF_DATA>();
    buff->nBuffID = mine->dwBuff.At(0);
    buff->nDate = Gallery::DateOf(end);
    // Packs the time of day into one number as hours, minutes and seconds: 21:05:09 becomes
    // 210509. The date is kept apart in nDate.
    buff->nTime = end.Hour() * 10000 + end.Minute() * 100 + end.Second();
    player->BuffData.Add(buff);

    // Two members bought the shared good: their shares are capped at 150%.
    player->SetnGuildID(7);
    auto guild = MakeShared<_GUILD_DATA>();
    guild->nGuildID = 7;
    // Neither buyer is the player, so the shared buff reaches the player from other members only.
    for (int32_t id : {11, 12}) {
        auto member = Fighter(id, "Buyer", eGUILD_MEMBER_GRADE_NORMAL, 0, 0);
        guild->GuildMember.Add(member);
    }
    InterGuildMember::SetGuildData(guild);
    // Goes through the guild that InterGuildMember now holds, so the buffs land on the members the
    // popup will read. The key 13002 is the shared good's id, and its buff runs for one day from
    // now.
    for (const auto& member : InterGuildMember::GuildData()->GuildMember)
        member->buffs = {{13002, {now, now.AddDays(1), 0}}};

    const Ref<InterPickPower> popup = UGUIManager::Open<InterPickPower>();
    StepFrames(1);
    // Refreshes the buff rows explicitly, after the popup has had a frame to come up.
    popup->GetComponentInChildren<UIGuildBuff>()->UpdateData();
    StepFrames(2);
}
