/*
 * Draws guilds and guild members as flags, rows, scrolling lists and a summary. The owner of a
 * list sets its data and callbacks and calls ReloadData(); the scroll container then calls OnRow()
 * for the rows it needs, which hands both on to the row and lets onDrawData adjust the result.
 * Rows are reused, so each drawing has to overwrite or hide what the previous entry left. Clicks
 * travel back through the callbacks with the row's guild or player id, and a row whose id is 0
 * reports none.
 */
#include "social/guild/GuildWidgets.h"

#include "core/GameUtils.h"
#include "engine/base/text/Strings.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/GuildData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/lobby/GuildModify.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UICommon.h"
#include "ui/UILevelInfo.h"
#include "ui/animated/EventTimer.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

DEFINE_TYPE(GuildFlagItem);
DEFINE_TYPE(GuildItem);
DEFINE_TYPE(GuildItemScroller);
DEFINE_TYPE(GuildMemberItem);
DEFINE_TYPE(GuildMemberItemScroller);
DEFINE_TYPE(GuildDetail);

namespace {

Shared<_TABLE_PROFILE> FindProfile(int32_t id) {
    // The sign is tested before the cast, since -1 would turn into 4294967295 as an unsigned key.
    return id > 0 ? TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(id)) : nullptr;
}

// For texts that a layout may leave out; those set without this helper must be present.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

/// A portrait: blank, unless the profile has a row.
void ShowPortrait(const Ref<Image>& image, int32_t profileID) {
    // Blanked before the lookup, so a reused row cannot keep the portrait of the entry it showed
    // before.
    image->SetSprite(nullptr);
    image->SetColor(UICommon::colorEmpty);
    if (profileID == 0)
        return;
    if (const auto row = FindProfile(profileID)) {
        GameData::SetAtlasImage(image, "Profile", row->szImage);
        image->SetColor(Color::White());
    }
}

/// Shows one of a flag's two layers; without a row the picture stays as it was.
int32_t ShowLayer(const Ref<Image>& image, int32_t id, Shared<_TABLE_PROFILE> row) {
    // A caller that already has the row passes it and saves the lookup.
    if (!row)
        row = FindProfile(id);
    // The 0 tells the caller that no layer was drawn for this id.
    if (!row)
        return 0;
    GameData::SetAtlasImage(image, "Profile", row->szImage);
    image->Object()->SetName(std::to_string(row->dwID));
    image->SetColor(Color::White());
    // This is the id passed in, not the row's own, so a caller that supplies a row must supply the
    // matching id with it.
    return id;
}

void Show(const Ref<SceneObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

template <class Row>
void ShowRow(const Row& row) {
    if (!row->Object()->ActiveSelf())
        row->Object()->SetActive(true);
}

} // namespace

// The flag

void GuildFlagItem::Clear() {
    for (const Ref<Image>& image : {imageFlag, imageEmblem}) {
        image->SetSprite(nullptr);
        image->SetColor(UICommon::colorEmpty);
    }
    Show(select, false);
}

void GuildFlagItem::SetFlag(int32_t id, const Shared<_TABLE_PROFILE>& row) {
    // Ends as 0 when the id has no row, and OnClick() then reports 0 for this layer.
    nFlag = 0;
    nFlag = ShowLayer(imageFlag, id, row);
}

void GuildFlagItem::SetEmblem(int32_t id, const Shared<_TABLE_PROFILE>& row) {
    nEmblem = 0;
    nEmblem = ShowLayer(imageEmblem, id, row);
}

void GuildFlagItem::SetData(const _GUILD_BASE& guild) {
    // ShowLayer() leaves the old picture when a row is missing, so the layers are emptied first.
    // This also takes off the selection mark: call Select() after SetData().
    Clear();
    SetFlag(guild.nFlag);
    SetEmblem(guild.nEmblem);
}

void GuildFlagItem::Select(bool on) {
    Show(select, on);
}

void GuildFlagItem::OnClick() {
    if (onClickSlot)
        onClickSlot(nFlag, nEmblem);
}

// A guild's row

void GuildItem::OnCreate() {
    Clear();
}

