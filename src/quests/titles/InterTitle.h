#pragma once

#include "protocol/Forward.h"
#include "protocol/state/contents/QuestData.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

#include <array>

class Text;
class Toggle;
class UIReuseScrollContainer;
class UITitleEquip;
class UITitleFilter;
class UITitleMission;

/// The player's titles of one type, to activate, level up with title coins and wear.
class InterTitle : public InterBase {
public:
    using TitleData = Shared<Zelqor::Struct::_TITLE_DATA>;

    /// Which titles of a type the list shows.
    struct FilterInfo {
        /// Bit g - 1 for grade g; 0 for every grade.
        int32_t grade = 0;
        /// 0 every title, 1 the activated ones, 2 those not activated.
        int32_t acquired = 0;
        /// Empty for every ability.
        std::vector<int32_t> abilities;

        bool CheckCondition(const Zelqor::Struct::_TITLE_DATA& data, const _TABLE_TITLE& tblTitle) const;
    };

    /// A listed title and its place in the order.
    struct TitleInfo {
        TitleData titleData;
        Shared<_TABLE_TITLE> tblTitle;
        /// 1 waits for activation, 2 a level reward to claim, 3 an affordable level-up, 4 a level-up short of coins,
        /// 5 not earned, 6 at its last level.
        int32_t orderIndex = 3;

        void SetInfo(const TitleData& data, const Shared<_TABLE_TITLE>& tbl);
    };

    void OnOpen() override;
    void OnClose() override;
    /// The title coins and the worn titles.
    void UpdateInfo();
    void SetList();
    void UpdateList(bool skipOrder);
    /// A title changed: its entry is drawn again and the list sorted again.
    void UpdateData(const Zelqor::Struct::_TITLE_DATA& data);
    /// The title coins grew: the coins and the level-up buttons of the shown rows, without sorting again.
    void UpdateTitleCoin();
    void RequestActive(uint32_t titleID);
    void RequestLevelup(uint32_t titleID);

    void OnClickType0(bool isOn);
    void OnClickType1(bool isOn);
    void OnClickType(int32_t type);
    void OnClickFilter();
    void OnClickEquip();
    void OnClickAbility();

    /// A title of one of the given types waits to be activated.
    static bool BadgeCheckTitleActive(const BadgeManager::Arguments& arguments);
    /// A title of one of the given types has a level reward to claim.
    static bool BadgeCheckMissionReward(const BadgeManager::Arguments& arguments);

    /// The row of the title's level: the base row at level 0.
    static Shared<_TABLE_TITLE> CurrentRow(const Zelqor::Struct::_TITLE_DATA& data);
    /// Walks the levels with a reward item, from level 0, until one waits to be claimed.
    static bool HasClaimableReward(const Zelqor::Struct::_TITLE_DATA& data);

    Ref<UITitleEquip> uiTitleEquip;
    Ref<UITitleFilter> uiTitleFilter;
    Ref<UITitleMission> uiTitleMission;
    Ref<UIReuseScrollContainer> scrollContainer;
    Ref<Text> txtTitleCoin;
    std::vector<Ref<Text>> txtTitle;
    std::vector<Ref<Toggle>> tglTab;

    std::vector<TitleInfo> listTitleInfo;
    std::array<FilterInfo, 2> filterInfo{};
    int32_t selectedType = 0;
    bool setData = false;
    /// An activation or a level-up is on its way.
    bool sendRequest = false;

private:
    void OnCreate() override;
    void OnResetData(int32_t index, const Ref<SceneObject>& item);
    void OnUpdateData(int32_t index, const Ref<SceneObject>& item);
    void OnRequest(int32_t action, uint32_t titleID);
    TitleInfo* FindInfo(uint32_t titleID);
    /// The replies: they store what they carry, and redraw `window` when it is still there.
    static void OnActivated(const Ref<InterTitle>& window, const Zelqor::Packet::_PACKET_RESPONSE_TITLE_ACTIVE& reply);
    static void OnLevelup(const Ref<InterTitle>& window, const Zelqor::Packet::_PACKET_RESPONSE_TITLE_LEVELUP& reply);

    REFLECT(InterTitle, InterBase,
            FIELDS(uiTitleEquip, uiTitleFilter, uiTitleMission, scrollContainer, txtTitleCoin, txtTitle, tglTab),
            OPERATIONS(OnClickType0, OnClickType1, OnClickFilter, OnClickEquip, OnClickAbility, OnClose,
                       BadgeCheckTitleActive, BadgeCheckMissionReward));
};
