#pragma once

#include "protocol/Forward.h"
#include "protocol/enums/MineEnums.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

#include <array>
#include <cstdint>

class Animator;
class Button;
class FactorySlot;
class Image;
class MineSlot;
class Slider;

/// The map of the player's base: three mines, three workshops, the barracks with the soldier gauge and the exchange
/// building. It reloads the base whenever it opens and draws every building from `GameData::ArcanaData`. The class
/// also owns the base's load request, its opening check and its red dots, which the rest of the game calls.
class InterMineMap : public InterBase {
public:
    /// The barracks building with its gauge.
    class BarrackSlot : public Component {
    public:
        struct GageLook {
            Color tint;
            std::string_view sprite; ///< Of the atlas "Mine".
        };
        /// How a gauge of 0 to 100 is drawn.
        static GageLook LookOf(int32_t gauge);

        void AddListener(Callback<> onClickBarrack, Callback<> onClickGage);
        /// The gauge of a built barracks, its tint, state sprite and low mark; hidden while none is built.
        void UpdateGage();

    private:
        Ref<Button> btnBarrack;
        Ref<Button> btnGage;
        Ref<Slider> sldGage;
        Ref<Image> imgGage;
        Ref<Image> imgGrade;
        Ref<SceneObject> goMarkNew;

        REFLECT(BarrackSlot, Component, FIELDS(btnBarrack, btnGage, sldGage, imgGage, imgGrade, goMarkNew));
    };

    // The base's state, for the whole game.

    /// The one way to (re)load the base. The reply replaces the base record and the guardian cards, redraws the open
    /// windows of the base, then calls `response`; a refusal is counted and keeps the old record.
    static void Send_LoadArcana(Callback<> response = {});
    /// Asked whenever the highest cleared zone changed: loads the base once its opening condition is met.
    static void CheckArcanaOpen();
    /// Collects workshop `workShop`'s finished product. Writes the workshop record, plans the reload, then calls
    /// `response`; a refusal is counted.
    static void Send_RecipeReward(Callback<> response, Zelqor::Enum::eARCANAWORKSHOP workShop,
                                  Zelqor::Enum::eWORKSHOPRECIPE recipe);

    // Red dots; all false while the base record is absent.

    static bool BadgeCheckMineReward(const BadgeManager::Arguments& arguments);
    /// The listed workshops (all three without arguments): a product to collect, a recipe to learn or a quest reward.
    static bool BadgeCheckWorkShop(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckBarrackUpgrade(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckBarrackRecruit(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckBarrackGageLow(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckWorkShopReward(int32_t workShop);
    static bool BadgeCheckWorkShopRecipe(int32_t workShop);
    static bool BadgeCheckAchievementReward(int32_t workShop, int32_t questGroup);
    /// The next barracks row when its cost is covered, else null.
    static Shared<_TABLE_BARRACK> EnableUpgradeBarrack();
    static bool CheckMineSkipTicket(Zelqor::Enum::eARCANAMINE mine);
    /// Refills the soldier gauge for diamonds; a success redraws the open map's gauge and says so. A refusal is not
    /// counted.
    static void Send_ChargeSoldiergage();
    static bool CheckEnableReceiveAll();

    // The window.

    /// The open window, or null.
    static Ref<InterMineMap> Opened();

    void OnOpen() override;
    void ReloadData();
    void UpdateData();
    void UpdateMineData(Zelqor::Enum::eARCANAMINE mine);
    void UpdateWorkShopData(Zelqor::Enum::eARCANAWORKSHOP workShop);
    void UpdateRecevieAllButton();
    void UpdateSoldierGage();

    void OnClickMine(Zelqor::Enum::eARCANAMINE mine);
    void OnClickWorkShop(Zelqor::Enum::eARCANAWORKSHOP workShop);
    /// Offers to refill the soldier gauge for diamonds; also the looting window's way to it before a raid.
    void OnClickSoldierGage();
    void OnAllReceive();
    void OnSearchLooting();
    void OnClickHelp();
    void OnClickShowGoods();

    const Ref<BarrackSlot>& Barracks() const { return barracks; }

private:
    void OnCreate() override;

    Ref<MineSlot> mine1;
    Ref<MineSlot> mine2;
    Ref<MineSlot> mine3;
    Ref<FactorySlot> exchange1;
    Ref<FactorySlot> exchange2;
    Ref<FactorySlot> exchange3;
    Ref<BarrackSlot> barracks;
    Ref<Button> btnExchange;
    Ref<Button> btnRecieveAll;
    Ref<Button> btnLooting;

    REFLECT(InterMineMap, InterBase,
            FIELDS(mine1, mine2, mine3, exchange1, exchange2, exchange3, barracks, btnExchange, btnRecieveAll,
                   btnLooting),
            OPERATIONS(BadgeCheckMineReward, BadgeCheckWorkShop, BadgeCheckBarrackUpgrade, BadgeCheckBarrackRecruit,
                       BadgeCheckBarrackGageLow, OnAllReceive, OnSearchLooting, OnClickHelp, OnClickShowGoods,
                       OnClickSoldierGage));
};