void GuildItem::Clear() {
    // With id 0 the row's clicks do nothing.
    nGuildID = 0;
    textName->SetText({});
    textLog->SetText({});
    SetText(textInfo, {});
    SetText(textCount, {});
    SetText(textJoinType, {});
    guildFlag->Clear();
}

void GuildItem::SetBaseData(const Shared<_GUILD_BASE>& guild) {
    // Stricter than SetData(): a guild with id 0 leaves the row untouched. Only the name and flag
    // are drawn, while the count and join type stay as they were.
    if (!guild || guild->nGuildID == 0)
        return;
    ShowRow(this);
    nGuildID = guild->nGuildID;
    textName->SetText(RichText::Literal(guild->szGuildName));
    guildFlag->SetData(*guild);
}

void GuildItem::SetData(const Shared<_GUILD_BASE>& guild) {
    // A guild with id 0 is drawn here, though its clicks stay without effect.
    if (!guild)
        return;
    ShowRow(this);
    nGuildID = guild->nGuildID;
    textName->SetText(RichText::Literal(guild->szGuildName));
    SetText(textCount, Localize("UI_Guild_People", Format("{0}/{1}", guild->GuildMemberCount, GuildModify::MaxPeople)));
    // Only 1 means that joining needs approval; every other value reads as free.
    SetText(textJoinType, Localize(guild->nJoinType == 1 ? "UI_Guild_ApprovalJoin" : "UI_Guild_FreeJoin"));
    guildFlag->SetData(*guild);
}

void GuildItem::OnGuildDetail() {
    if (onDetail && nGuildID != 0)
        onDetail(nGuildID);
}

void GuildItem::OnClickButton() {
    if (onClickButton && nGuildID != 0)
        onClickButton(nGuildID);
}

// A list of guilds

void GuildItemScroller::OnCreate() {
    // Opens ReloadData(), which does nothing before this.
    bAwake = true;
    scroller = GetComponent<UIReuseScrollContainer>();
    scroller->Init();
    heightCell = static_cast<float>(scroller->ItemSize());
    // New and recycled rows take the same path, so OnRow() must write a row completely each time.
    scroller->onResetData = Bind(this, &GuildItemScroller::OnRow);
    scroller->onUpdateData = Bind(this, &GuildItemScroller::OnRow);
    baseGuildItem->SetActive(false);
}

void GuildItemScroller::ReloadData(float scrollPositionFactor) {
    // Data set before creation is not drawn by itself; ReloadData() has to be called again
    // afterwards.
    if (!bAwake)
        return;
    // A missing list counts as an empty one and brings up the empty text.
    const int32_t count = guildDatas ? static_cast<int32_t>(guildDatas.size()) : 0;
    scroller->SetItemCount(count, 0);
    scroller->UpdateItem();
    // The factor runs from 0 for the first row to 1 for the last, and the result is cut to a whole
    // index: 20 guilds with 0.5 give 9.5 and scroll to row 9. The max() keeps an empty list at 0
    // instead of -1.
    scroller->ScrollTo(static_cast<int32_t>(scrollPositionFactor * static_cast<float>(std::max(count - 1, 0))));
    if (textEmpty)
        textEmpty->Object()->SetActive(count == 0);
}

void GuildItemScroller::OnRow(int32_t index, const Ref<SceneObject>& row) {
    if (!row)
        return;
    const int32_t count = guildDatas ? static_cast<int32_t>(guildDatas.size()) : 0;
    // The container may ask for a row past the end, which is hidden.
    if (index < 0 || index >= count) {
        row->SetActive(false);
        return;
    }
    const auto item = row->GetComponent<GuildItem>();
    if (!item)
        return;
    row->SetName("Cell " + std::to_string(index));
    row->SetActive(true);
    // Copied at each drawing, so a callback changed on the list reaches a visible row only when it
    // is drawn again.
    item->onDetail = onDetail;
    item->onClickButton = onButton;
    const auto& guild = guildDatas[static_cast<size_t>(index)];
    item->SetData(guild);
    // Comes last, so that the owner can override anything SetData() wrote.
    if (onDrawData)
        onDrawData(item, guild, index);
}

// A member's row

