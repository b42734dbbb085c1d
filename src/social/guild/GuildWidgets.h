#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "protocol/enums/PartyEnums.h"
#include "tables/rows/RowsFwd.h"
#include "ui/hints/Tooltip.h"

#include <array>
#include <cstdint>
#include <string>

class Button;
class Image;
class Text;
class UILevelInfo;
class UIReuseScrollContainer;
struct BossRankingData;

// The widgets through which every guild screen shows guilds and members. They keep nothing of the guild but what
// they show; the screens that own them choose the rows and set the callbacks.

/// A guild's flag with its emblem over it; also one cell of the founding form's emblem picker.
class GuildFlagItem : public Component {
public:
    /// No picture, in the empty colour; the selection marker hidden.
    void Clear();
    /// A profile id of image type 2; `row` saves the lookup. An id without a row leaves the picture as it was, and
    /// `nFlag` at 0.
    void SetFlag(int32_t id, const Shared<_TABLE_PROFILE>& row = {});
    /// Likewise, a profile id of image type 3.
    void SetEmblem(int32_t id, const Shared<_TABLE_PROFILE>& row = {});
    void SetData(const Zelqor::Struct::_GUILD_BASE& guild);
    void Select(bool on);
    void OnClick();

    Callback<int32_t, int32_t> onClickSlot;
    int32_t nFlag = 0;
    int32_t nEmblem = 0;

private:
    Ref<Image> imageFlag;
    Ref<Image> imageEmblem;
    Ref<SceneObject> select;

    REFLECT(GuildFlagItem, Component, FIELDS(imageFlag, imageEmblem), OPTIONAL_FIELDS(select), OPERATIONS(OnClick));
};

/// One guild in a list.
class GuildItem : public Component {
public:
    void Clear();
    /// The name and the flag only; nothing for a missing guild or guild 0.
    void SetBaseData(const Shared<Zelqor::Struct::_GUILD_BASE>& guild);
    /// The name, the member count out of the most a guild may have, the join type and the flag.
    void SetData(const Shared<Zelqor::Struct::_GUILD_BASE>& guild);
    void OnGuildDetail();
    void OnClickButton();

    const Ref<Text>& TextLeftInfo() const { return textLeftInfo; }
    const Ref<Image>& ImageLeft() const { return imageLeft; }
    const Ref<Text>& TextLog() const { return textLog; }
    const Ref<Text>& TextInfo() const { return textInfo; }
    const Ref<Text>& TextCount() const { return textCount; }
    const Ref<Button>& ButtonDetail() const { return buttonDetail; }

    Callback<int32_t> onDetail;
    Callback<int32_t> onClickButton;
    int32_t nGuildID = 0;

private:
    void OnCreate() override;

    Ref<Text> textLeftInfo;
    Ref<Image> imageLeft;
    Ref<GuildFlagItem> guildFlag;
    Ref<Text> textName;
    Ref<Text> textInfo;
    Ref<Text> textCount;
    Ref<Text> textJoinType;
    Ref<Text> textLog;
    Ref<Button> buttonDetail;

    REFLECT(GuildItem, Component, FIELDS(guildFlag, textName, textLog),
            OPTIONAL_FIELDS(textLeftInfo, imageLeft, textInfo, textCount, textJoinType, buttonDetail),
            OPERATIONS(OnGuildDetail, OnClickButton));
};

/// The rows of a list of guilds, on the recycling list beside it.
class GuildItemScroller : public Component {
public:
    /// Draws `guildDatas` again; the factor is where to scroll, 0 at the top.
    void ReloadData(float scrollPositionFactor);

    Callback<const Ref<GuildItem>&, const Shared<Zelqor::Struct::_GUILD_BASE>&, int32_t> onDrawData;
    Callback<int32_t> onDetail;
    Callback<int32_t> onButton;
    /// What to show; the owners replace it.
    SharedList<Shared<Zelqor::Struct::_GUILD_BASE>> guildDatas =
        SharedList<Shared<Zelqor::Struct::_GUILD_BASE>>::Make();
    float heightCell = 0;
    bool bAwake = false;

private:
    void OnCreate() override;
    void OnRow(int32_t index, const Ref<SceneObject>& row);

    Ref<SceneObject> baseGuildItem;
    Ref<Text> textEmpty;
    Ref<UIReuseScrollContainer> scroller;

    REFLECT(GuildItemScroller, Component, FIELDS(baseGuildItem), OPTIONAL_FIELDS(textEmpty));
};

