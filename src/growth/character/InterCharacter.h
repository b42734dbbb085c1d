#pragma once

#include "net/web/SessionService.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"
#include "ui/popups/MessageBox.h"

#include <array>

class AbilityScroll;
class Button;
class DropDown;
class Image;
class InterInGame;
class Text;
class UIAbilityDetail;
class UILevelInfo;
struct _TABLE_ABILITY_ORDER;

/// The character sheet: portrait, nickname, level, guild, titles and every stat by its group, with the nickname change
/// and the portrait picker.
///
/// Its request of the character's whole record is static: the option windows send it as they close, to take the
/// server's points and stats again.
class InterCharacter : public InterBase {
public:
    using PcInfoResponse = Callback<const Zelqor::Packet::_PACKET_RESPONSE_PC_INFO&>;
    using NicknameResponse = Callback<const Zelqor::Packet::_PACKET_RESPONSE_CHANGE_NICKNAME&>;

    /// The game systems whose share of the stats the reply lists, in its order; `selectedAbility` counts them from 1.
    static constexpr size_t kSystems = 16;

    /// One group of stat lines.
    struct OrderData {
        /// 1 the left list, 2 the right one.
        int32_t pos = 0;
        /// Of the group's title.
        std::string stringKey;
        /// In table order.
        SharedList<Shared<_TABLE_ABILITY_ORDER>> list = SharedList<Shared<_TABLE_ABILITY_ORDER>>::Make();
    };

    /// Asks for the character's whole record first, and opens once it has come, whatever it says.
    void OnOpen() override;
    void OnClose() override;

    void UpdateData();
    /// The portrait window calls it once the player has picked another portrait.
    void UpdateProfile();
    /// The player's own value for `ability` 0, and that of one game system for 1 to 16; 0 when it is not known.
    int64_t GetAbility(int32_t ability, int32_t index) const;

    /// For game masters and developers only: -1 opens the detail panel, any other value shows the player's own
    /// stats (0) or those of one game system.
    void OnClickAbilityDetail(int32_t ability);
    void OnBtnProfile();
    void OnBtnGuide();
    void OnBtnNickName();
    void UpdateLanguage() override;

    /// Asks for the points, the stats and each system's share of them. A success stores the points and the stats and
    /// redraws the hub's points; a refusal is counted. `response`, if given, then hears the reply either way.
    static void Send_PcInfo(PcInfoResponse response = {});
    /// The nickname request without a name, which nothing in the game sends. `response` hears only a success.
    static void Send_ChangeNickname(NicknameResponse response = {});

private:
    void OnCreate() override;
    void OnPcInfo(const Zelqor::Packet::_PACKET_RESPONSE_PC_INFO& reply);
    void DrawGuild();
    void DrawStats();
    void DrawTitles();
    void OnNicknameEntered(bool confirmed);
    void OnNicknameChecked(std::string name, Network::WebOutcome outcome, const Network::WebReply& reply);
    void OnNicknameChanged(const Zelqor::Packet::_PACKET_RESPONSE_CHANGE_NICKNAME& reply);
    static bool MayInspect();

    Ref<Image> profile;
    Ref<UILevelInfo> uiLevelInfo;
    Ref<Text> textName;
    Ref<Text> textTitle1;
    Ref<Text> textTitle2;
    Ref<Text> textTitle;
    Ref<SceneObject> goGuild;
    Ref<Image> guildIconFlag;
    Ref<Image> guildIconEmblem;
    Ref<Text> guildName;
    Ref<Button> btnNickName;
    Ref<Button> btnProfile;
    Ref<AbilityScroll> abilityScroll1;
    Ref<AbilityScroll> abilityScroll2;
    int32_t selectedAbility = 0;
    Ref<SceneObject> goAbilityDetail;
    /// Among the developer controls: whose stats the lists show.
    Ref<DropDown> dropShares;
    /// The developers' table of every stat by game system.
    Ref<UIAbilityDetail> uiAbilityDetail;
    /// By game system, from the last reply; an array that it left out is absent.
    std::array<SharedList<int64_t>, kSystems> llAbilityDetail;
    Ref<InterInGame> interInGame;
    /// The name typed into the nickname popup, until it is sent.
    Shared<MessageBox::MessageData> nicknamePrompt;

    REFLECT(InterCharacter, InterBase,
            FIELDS(profile, uiLevelInfo, textName, textTitle, goGuild, btnNickName, btnProfile, abilityScroll1,
                   abilityScroll2, goAbilityDetail, dropShares, uiAbilityDetail),
            OPTIONAL_FIELDS(textTitle1, textTitle2, guildIconFlag, guildIconEmblem, guildName),
            OPERATIONS(OnClickAbilityDetail, OnBtnProfile, OnBtnGuide, OnBtnNickName));
};