void GuildMemberItem::OnCreate() {
    Clear();
    // A buff's icon hides itself when its timer runs out, without the row being drawn again.
    for (const Ref<Image>& image : imageBuffs)
        if (const auto timer = image->Object()->GetComponent<EventTimer>())
            timer->onDone = [](const Ref<EventTimer>& done) { done->Object()->SetActive(false); };
}

void GuildMemberItem::Clear() {
    nPlayerID = 0;
    eMemberGrade = {};
    guildMember = nullptr;
    profile->SetSprite(nullptr);
    profile->SetColor(UICommon::colorEmpty);
    if (uiLevelInfo)
        uiLevelInfo->Clear();
    textName->SetText({});
    SetText(textLog, {});
    SetText(textTimeInfo, {});
    SetText(textItemValue, {});
    HideMessage();
    for (const Ref<Image>& image : imageBuffs)
        image->Object()->SetActive(false);
}

void GuildMemberItem::SetData(const Shared<_GUILD_MEMBER_DATA>& member) {
    if (!member)
        return;
    // Kept because UpdateBuff() reads the buffs from it later.
    guildMember = member;
    nPlayerID = member->nPlayerID;
    eMemberGrade = member->eMemberGrade;
    if (uiLevelInfo)
        uiLevelInfo->SetLevel(member->nLevel, member->nLevel2);
    textName->SetText(RichText::Literal(member->szNickName));
    goMaster->SetActive(member->eMemberGrade == eGUILD_MEMBER_GRADE_MASTER);
    goSubMaster->SetActive(member->eMemberGrade == eGUILD_MEMBER_GRADE_SUB_MASTER);
    // Hidden at every drawing; an owner that wants the button shows it after SetData(), for
    // instance in onDrawData.
    if (buttonKickout)
        buttonKickout->Object()->SetActive(false);
    if (textTimeInfo) {
        if (member->nOnline == 1) {
            textTimeInfo->SetText(Localize("UI_Connecting"));
        } else {
            // Date and time are plain numbers, padded to 8 and 6 digits to fit the pattern: a time
            // of 90507 becomes 090507, which is 09:05:07. Unpadded, a morning hour would not fit.
            // A value that is no valid date gives an empty text.
            const auto seen = DateTime::ParseExact(
                Format("{0:00000000}{1:000000}", member->fOfflineDate, member->fOfflineTime), "yyyyMMddHHmmss");
            textTimeInfo->SetText(seen ? GameUtils::TimeLaterString(*seen) : std::string());
        }
    }
    SetText(textItemValue, GameUtils::GetDigitNumber(member->nUseDia));
    // A reused row must not keep a message another member's row put up.
    HideMessage();
    ShowPortrait(profile, member->nProfileID);
    // The icons stay off until UpdateBuff() is called after this.
    for (const Ref<Image>& image : imageBuffs)
        image->Object()->SetActive(false);
}

// Fills the row from a boss ranking entry, without a guildMember. In a row that never gets
// anything else, UpdateBuff() therefore returns at once.
void GuildMemberItem::SetData(const BossRankingData* rankData) {
    if (!rankData)
        return;
    nPlayerID = rankData->playerid;
    if (uiLevelInfo)
        uiLevelInfo->SetLevel(rankData->level, rankData->level2);
    textName->SetText(RichText::Literal(rankData->nickname));
    goMaster->SetActive(false);
    goSubMaster->SetActive(false);
    // One value feeds both the number shown and the step looked up in listDamage, so the two
    // agree.
    const double damage = rankData->Damage();
    SetText(textItemValue, GameUtils::GetUnitNumber(damage, 2));
    if (textData)
        textData->SetText(
            Localize("UI_Dungeon_string55", GameUtils::GetIndex(UIGuildMemberBoss::listDamage, damage).index));
    ShowPortrait(profile, rankData->profileid);
    HideMessage();

    const int32_t ranking = rankData->ranking;
    // Places 1 to 3 show a picture, with place 1 taking RankSpriteName[0]. From 4 on the place is
    // written as text, and 0 or less reads as not taking part. Each branch also resets the other's
    // widget, as the row may have shown it before.
    if (ranking >= 1 && ranking <= 3) {
        SetText(textLeftInfo, {});
        if (imageLeft) {
            imageLeft->Object()->SetActive(true);
            GameData::SetAtlasImage(imageLeft, "UIAtlas", GameData::RankSpriteName[static_cast<size_t>(ranking - 1)]);
        }
    } else {
        SetText(textLeftInfo,
                ranking > 3 ? Localize("UI_Rangking7", ranking) : "<color=#a0a0a0>" + Localize("UI_NotParticipating"));
        if (imageLeft)
            imageLeft->Object()->SetActive(false);
    }
    for (const Ref<Image>& image : imageBuffs)
        image->Object()->SetActive(false);
}

