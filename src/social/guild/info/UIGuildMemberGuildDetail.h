#pragma once

#include "engine/Prelude.h"

#include <array>

class Button;
class GuildDetail;
class UIGuildJoinSearch;
class UIGuildMemberManagement;
class UIGuildMemberWaitList;

/// The home window's first tab: the guild's information and its members, and their management.
class UIGuildMemberGuildDetail : public Component {
public:
    /// Which buttons each grade sees: withdraw, applicants, management.
    static constexpr std::array<std::array<bool, 3>, 5> tableButton{{
        {false, false, false}, // expelled
        {false, false, false}, // applicant
        {true, false, false},  // member
        {true, true, false},   // sub-master
        {true, true, true},    // master
    }};

    /// Empties the guild view while the guild is on its way.
    void Clear();
    /// Draws the tab from the guild kept.
    void UpdateData();
    void OnWithdraw();
    void OnWaiting();
    void OnManagement();
    void OnSearch();

    const Ref<GuildDetail>& Detail() const { return guildDetail; }
    const Ref<UIGuildMemberWaitList>& WaitList() const { return uiGuildMemberWaitList; }
    const Ref<UIGuildMemberManagement>& Management() const { return uiGuildMemberManagement; }
    const Ref<Button>& ButtonWithdraw() const { return buttonWithdraw; }
    const Ref<Button>& ButtonWaiting() const { return buttonWaiting; }
    const Ref<Button>& ButtonManagement() const { return buttonManagement; }

private:
    void OnCreate() override;
    void AskKickout(int32_t playerID);

    Ref<GuildDetail> guildDetail;
    Ref<Button> buttonWithdraw;
    Ref<Button> buttonWaiting;
    Ref<Button> buttonManagement;
    Ref<UIGuildMemberWaitList> uiGuildMemberWaitList;
    Ref<UIGuildMemberManagement> uiGuildMemberManagement;
    Ref<UIGuildJoinSearch> uiGuildJoinSearch;

    REFLECT(UIGuildMemberGuildDetail, Component,
            FIELDS(guildDetail, buttonWithdraw, buttonWaiting, buttonManagement, uiGuildMemberWaitList,
                   uiGuildMemberManagement),
            OPERATIONS(OnWithdraw, OnWaiting, OnManagement, OnSearch));
};
