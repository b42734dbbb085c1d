#pragma once

#include "engine/base/Random.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

class AbilityScroll;
class Button;
class Image;
class ImageFillAnimation;
class ItemExpSlot;
class ItemSlot;
class ParticleSystem;
class Text;
class Toggle;
struct _TABLE_CONJURANT_ABILITY;
struct _TABLE_MERCENARY_ABILITY;

/// Trains a mercenary or a conjurant with spare gear: the player registers pieces, by hand or automatically, sees the
/// experience and the stats that they would bring, and sends them all in one request.
class InterMercenaryTrain : public InterBase {
public:
    /// One kind of piece that trains the companion.
    class ItemInfo {
    public:
        /// What EnableRegist() finds.
        enum Registrable : int32_t { kLocked = -2, kAllRegistered = -1, kNoneOwned = 0, kRegistrable = 1 };

        /// A piece of equip slot 5 to 7 that the player locked can't be fed.
        void CheckLock();
        /// Adds a piece, as far as the player owns any, or takes one back.
        void Regist();
        void Unregist();
        void DeleteItemSlot();
        Registrable EnableRegist() const;
        /// What is owned and not registered, as both slots show it.
        void UpdateCount();
        int64_t Owned() const;

        uint32_t id = 0;
        int32_t tab = 0;
        int64_t registedCount = 0;
        Shared<_TABLE_ITEM> tblItem;
        Shared<Zelqor::Struct::_ITEM_DATA> itemData;
        Ref<ItemSlot> itemSlot;
        Ref<ItemExpSlot> expSlot;
        bool locked = false;
    };

    /// What the comment says.
    enum Comment : int32_t { kIdle = 0, kUnregistered = 1, kTrained = 2, kTrainedPastBonus = 3 };

    using InterBase::OnOpen;
    /// For the trainee's item row.
    void OnOpen(Shared<_TABLE_ITEM> tbl);
    void UpdateLanguage() override;

    void OnClickItem(uint32_t id);
    void OnClickRegisted(const Ref<ItemSlot>& itemSlot);
    void OnClickReset();
    void OnClickAutoRegist();
    void OnClickTrain();
    void OnClickTab00(bool isOn) { OnTabToggle(0, isOn); }
    void OnClickTab01(bool isOn) { OnTabToggle(1, isOn); }
    void OnClickTab02(bool isOn) { OnTabToggle(2, isOn); }
    void OnClickTab03(bool isOn) { OnTabToggle(3, isOn); }
    void OnClickTab04(bool isOn) { OnTabToggle(4, isOn); }
    /// A toggle's position, which is the equip slot of what it shows for a mercenary; 0 shows all.
    void OnClickTab(int32_t tab);
    void OnClickEffect00(bool isOn);
    void OnClickEffect01(bool isOn);
    void OnClickEffect(int32_t tab);

    /// Sends the materials to the trainee, a mercenary or a conjurant by its row. `ret` hears of the reply once it
    /// has been stored, or of none after a refusal. While one is out, nothing is sent and it gives false.
    static bool SendRequestEnchant(uint32_t itemID, const SharedList<Shared<Zelqor::Struct::_MATERIAL_DATA>>& materials,
                                   Callback<bool> ret);

    /// Where a bonus lamp stands on the bar, which is 405 wide.
    static float BonusLampPosition(int32_t bonusEXP, int32_t totalEXP);
    /// A share of the bar, 0 for a total of 0.
    static float FillOf(int64_t experience, int64_t total);

    // What it shows, for tests.
    int32_t Registed() const { return registed; }
    bool EnchantMax() const { return enchantMax; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTabToggle(int32_t position, bool isOn);

    /// Whether the trainee is a conjurant, and not a mercenary.
    bool IsConjurant() const;
    int32_t AbilityIndex() const;
    int64_t TraineeExp() const;
    /// What bonus row 0 to 3 asks for, if it exists.
    std::optional<int32_t> BonusExp(int32_t bonus) const;
    int32_t TotalExp() const;
    /// Whether the tab shown lists the kind.
    bool IsListed(const ItemInfo& info) const;
    void PlaceBonusLamps();
    void ShowLabels();
    void UpdateItemList();
    void ShowRegisted(ItemInfo& info);
    void UpdateAbility(bool bAni);
    void ShowAbilities(int64_t shown, int64_t sum);
    void ResetRegistrations();
    void UpdateComment(Comment state);
    void OnTrained(bool succeeded);

    Ref<Text> txtTitle;
    Ref<Text> txtComment;
    Ref<Text> txtName;
    Ref<ItemSlot> itemMercenary;
    std::vector<Ref<SceneObject>> goBonusLamp;
    std::vector<Ref<Image>> imgExpProgress;
    Ref<AbilityScroll> abilityScroll;
    Ref<Text> txtProgress;
    Ref<ParticleSystem> fxEnchant;
    Ref<Text> txtHelp;
    Ref<Button> btnReset;
    Ref<Button> btnRegist;
    Ref<Button> btnTrain;
    Ref<SceneObject> trListItem;
    Ref<ItemExpSlot> baseExpItem;
    Ref<SceneObject> trRegistedItem;
    Ref<ItemSlot> baseItem;
    Ref<SceneObject> goNoRegistedItem;
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<Text>> txtToggle;
    std::vector<Ref<Toggle>> tglEffect;
    std::vector<Ref<Text>> txtEffect;

    uint32_t mercenaryID = 0;
    Shared<_TABLE_ITEM> tblTrainee;
    Shared<_TABLE_MERCENARY_ABILITY> tblMercenaryAbility;
    Shared<_TABLE_CONJURANT_ABILITY> tblConjurantAbility;
    Ref<ImageFillAnimation> expAnimation;
    /// The kinds of piece, by item id, in the order of the table.
    std::map<uint32_t, ItemInfo> listItemInfo;
    /// 0 nothing registered, 1 something, 2 enough to fill the bar.
    int32_t registed = 0;
    /// The bar is full with nothing registered.
    bool enchantMax = false;
    /// The registered pieces reach a bonus that the trainee has not yet.
    bool registBonus = false;
    /// Seconds until the comment goes back to its idle text; -1 for none.
    float resetComment = -1;
    int32_t selectedTab = 0;
    int32_t selectedEffect = 0;
    /// For the comments, which only decorate.
    RandomStream random;

    REFLECT(InterMercenaryTrain, InterBase,
            FIELDS(txtTitle, txtComment, txtName, itemMercenary, goBonusLamp, imgExpProgress, abilityScroll,
                   txtProgress, txtHelp, btnReset, btnRegist, btnTrain, trListItem, baseExpItem, trRegistedItem,
                   baseItem, goNoRegistedItem, toggles, txtToggle, tglEffect, txtEffect),
            OPTIONAL_FIELDS(fxEnchant),
            OPERATIONS(OnClickReset, OnClickAutoRegist, OnClickTrain, OnClickTab00, OnClickTab01, OnClickTab02,
                       OnClickTab03, OnClickTab04, OnClickEffect00, OnClickEffect01));
};