void GuildMemberItem::UpdateBuff() {
    if (imageBuffs.empty() || !guildMember)
        return;
    for (const Ref<Image>& image : imageBuffs)
        image->Object()->SetActive(false);
    // Counts the images used, not the buffs passed. If the second of three buffs has ended, the
    // first takes image 0 and the third image 1. Tooltip() counts in the same way, so the two
    // loops must change together.
    size_t next = 0;
    for (const auto& [shopID, buff] : guildMember->buffs) {
        // Running buffs beyond the number of images are not shown.
        if (next >= imageBuffs.size())
            break;
        const TimeSpan remain = GameUtils::GetRemainTime(buff.end);
        if (remain.TotalSeconds() <= 0)
            continue;
        const Ref<Image>& image = imageBuffs[next++];
        image->Object()->SetActive(true);
        GameData::SetIcon(image, buff.iconID);
        if (const auto timer = image->Object()->GetComponent<EventTimer>()) {
            // The countdown starts from the seconds left now, not from the buff's full length.
            timer->remainTime = static_cast<float>(remain.TotalSeconds());
            timer->Object()->SetActive(true);
        }
    }
}

// Shows one background at most; a type outside the list, such as -1, shows none.
void GuildMemberItem::SetBGType(int32_t type) {
    for (const Ref<SceneObject>& background : BGType)
        background->SetActive(false);
    if (type >= 0 && static_cast<size_t>(type) < BGType.size())
        BGType[static_cast<size_t>(type)]->SetActive(true);
}

void GuildMemberItem::HideMessage() {
    if (textMessage)
        textMessage->Object()->SetActive(false);
}

// SetData() hides the message, so this has to be called after it.
void GuildMemberItem::SetMessage(const std::string& message) {
    if (!textMessage)
        return;
    textMessage->Object()->SetActive(true);
    textMessage->SetText(message);
}

void GuildMemberItem::Tooltip(::Tooltip::TextArgs& textArgs) {
    // The tag must be two parts with the image's index in the second: "x.1" asks for the second
    // icon. Any other form leaves textArgs as it came.
    const auto parts = Strings::Split(textArgs.tipTag, '.');
    if (parts.size() != 2)
        return;
    const auto index = Strings::Parse<int32_t>(parts[1]);
    if (!index || *index < 0)
        return;
    // The kept guild's entry, which is newer than the row's.
    const auto member = Extensions_Struct::FindMember(InterGuildMember::GuildData(), nPlayerID);
    // The member may have left the guild since the row was drawn.
    if (!member)
        return;
    // Image i shows the i-th buff still running, as UpdateBuff() lays them out.
    int32_t running = 0;
    for (const auto& entry : member->buffs) {
        const TimeSpan remain = GameUtils::GetRemainTime(entry.second.end);
        if (remain.TotalSeconds() <= 0)
            continue;
        // Compared before counting up. With index 1 and the second of three buffs ended, the first
        // is number 0 and the third number 1, which matches.
        if (running++ == *index) {
            // The time left is split into parts: 25 and a half hours give 1 day, 1 hour and 30
            // minutes.
            textArgs.text = Localize("UI_Ruby_Text_08", remain.Days(), remain.Hours(), remain.Minutes());
            return;
        }
    }
}

void GuildMemberItem::OnDetail() {
    if (onDetail && nPlayerID != 0)
        onDetail(nPlayerID);
}

void GuildMemberItem::OnClickKickout() {
    if (onClickKickout && nPlayerID != 0)
        onClickKickout(nPlayerID);
}