/// One member in a list, or a row of its own, such as the player's own; also a row of the boss damage ranking.
class GuildMemberItem : public Component {
public:
    void Clear();
    /// A member: levels, name, grade markers, last seen, diamonds spent and portrait.
    void SetData(const Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>& member);
    /// A row of the boss damage ranking: levels, name, damage and its step, portrait and rank.
    void SetData(const BossRankingData* rankData);
    /// Shows the member's running buffs, as many as there are images.
    void UpdateBuff();
    /// One of the three backgrounds, 0 to 2.
    void SetBGType(int32_t type);
    void SetMessage(const std::string& message);
    void HideMessage();
    /// The text of a buff image's tooltip, whose tag is "<anything>.<image index>".
    void Tooltip(::Tooltip::TextArgs& textArgs);
    void OnDetail();
    void OnClickKickout();
    void OnClickButton1();
    void OnClickButton2();

    const Ref<Text>& TextLeftInfo() const { return textLeftInfo; }
    const Ref<Image>& ImageLeft() const { return imageLeft; }
    const Ref<Text>& TextData() const { return textData; }
    const Ref<Image>& ImageItem() const { return imageItem; }
    const Ref<Text>& TextItemValue() const { return textItemValue; }
    const Ref<Text>& TextTimeInfo() const { return textTimeInfo; }
    const Ref<Text>& TextLog() const { return textLog; }
    const Ref<Button>& ButtonKickout() const { return buttonKickout; }
    const Ref<Button>& Button1() const { return button1; }
    const Ref<Button>& Button2() const { return button2; }

    Callback<int32_t> onDetail;
    Callback<int32_t> onClickKickout;
    Callback<int32_t> onClickButton1;
    Callback<int32_t> onClickButton2;
    int32_t nPlayerID = 0;
    Zelqor::Enum::eGUILD_MEMBER_GRADE eMemberGrade{};
    /// The member shown, or null.
    Shared<Zelqor::Struct::_GUILD_MEMBER_DATA> guildMember;

private:
    void OnCreate() override;

    Ref<Image> profile;
    Ref<SceneObject> goMaster;
    Ref<SceneObject> goSubMaster;
    Ref<Text> textLeftInfo;
    Ref<Image> imageLeft;
    Ref<UILevelInfo> uiLevelInfo;
    Ref<Text> textName;
    Ref<Text> textData;
    Ref<Image> imageItem;
    std::vector<Ref<Image>> imageBuffs;
    Ref<Text> textItemValue;
    Ref<Text> textTimeInfo;
    Ref<Text> textMessage;
    Ref<Text> textLog;
    Ref<Button> buttonKickout;
    Ref<Button> button1;
    Ref<Button> button2;
    std::vector<Ref<SceneObject>> BGType;

    REFLECT(GuildMemberItem, Component, FIELDS(profile, goMaster, goSubMaster, textName),
            OPTIONAL_FIELDS(textLeftInfo, imageLeft, uiLevelInfo, textData, imageItem, imageBuffs, textItemValue,
                            textTimeInfo, textMessage, textLog, buttonKickout, button1, button2, BGType),
            OPERATIONS(Tooltip, OnDetail, OnClickKickout, OnClickButton1, OnClickButton2));
};

/// The rows of a list of members, on the recycling list beside it.
class GuildMemberItemScroller : public Component {
public:
    void ReloadData(float scrollPositionFactor);

    Callback<const Ref<GuildMemberItem>&, const Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>&, int32_t> onDrawData;
    Callback<int32_t> onDetail;
    Callback<int32_t> onClickKickout;
    Callback<int32_t> onButton1;
    Callback<int32_t> onButton2;
    /// What to show; never null.
    SharedList<Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>> list =
        SharedList<Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>>::Make();
    float heightCell = 0;
    bool bAwake = false;

private:
    void OnCreate() override;
    void OnRow(int32_t index, const Ref<SceneObject>& row);

    Ref<SceneObject> baseGuildMemberItem;
    Ref<Text> textEmpty;
    Ref<UIReuseScrollContainer> scroller;

    REFLECT(GuildMemberItemScroller, Component, FIELDS(baseGuildMemberItem), OPTIONAL_FIELDS(textEmpty));
};

/// A guild's summary above its members: the lobby's guild popup and the information tab.
class GuildDetail : public Component {
public:
    void Clear();
    /// Members only, applicants left out, in the guild's order.
    void SetData(const Shared<Zelqor::Struct::_GUILD_DATA>& guild);

    const Ref<GuildMemberItemScroller>& MemberList() const { return guildMemberItemScroller; }

private:
    void OnCreate() override;

    Ref<GuildFlagItem> guildFlag;
    Ref<Text> textName;
    Ref<Text> textIntro;
    Ref<Text> textType;
    Ref<Text> textLevel;
    Ref<Text> textCount;
    Ref<Text> textLog;
    Ref<GuildMemberItemScroller> guildMemberItemScroller;

    REFLECT(GuildDetail, Component,
            FIELDS(guildFlag, textName, textIntro, textType, textLevel, textCount, guildMemberItemScroller),
            OPTIONAL_FIELDS(textLog));
};
