#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

class Image;
class ImageFillAnimation;
class ParticleSystem;
class Text;
class Toggle;
class UIGradeSelect;
class UIMagicCrystalPack;
class UIMagicCrystalSlot;
class UIRelics02Mission;
class UIReuseScrollContainer;

/// The relic crystal, which grows by the experience of the figures that it is fed: the candidates in rows of four,
/// those registered, the level that they would reach, and the ability that the level and the missions give.
class InterMagicCrystal : public InterBase {
public:
    /// A figure as material.
    struct ItemInfo {
        int32_t id = 0; ///< The slot id.
        int64_t exp = 0;
        Shared<_TABLE_ITEM> tblItem;
        Shared<Zelqor::Struct::_ITEM_DATA> itemData;
        bool locked = false;
        bool equiped = false;
        bool registed = false;

        /// 1 monster, 2 master, 3 costume.
        int32_t Tab() const;
        int64_t GetExp() const { return exp; }
    };
    using Info = Shared<ItemInfo>;

    /// The crystal's item id.
    static constexpr uint32_t kCrystalID = 301;
    static constexpr int32_t kCardsPerRow = 4;

    /// The experience that a figure gives: its base, and a bonus for its enchant.
    static int64_t CardExp(const _TABLE_ITEM& tblItem, int32_t nEnchant);

    void OnOpen() override;
    void OnClose() override;
    /// After a push about a mission, while the mission panel is shown.
    void UpdateMission(uint32_t missionID);
    /// Forwards a mission push to the window where it is open.
    static void MissionChanged(uint32_t missionID);

    void OnClickTab0(bool on);
    void OnClickTab1(bool on);
    void OnClickTab2(bool on);
    void OnClickTab3(bool on);
    void OnClickTab(int32_t tab);
    void OnClickAuto();
    void OnClickReset();
    void OnClickEnchant();
    void OnClickReclis02Mission();
    void OnClickHelp();
    void OnClickRelic(const Info& card);
    void OnClickRegistedRelic(const Info& card);

    /// Feeds the crystal with these figures. False, and nothing sent, while a feeding is out.
    static bool Send_Relic2Enchant(const SharedList<int32_t>& materials, Callback<bool> response);

    // What the window shows, for its tests.

    const std::vector<Info>& Candidates() const { return listItemInfo; }
    const std::vector<Info>& Registered() const { return listRegistedItem; }
    int64_t RegisteredExp() const { return registedExp; }
    bool IsMaxLevel() const { return isMaxLevel; }
    /// The level that the registered figures would reach.
    int32_t PreviewLevel() const;
    /// The three ability lines: base, missions, total.
    std::string AbilityLine(int32_t index) const;

private:
    void OnCreate() override;
    void SetList();
    void UpdateList(int32_t tab);
    void BindPack(int32_t index, const Ref<SceneObject>& row);
    void BindRegisted(int32_t index, const Ref<SceneObject>& row);
    void UpdateExp();
    /// Moves the previewed level to what the registered figures reach; `draw` shows it.
    void UpdateRegistedExp(bool draw = true);
    void ShowRegistedExp(int32_t nLevel, int64_t total);
    void UpdateAbility();
    void SetIcon(int32_t level);
    void Regist(const Info& card);
    void Unregist(const Info& card);
    void ClearRegistration();
    void OnAutoChosen(const std::vector<uint8_t>& flags, int32_t mask);
    void OnEnchanted(bool succeeded, int32_t levelBefore);
    /// The crystal's level as the player record has it, and that level within the maximum.
    static int32_t StoredLevel();
    int32_t CurrentLevel() const;
    Callback<const Info&> CellClick(bool registSlot);

    std::vector<Info> listAllItemInfo;
    std::vector<Info> listItemInfo;
    std::vector<Info> listRegistedItem;
    std::vector<Ref<Image>> imgExpProgress;
    Ref<ImageFillAnimation> expAnimation;
    Ref<Text> txtProgress;
    Ref<Text> txtCurrentLevel;
    Ref<Text> txtNumRegistedRelic;
    Ref<SceneObject> txtNoneRegistedRelic;
    std::vector<Ref<Text>> txtAbility;
    std::vector<Ref<Toggle>> tglTab;
    Ref<Image> imgIconBig;
    Ref<Image> imgBaseIcon;
    Ref<SceneObject> trIconList;
    Ref<SceneObject> imgCurrentStep;
    Ref<ParticleSystem> fxLevelup;
    Ref<ParticleSystem> fxSuccess;
    Ref<UIReuseScrollContainer> scrollContainerPack;
    Ref<UIMagicCrystalPack> baseRelicPack;
    Ref<UIReuseScrollContainer> scrollContainerSlot;
    Ref<UIMagicCrystalSlot> baseRelicSlot;
    Ref<UIRelics02Mission> uiRelics02Mission;
    Ref<UIGradeSelect> uiGradeSelect;

    int32_t maxLevel = 0;
    bool isMaxLevel = false;
    int64_t registedExp = 0;
    Shared<_TABLE_RELICS02_INTENSION> tblEnchantStep;
    Shared<_TABLE_RELICS02_INTENSION> tblNextStep;
    bool enchanted = false;
    bool setData = false;
    int32_t currentTab = 0;

    REFLECT(InterMagicCrystal, InterBase,
            FIELDS(imgExpProgress, txtProgress, txtCurrentLevel, txtNoneRegistedRelic, txtAbility, tglTab, imgIconBig,
                   imgBaseIcon, trIconList, imgCurrentStep, scrollContainerPack, baseRelicPack, scrollContainerSlot,
                   baseRelicSlot, uiRelics02Mission, uiGradeSelect),
            OPTIONAL_FIELDS(expAnimation, txtNumRegistedRelic, fxLevelup, fxSuccess),
            OPERATIONS(OnClickTab0, OnClickTab1, OnClickTab2, OnClickTab3, OnClickTab, OnClickAuto, OnClickReset,
                       OnClickEnchant, OnClickReclis02Mission, OnClickHelp));
};