void GuildMemberItem::OnClickButton1() {
    if (onClickButton1 && nPlayerID != 0)
        onClickButton1(nPlayerID);
}

void GuildMemberItem::OnClickButton2() {
    if (onClickButton2 && nPlayerID != 0)
        onClickButton2(nPlayerID);
}

// A list of members

void GuildMemberItemScroller::OnCreate() {
    bAwake = true;
    scroller = GetComponent<UIReuseScrollContainer>();
    scroller->Init();
    heightCell = static_cast<float>(scroller->ItemSize());
    // As in the list of guilds, both events lead to one handler that rewrites the whole row.
    scroller->onResetData = Bind(this, &GuildMemberItemScroller::OnRow);
    scroller->onUpdateData = Bind(this, &GuildMemberItemScroller::OnRow);
    baseGuildMemberItem->SetActive(false);
}

void GuildMemberItemScroller::ReloadData(float scrollPositionFactor) {
    // Before OnCreate() there is no scroller to work with.
    if (!bAwake)
        return;
    const int32_t count = static_cast<int32_t>(list.size());
    scroller->SetItemCount(count, 0);
    scroller->UpdateItem();
    // The count is set first, as the target index refers to the new list: 11 members with a factor
    // of 1 scroll to row 10.
    scroller->ScrollTo(static_cast<int32_t>(scrollPositionFactor * static_cast<float>(std::max(count - 1, 0))));
    if (textEmpty)
        textEmpty->Object()->SetActive(count == 0);
}

void GuildMemberItemScroller::OnRow(int32_t index, const Ref<SceneObject>& row) {
    if (!row)
        return;
    // The sign is tested before the cast to an unsigned size.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        row->SetActive(false);
        return;
    }
    const auto item = row->GetComponent<GuildMemberItem>();
    if (!item)
        return;
    row->SetName("Cell " + std::to_string(index));
    row->SetActive(true);
    item->onDetail = onDetail;
    item->onClickKickout = onClickKickout;
    item->onClickButton1 = onButton1;
    item->onClickButton2 = onButton2;
    const auto& member = list[static_cast<size_t>(index)];
    item->SetData(member);
    // Runs after SetData(), which has just hidden the kick-out button, the message and the buff
    // icons; an owner turns them on here.
    if (onDrawData)
        onDrawData(item, member, index);
}

// A guild's summary

void GuildDetail::OnCreate() {
    // Captures nothing, so the handler copied into the rows does not depend on this widget.
    guildMemberItemScroller->onDetail = [](int32_t playerID) {
        UGUIManager::GetUI<InterPlayerDetail>()->Open(playerID);
    };
}

void GuildDetail::Clear() {
    guildFlag->Clear();
    textName->SetText({});
    textIntro->SetText({});
    textLevel->SetText({});
    textCount->SetText({});
    SetText(textLog, {});
}

void GuildDetail::SetData(const Shared<_GUILD_DATA>& guild) {
    if (!guild)
        return;
    // A new list, so the filtering leaves the guild's own list whole. Entries that are not members
    // are dropped from both the rows and the count below.
    auto members = SharedList<Shared<_GUILD_MEMBER_DATA>>::Make();
    for (const auto& member : guild->GuildMember)
        if (member && member->IsMember())
            members.Add(member);
    // Has to be set before ReloadData(), which reads the count from it.
    guildMemberItemScroller->list = members;
    guildMemberItemScroller->ReloadData(0);
    textName->SetText(RichText::Literal(guild->szGuildName));
    textIntro->SetText(RichText::Literal(guild->szGuildIntro));
    textType->SetText(Localize(guild->nJoinType == 1 ? "UI_Guild_ApprovalJoin" : "UI_Guild_FreeJoin"));
    // A level of 0 or less means that anyone may join, and is shown as words instead of a number.
    textLevel->SetText(guild->nJoinLevel <= 0 ? Localize("UI_Guild_NoLimits") : std::to_string(guild->nJoinLevel));
    // Counted from the filtered list, so it equals the number of rows shown.
    textCount->SetText(std::to_string(members.size()));
    guildFlag->SetData(*guild);
}
