#include "app/script/Roamer.h"
#include "app/script/Targets.h"
#include "battle/hud/InterInGame.h"
#include "battle/hud/popups/InterBuffPopup.h"
#include "battle/stage/StageManager.h"
#include "devtools/command/DevConsole.h"
#include "economy/auction/InterExchange.h"
#include "economy/auction/UIExchangeImmediateSellPopup2.h"
#include "economy/passes/InterPopupShop.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "enhance/UIItemEnchnat.h"
#include "enhance/cards/UICollectionGoldCard.h"
#include "enhance/cards/UIGoldCardExpansion.h"
#include "enhance/cards/UIItemFigureEnchnat.h"
#include "enhance/combine/UICombineBase.h"
#include "enhance/combine/UIItemCombine.h"
#include "enhance/combine/UISlateExchangeSlot.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/options/UIItemOptionShop.h"
#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "enhance/trophies/InterTrophy.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessOption.h"
#include "growth/character/InterCharacter.h"
#include "growth/patterns/PatternRequests.h"
#include "growth/patterns/Patterns.h"
#include "growth/pets/InterPet.h"
#include "growth/pets/UIPet.h"
#include "growth/skills/SkillRequests.h"
#include "growth/steps/GrowthRequests.h"
#include "growth/steps/GrowthSteps.h"
#include "growth/steps/LevelTrack.h"
#include "growth/training/InterMercenaryTrain.h"
#include "hostile/HostileFixture.h"
#include "inventory/InterInventory.h"
#include "inventory/boxes/UISuppliesUse.h"
#include "inventory/details/ItemInfoConjurant.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/ItemInfoMercenary.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/pages/UIInventoryAccessory.h"
#include "inventory/pages/UIInventoryEquip.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/barracks/SoldierSlot.h"
#include "mine/barracks/UIBarracksUpgrade.h"
#include "mine/barracks/UISoldierManage.h"
#include "mine/barracks/UISoldierRecruit.h"
#include "mine/base/InterMineInfo.h"
#include "mine/base/InterMineMap.h"
#include "mine/base/UIMineInfo.h"
#include "mine/base/UIMineSweep.h"
#include "mine/exchange/UIKeeperCardManager.h"
#include "mine/exchange/UIMineCombine.h"
#include "mine/looting/InterMineLooting.h"
#include "mine/looting/UILootingInfoNode.h"
#include "mine/looting/UIMineLooting.h"
#include "mine/looting/UIMineLootingLog.h"
#include "mine/workshop/UIFactoryAchievement.h"
#include "mine/workshop/UIFactoryExchange.h"
#include "mine/workshop/UIFactoryVision.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/master/InterDungeonMaster.h"
#include "modes/pvp/InterPVPToast.h"
#include "modes/raid/InterRaid.h"
#include "modes/rush/InterDungeonBreak.h"
#include "modes/rush/InterDungeonDailyReward.h"
#include "modes/stages/InterStage.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/Packets.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/packets/contents/DailyPackets.h"
#include "protocol/packets/contents/DungeonMasterPackets.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/contents/WorkshopPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "quests/titles/InterTitle.h"
#include "quests/titles/UITitleEquip.h"
#include "quests/titles/UITitleMission.h"
#include "social/chat/ChattingScroller.h"
#include "social/chat/InterChatting.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/boss/UIGuildMemberBossDamageReward.h"
#include "social/guild/dungeon/UIGuildMemberDungeon.h"
#include "social/guild/info/UIGuildMemberGuildDetail.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/guild/lobby/UIGuildJoinFound.h"
#include "social/guild/lobby/UIGuildJoinGuildDetail.h"
#include "social/guild/lobby/UIGuildJoinJoin.h"
#include "social/guild/ranking/UIGuildMemberRanking.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "social/guild/shop/UIGuildMemberShop.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/popups/MessageBox.h"
#include "ui/rules/UICondition.h"

#include <gmock/gmock.h>

// The replies to what the client asks reach the code that applies them only while the request is out: its listener
// is bound when the request is sent. So each request is made here as its feature makes it, by a tap in the feature's
// window or by the feature's own send, the server is told to ignore it, and the reply comes in each hostile form.

namespace {

using namespace Zelqor::Packet;
using Hostile::Mutation;

class HostileRepliesTest;

/// One thing that a feature asks the server, made the feature's way.
struct Asking {
    std::string what;
    /// The server's name of the request.
    std::string request;
    int32_t replyId = 0;
    Delegate<bool()> awaiting;
    std::function<void(HostileRepliesTest&)> ask;
    /// How long the request may take to go out.
    double patience = 5;
    /// Makes the player able to ask, once, before the first.
    std::function<void(HostileRepliesTest&)> prepare = {};
};

template <class Request>
Asking Asks(std::string what, std::function<void(HostileRepliesTest&)> ask, double patience = 5,
            std::function<void(HostileRepliesTest&)> prepare = {}) {
    const std::string_view type = Request::StaticType().Name();
    const size_t name = type.find("REQUEST_");
    return {.what = std::move(what),
            .request = std::string(type.substr(name == std::string_view::npos ? 0 : name + 8)),
            .replyId = Request::kReplyId,
            .awaiting = [] { return Network::Packets().IsAwaiting<Request>(); },
            .ask = std::move(ask),
            .patience = patience,
            .prepare = std::move(prepare)};
}

class HostileRepliesTest : public HostileTest {
public:
    using HostileTest::AwaitServer;
    using HostileTest::BackToBattle;
    using HostileTest::LogInAgain;
    using HostileTest::Reach;
    using HostileTest::server;
    using HostileTest::stage;
    using HostileTest::Tap;

    /// Taps each in turn, up to the first that can't be tapped; that one is kept for the report.
    void TapAll(std::initializer_list<std::string_view> targets) { TapAll(std::span(targets.begin(), targets.size())); }
    void TapAll(std::span<const std::string_view> targets) {
        for (const std::string_view target : targets)
            if (!Tap(target)) {
                untapped = Format("{0} can't be tapped: {1}, on\n{2}", target, obstacle, Targets::DescribeScreen());
                return;
            }
    }

    /// Waits for a popup that comes once the server or the web has answered.
    static void AwaitPopup() {
        AwaitServer([] { return !MessageBox::Inst()->MessageList().empty(); });
    }

    /// Popups stay in their queue here: answers the newest, after typing into its box. A tap that failed before it
    /// keeps its report, since that is why no popup came.
    void AnswerPopup(std::string typed = {}, bool yes = true) {
        const auto& popups = MessageBox::Inst()->MessageList();
        if (popups.empty()) {
            if (untapped.empty())
                untapped = "no popup came";
            return;
        }
        const Shared<MessageBox::MessageData> popup = popups.back();
        popup->inputText = std::move(typed);
        MessageBox::Inst()->ClearMessageList();
        popup->callback(yes);
        StepFrames();
    }

    /// Makes the request, and gives whether it went out.
    bool Ask(const Asking& asking) {
        BackToBattle();
        untapped.clear();
        if (asking.awaiting())
            return false;
        tapsDone = asking.awaiting;
        asking.ask(*this);
        tapsDone = {};
        return StepUntil(asking.awaiting, asking.patience);
    }

    static int32_t FirstSkill() {
        const auto& skills = GameData::Inst()->UserData()->SkillData;
        return skills.Count() > 0 && skills[0] ? static_cast<int32_t>(skills[0]->nSkillID) : 1000;
    }

    /// Makes each request in each hostile form of its reply, then plays on. The forms of all the requests, in order,
    /// are cut into `parts`, and only the share of `part` is answered.
    void AnswerInHostileForms(const std::vector<Asking>& askings, size_t part = 0, size_t parts = 1);

    /// Why the last request could not be made.
    std::string untapped;

    /// What the star panels' rows need, beyond what the rich player has.
    void GiveStars() {
        const auto accessory = [](int32_t itemID, int64_t count, int32_t stars) {
            return Format(R"({{"nItemID": {0}, "nCount": {1}, "nEnchant": 0, "nAbilityIndex": 0, "nExpansionLevel": 0,
                "nStarGradeLevel": {2}, "RandomAbility": [], "SpecialAbility": [], "nEquipConditionBuff": 0,
                "nEquipConditionSetBuff": 0, "nRedDot": 0, "nItemExp": 0, "nSlotID": 0, "nCost": 0}})",
                          itemID, count, stars);
        };
        std::vector<std::string> accessories{accessory(50061, 5, 3), accessory(50081, 1, 0), accessory(50071, 20, 0)};
        for (const auto& item : GameData::Inst()->UserData()->AccData)
            if (item && item->nItemID != 50061 && item->nItemID != 50081 && item->nItemID != 50071)
                accessories.push_back(accessory(item->nItemID, item->nCount, item->nStarGradeLevel));
        server.EditPlayer(
            Format(R"({{"fields": {{"nMaxZone": 903001, "AccData": [{0}]}}}})", Strings::Join(accessories, ", ")));
        LogInAgain();
    }

    static GrowthStep FirstGoldStep() { return TableManager::instance().mTableStepOrder.Find(GrowthSteps::kFirstGold); }
    static GrowthStep FirstStatStep() {
        return TableManager::instance().mTableStepOrder.Find(GrowthSteps::kFirstNormal);
    }
};

/// A request made by tapping these in turn, from the battle.
template <class Request>
Asking ByTaps(std::string what, std::initializer_list<std::string_view> taps) {
    return Asks<Request>(std::move(what),
                         [taps = std::vector<std::string_view>(taps)](HostileRepliesTest& test) { test.TapAll(taps); });
}

/// Levels and growth steps.
std::vector<Asking> GrowthAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_GROWTH_LEVELUP>(
            "a gold level", [](Test&) { GrowthRequests::Send_GrowthLevelup(Test::FirstGoldStep(), 1, {}); }),
        // The windows' own buttons, so that what each window does with the reply runs too.
        ByTaps<_PACKET_REQUEST_GROWTH_LEVELUP>("a gold level by its button",
                                               {"buttonGrowth", "InterGrowth/\"Gold\"", "item_00/btnLevelup"}),
        ByTaps<_PACKET_REQUEST_GROWTH_LEVELUP>("a stat level by its button",
                                               {"buttonGrowth", "InterGrowth/\"Level\"", "item_00/btnLevelup"}),
        Asks<_PACKET_REQUEST_GROWTH_EXP_LEVEL_RESET>("a stat step back to 0 by its button",
                                                     [](Test& test) {
                                                         test.TapAll({"buttonGrowth", "InterGrowth/\"Level\"",
                                                                      "item_00/btnReset"});
                                                         test.AnswerPopup();
                                                     }),
        ByTaps<_PACKET_REQUEST_PLAYER_LEVELUP>("a level by its button",
                                               {"buttonGrowth", "InterGrowth/\"Level\"", "\"Level up\""}),
        Asks<_PACKET_REQUEST_GROWTH_EXP_LEVEL_RESET>(
            "a stat step back to 0", [](Test&) { GrowthRequests::Send_GrowthReset(Test::FirstStatStep(), {}); }),
        Asks<_PACKET_REQUEST_PLAYER_LEVELUP>(
            "a level", [](Test&) { GrowthRequests::Send_PlayerLevelup(LevelTrack::kNormal, 1, {}); }),
        Asks<_PACKET_REQUEST_PLAYER_LEVELUP2>(
            "an awakening level", [](Test&) { GrowthRequests::Send_PlayerLevelup(LevelTrack::kAwakening, 1, {}); }),
        Asks<_PACKET_REQUEST_PC_INFO>("the character's whole record", [](Test&) { InterCharacter::Send_PcInfo(); }),
    };
}

/// A skill's upgrade by the buttons of its window. `grown`, if given, is what the skill's record holds first.
template <class Request>
Asking UpgradeByButton(std::string what, uint32_t skill, std::string button, std::string grown = {}) {
    std::function<void(HostileRepliesTest&)> prepare;
    if (!grown.empty())
        prepare = [skill, grown](HostileRepliesTest& test) {
            test.server.EditPlayer(Format(R"({{"skills": {{"{0}": {1}}}}})", skill, grown));
            test.LogInAgain();
        };
    const auto ask = [skill, button](HostileRepliesTest& test) {
        const std::string chosen = Format("InterSkill/{0}", skill);
        test.TapAll({"buttonSkill", chosen, button, "buttonUpgrade"});
    };
    return Asks<Request>(std::move(what), ask, 5, std::move(prepare));
}

/// Skills and their decks.
std::vector<Asking> SkillAskings() {
    using Test = HostileRepliesTest;
    return {
        ByTaps<_PACKET_REQUEST_SKILL_ACITVE>("a skill learnt by its button",
                                             {"buttonSkill", "InterSkill/4000", "btnActivate"}),
        UpgradeByButton<_PACKET_REQUEST_SKILL_ENCHANT>("a skill enchanted by its button", 1000, "btnEnchant"),
        // Grown to where the next step is a transcend, a broken limit, a level past the limit.
        UpgradeByButton<_PACKET_REQUEST_SKILL_TRANSCEND>("a skill transcended by its button", 1000, "btnTranscend",
                                                         R"({"nLevel": 50, "nTranscend": 4, "nState": 1})"),
        UpgradeByButton<_PACKET_REQUEST_SKILL_EXCEEDLIMIT>("a skill's limit broken by its button", 1000,
                                                           "btnExceedLimits",
                                                           R"({"nLevel": 50, "nTranscend": 5, "nState": 1})"),
        UpgradeByButton<_PACKET_REQUEST_SKILL_EXCEEDLIMIT_ENCHANT>(
            "a skill past its limit by its button", 2000, "btnExceedEnchant",
            R"({"nLevel": 50, "nTranscend": 5, "nLimit": 5, "nLimitLevel": 9, "nState": 1})"),
        Asks<_PACKET_REQUEST_SKILL_ACITVE>("a skill learnt",
                                           [](Test&) { SkillRequests::RequestSkillActivate(Test::FirstSkill(), {}); }),
        Asks<_PACKET_REQUEST_SKILL_ENCHANT>("a skill enchanted",
                                            [](Test&) { SkillRequests::RequestSkillEnchant(Test::FirstSkill(), {}); }),
        Asks<_PACKET_REQUEST_SKILL_TRANSCEND>(
            "a skill transcended", [](Test&) { SkillRequests::RequestSkillTranscend(Test::FirstSkill(), {}); }),
        Asks<_PACKET_REQUEST_SKILL_EXCEEDLIMIT>(
            "a skill's limit", [](Test&) { SkillRequests::RequestSkillExceedLimits(Test::FirstSkill(), {}); }),
        Asks<_PACKET_REQUEST_SKILL_EXCEEDLIMIT_ENCHANT>(
            "a skill past its limit", [](Test&) { SkillRequests::RequestSkillExceedEnchant(Test::FirstSkill(), {}); }),
        // It empties two places; once a reply has stored that, there is nothing to save until the next log-in.
        Asks<_PACKET_REQUEST_SKILL_EQUIP>("a deck saved in the editor",
                                          [](Test& test) {
                                              test.TapAll({"buttonSkill", "btnSetting", "skillSlots[0]",
                                                           "skillSlots[1]", "buttonSave"});
                                          }),
        Asks<_PACKET_REQUEST_SKILLPRESET_CHANGE>("another preset",
                                                 [](Test& test) {
                                                     const int32_t preset = GameData::Inst()->UserData()->nSkillPreset;
                                                     test.TapAll({preset == 1 ? "buttonPreset[2]" : "buttonPreset[1]"});
                                                 }),
    };
}

/// A lock or a seen mark of one piece, by the bag's send: (item or slot, state).
template <class Request>
Asking PieceCall(std::string what, void (*send)(int32_t, int32_t, Callback<>), int32_t piece, int32_t state) {
    return Asks<Request>(std::move(what), [send, piece, state](HostileRepliesTest&) { send(piece, state, [] {}); });
}

/// All pieces of a kind seen, as the hub says when it starts.
template <class Request>
Asking PiecesSeen(std::string what, void (*send)(int32_t)) {
    return Asks<Request>(std::move(what), [send](HostileRepliesTest&) { send(0); });
}

/// The bag and its pieces.
std::vector<Asking> BagAskings() {
    using Test = HostileRepliesTest;
    using namespace SampleItems;
    return {
        ByTaps<_PACKET_REQUEST_ENCHANT_ITEM>("the chosen piece enchanted by its button",
                                             {"buttonInventory", "uiItemInfo/btnEnchnat", "UIItemEnchnat/btnEnchnat"}),
        ByTaps<_PACKET_REQUEST_ITEM_EQUIP>("a piece equipped by its button",
                                           {"buttonInventory", "uiInventoryEquip/10003", "btnEquip"}),
        Asks<_PACKET_REQUEST_ENCHANT_ITEM>("a sword enchanted",
                                           [](Test&) { UIItemEnchnat::Send_EnchantItem(kFirstSword, 1, {}); }),
        Asks<_PACKET_REQUEST_EXPENSION_ITEM>("a sword's expansion",
                                             [](Test&) { UIItemEnchnat::Send_ExpensionItem(kFirstSword, {}); }),
        Asks<_PACKET_REQUEST_ITEM_EQUIP>("a sword equipped",
                                         [](Test&) { UIInventoryEquip::Send_ItemEquip(kFirstSword, 0, {}); }),
        Asks<_PACKET_REQUEST_INVENTORY_INFO>("the bag", [](Test&) { InterInventory::Send_InventoryInfo(); }),
        ByTaps<_PACKET_REQUEST_INVENTORY_INFO>("the bag by its button", {"buttonInventory"}),
        Asks<_PACKET_REQUEST_ACC_INFO>("the accessories", [](Test&) { InterInventory::Send_AccInfo(); }),
        PieceCall<_PACKET_REQUEST_ITEM_LOCK>("a sword locked", &InterInventory::Send_ItemLock, kFirstSword, 1),
        PieceCall<_PACKET_REQUEST_REDDOT>("a sword seen", &InterInventory::Send_Reddot, kFirstSword, 0),
        PieceCall<_PACKET_REQUEST_FIGURE_LOCK>("a figure locked", &InterInventory::Send_FigureLock, 1, 1),
        PieceCall<_PACKET_REQUEST_GOLDCARD_LOCK>("a gold card locked", &InterInventory::Send_GoldcardLock, 1, 1),
        PieceCall<_PACKET_REQUEST_TROPHY_LOCK>("a trophy locked", &InterInventory::Send_TrophyLock, 1, 1),
        PieceCall<_PACKET_REQUEST_GUARDIANCARD_LOCK>("a guardian card locked", &InterInventory::Send_GuardiancardLock,
                                                     1, 1),
        PieceCall<_PACKET_REQUEST_FIGURE_REDDOT>("a figure seen", &InterInventory::Send_FigureReddot, 1, 0),
        PieceCall<_PACKET_REQUEST_GOLDCARD_REDDOT>("a gold card seen", &InterInventory::Send_GoldcardReddot, 1, 0),
        PieceCall<_PACKET_REQUEST_TROPHY_REDDOT>("a trophy seen", &InterInventory::Send_TrophyReddot, 1, 0),
        PieceCall<_PACKET_REQUEST_GUARDIANCARD_REDDOT>("a guardian card seen", &InterInventory::Send_GuardiancardReddot,
                                                       1, 0),
        PiecesSeen<_PACKET_REQUEST_FIGURE_REDDOT_SET>("the figures seen", &InterInventory::Send_FigureReddotSet),
        PiecesSeen<_PACKET_REQUEST_GOLDCARD_REDDOT_SET>("the gold cards seen", &InterInventory::Send_GoldcardReddotSet),
        PiecesSeen<_PACKET_REQUEST_TROPHY_REDDOT_SET>("the trophies seen", &InterInventory::Send_TrophyReddotSet),
        PiecesSeen<_PACKET_REQUEST_GUARDIANCARD_REDDOT_SET>("the guardian cards seen",
                                                            &InterInventory::Send_GuardiancardReddotSet),
    };
}

/// The star panels, for a player past stage 9-30 with a comb of three stars and its copies, a miracle comb and the
/// blue-green combs that feed it.
std::vector<Asking> StarAskings() {
    using Test = HostileRepliesTest;
    using SampleItems::kPotential;
    return {
        Asks<_PACKET_REQUEST_GRADEUP_ITEM>(
            "an accessory's next star by its button",
            [](Test& test) {
                test.TapAll({"buttonInventory", "tabAccessories", "uiInventoryAccessory/50061", "btnGradeUpAccessory",
                             "UIItemGradeUpAccessory/buttonGradeup"});
                test.AnswerPopup();
            },
            5, &Test::GiveStars),
        ByTaps<_PACKET_REQUEST_ENCHANT_ITEM>("an accessory's star enchant by its button",
                                             {"buttonInventory", "tabAccessories", "uiInventoryAccessory/50061",
                                              "btnEnchnatAccessory", "UIItemEnchnatAccessory/buttonEnchnat"}),
        ByTaps<_PACKET_REQUEST_GRADEUP_ITEM>("a miracle accessory's stars for a blue-green comb",
                                             {"buttonInventory", "tabAccessories", "uiInventoryAccessory/50081",
                                              "btnGradeUpAccessory", "InterAccessoryGradeUp/50071",
                                              "InterAccessoryGradeUp/buttonEnchant"}),
        // The rich player's first potential until its sixth level, and then the second, which it wakes.
        Asks<_PACKET_REQUEST_ENCHANT_ITEM>(
            "a potential enchanted by its button",
            [](Test& test) {
                const auto first = Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, kPotential);
                const std::string potential =
                    Format("uiInventoryEquip/{0}", first && first->nEnchant >= 6 ? kPotential + 1 : kPotential);
                test.TapAll({"buttonInventory", "tabEquipment", "\"Potential\"", potential, "btnPotentiality",
                             "UIItemEnchnatSkin2/buttonEnchnat"});
            }),
    };
}

/// A steel mercenary and a rage conjurant, and what trains them: ancient swords and rings.
void RecruitCompanions(HostileRepliesTest& test) {
    test.server.EditPlayer(R"({"items": {"4001": 1, "8001": 1, "10025": 500, "60071": 500}})");
    test.LogInAgain();
}

/// Trained in the window, with what it registers by itself.
template <class Request>
Asking TrainedByButton(std::string what, int32_t trainee) {
    const auto ask = [trainee](HostileRepliesTest& test) {
        const auto window = UGUIManager::Open<InterMercenaryTrain>(TableManager::instance().mTableItem.Find(trainee));
        window->OnClickAutoRegist();
        test.TapAll({"buttonTrain"});
    };
    return Asks<Request>(std::move(what), ask, 5, &RecruitCompanions);
}

/// Slates, whose grade-up by its button often leaves too few copies to ask again until the next log-in.
std::vector<Asking> SlateAskings() {
    using Test = HostileRepliesTest;
    using SampleItems::kSlate;
    return {
        Asks<_PACKET_REQUEST_GRADEUP_ITEM>("a slate's next star",
                                           [](Test&) { UIItemGradeUpAccessory::Send_GradeupItem(kSlate, {}, {}); }),
        // The rich player has seven elements complete, which opens the revealed slates, but has not reached the page.
        Asks<_PACKET_REQUEST_GRADEUP_ITEM>(
            "a revealed slate's next star by its button",
            [](Test& test) {
                test.TapAll({"buttonInventory", "tabSlates", "uiInventorySlate/207101", "UISlateInfo/button"});
            },
            5,
            [](Test& test) {
                test.server.EditPlayer(R"({"fields": {"nMaxZone": 501001}, "items": {"207101": 1, "200101": 4}})");
                test.LogInAgain();
            }),
    };
}

/// The player's growth record for the emblem tab: the emblems up to `emblem`, and a first blessing at `enchant`, or
/// none for -1, with a star for every five levels and an option line open for every ten.
std::string EmblemsAndBless(int32_t emblem, int32_t enchant) {
    std::string zeros = "0";
    for (int32_t i = 1; i < 100; ++i)
        zeros += ", 0";
    const std::string deck = R"({"nGrowthLevel": [)" + zeros + "]}";
    const std::string line = R"({"nIndex": 0, "nPoint": 0, "nGrade": 0, "nGroup": 0, "nLock": 0})";
    const std::string bless =
        enchant < 0 ? ""
                    : R"({"nBlessID": 1110001, "nAbilityIndex": 0, "nEnchant": )" + std::to_string(enchant) +
                          ", \"nStarGrade\": " + std::to_string(enchant / 5) +
                          ", \"nExpansionLevel\": " + std::to_string(enchant / 10) + R"(, "RandomAbility": [)" + line +
                          ", " + line + ", " + line + ", " + line + ", " + line + "]}";
    return R"({"fields": {"GrowthData": {"Growth": [)" + deck + ", " + deck + ", " + deck + R"(], "nEmblemIndex": )" +
           std::to_string(emblem) + R"(, "Bless": [)" + bless +
           R"(], "PatternData": []}}, "points": {"EMBLEM": 100000, "OPTION_SMITHING_STONE": 100000}})";
}

/// Gives the player the growth record of EmblemsAndBless() and logs in again.
std::function<void(HostileRepliesTest&)> WithGrowth(int32_t emblem, int32_t enchant) {
    return [emblem, enchant](HostileRepliesTest& test) {
        test.server.EditPlayer(EmblemsAndBless(emblem, enchant));
        test.LogInAgain();
    };
}

/// A request of the blessing option window over a blessing at +20, with two open lines, made by tapping from the hub.
template <class Request>
Asking BlessOptionTaps(std::string what, std::vector<std::string> taps) {
    return Asks<Request>(
        std::move(what),
        [taps = std::move(taps)](HostileRepliesTest& test) {
            // A reroll whose reply never came leaves its flag up; the window clears it as it opens anyway.
            InterBlessOption::sendOptionChange = false;
            std::vector<std::string_view> all = {"buttonGrowth", "InterGrowth/\"Emblem\"", "item_00/btnChangeOption"};
            all.insert(all.end(), taps.begin(), taps.end());
            test.TapAll(std::span<const std::string_view>(all));
        },
        5, WithGrowth(110048, 20));
}

/// The emblem tab and the blessing windows, by their buttons.
std::vector<Asking> BlessAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_GROWTH_GET_EMBLEM>(
            "the next emblem by its button",
            [](Test& test) { test.TapAll({"buttonGrowth", "InterGrowth/\"Emblem\"", "item_01/btnRequest"}); }, 5,
            WithGrowth(110001, -1)),
        Asks<_PACKET_REQUEST_GROWTH_GET_BLESS>(
            "the first blessing by its button",
            [](Test& test) { test.TapAll({"buttonGrowth", "InterGrowth/\"Emblem\"", "item_00/btnTranscend"}); }, 5,
            WithGrowth(110048, -1)),
        Asks<_PACKET_REQUEST_GROWTH_ENCHANT_BLESS>(
            "a blessing's enchant by its button",
            [](Test& test) {
                test.TapAll(
                    {"buttonGrowth", "InterGrowth/\"Emblem\"", "item_00/btnEnchant", "InterBlessEnchant/btnEnchant"});
            },
            5, WithGrowth(110048, 3)),
    };
}

/// The blessing option window's rerolls, by hand and automatic.
std::vector<Asking> BlessRerollAskings() {
    return {
        BlessOptionTaps<_PACKET_REQUEST_GROWTH_BLESS_OPTION_CHANGE>("a blessing's options rerolled by the button",
                                                                    {"InterBlessOption/buttonReroll"}),
        BlessOptionTaps<_PACKET_REQUEST_GROWTH_BLESS_OPTION_CHANGE>(
            "a blessing's options changed automatically",
            {"InterBlessOption/buttonAuto", "uiItemOptionAuto/grade6", "uiItemOptionAuto/buttonStart"}),
    };
}

/// The blessing option window's locks and its shop's purchase.
std::vector<Asking> BlessLockAndBuyAskings() {
    using Test = HostileRepliesTest;
    return {
        BlessOptionTaps<_PACKET_REQUEST_GROWTH_BLESS_OPTION_LOCK>("a blessing's option locked by its line",
                                                                  {"InterBlessOption/lock"}),
        Asks<_PACKET_REQUEST_GROWTH_BLESS_OPTION_BUY>(
            "a blessing's option bought in its shop",
            [](Test& test) {
                // A purchase is followed by a lock, which no hostile form is made for here. It is refused, not
                // dropped: a reply that never comes holds the game's time to the real clock until the connection is
                // given up for it.
                test.server.Refuse("GROWTH_BLESS_OPTION_LOCK", -1, "{}", 1000);
                test.TapAll({"buttonGrowth", "InterGrowth/\"Emblem\"", "item_00/btnChangeOption",
                             "InterBlessOption/buttonShop", "uiIBlessOptionShop/101", "uiIBlessOptionShop/buttonBuy"});
                if (test.untapped.empty())
                    test.AnswerPopup();
            },
            5, WithGrowth(110048, 20)),
    };
}

/// The bag's pages of accessories, boxes, figures and gold cards.
std::vector<Asking> PageAskings() {
    using Test = HostileRepliesTest;
    using namespace SampleItems;
    const auto none = [] {};
    return {
        Asks<_PACKET_REQUEST_EQUIP_ACC>(
            "a ring deck",
            [none](Test&) { UIInventoryAccessory::Send_EquipAcc(0, 0, SharedList<int32_t>::Make(), none); }),
        ByTaps<_PACKET_REQUEST_BOX_OPEN>("a box opened by its button",
                                         {"buttonInventory", "tabSupplies", "uiItemInfo/btnUse", "buttonUse"}),
        ByTaps<_PACKET_REQUEST_BOX_OPEN>("boxes opened all at once", {"buttonInventory", "tabSupplies", "btnUseAll",
                                                                      "toggleAll", "UISuppliesUseAll/button"}),
        Asks<_PACKET_REQUEST_ACCPRESET_CHANGE>("another comb preset by its toggle",
                                               [](Test& test) {
                                                   const int32_t preset = GameData::Inst()->UserData()->nCombPreset;
                                                   test.TapAll({"buttonInventory", "tabAccessories",
                                                                preset == 1 ? "preset2" : "preset1"});
                                               }),
        Asks<_PACKET_REQUEST_ACCPRESET_CHANGE>("a ring preset",
                                               [](Test&) { UIInventoryAccessory::Send_AccPresetChange(1, 1, {}); }),
        // The sample player wears a monster figure of grade 2, and a wing card.
        ByTaps<_PACKET_REQUEST_FIGURE_EQUIP>("a figure taken off by its place",
                                             {"buttonInventory", "tabFigures", "place1"}),
        Asks<_PACKET_REQUEST_FIGURE_EQUIP>("a figure's place emptied",
                                           [](Test&) { UIInventoryFigure::Send_FigureEquip(0, 0, 1, {}); }),
        ByTaps<_PACKET_REQUEST_GOLDCARD_EQUIP>("a gold card taken off by its place",
                                               {"buttonInventory", "tabGoldCards", "place0"}),
        Asks<_PACKET_REQUEST_GOLDCARD_EQUIP>("a gold card's place emptied",
                                             [](Test&) { UIInventoryGoldCard::Send_GoldcardEquip(0, 0, 0, {}); }),
        Asks<_PACKET_REQUEST_BOX_OPEN>("a box opened", [](Test&) { UISuppliesUse::Send_BoxOpen(kBox, 1, 0, {}); }),
    };
}

/// Mercenaries and conjurants.
std::vector<Asking> CompanionAskings() {
    using Test = HostileRepliesTest;
    const auto swords = [] {
        return SharedList<Shared<Zelqor::Struct::_MATERIAL_DATA>>{{MakeShared<Zelqor::Struct::_MATERIAL_DATA>(
            Zelqor::Struct::_MATERIAL_DATA{.nItemID = 10025, .nCount = 1})}};
    };
    return {
        Asks<_PACKET_REQUEST_EQUIP_MERCENARY>(
            "a mercenary equipped", [](Test&) { ItemInfoMercenary::SendMercenaryEquip(4001); }, 5, &RecruitCompanions),
        Asks<_PACKET_REQUEST_BATTLE_CONJURANT_EQUIP>("a conjurant equipped",
                                                     [](Test&) { ItemInfoConjurant::SendConjurantEquip(8001, {}); }),
        TrainedByButton<_PACKET_REQUEST_ENCHANT_MERCENARY>("a mercenary trained by its button", 4001),
        TrainedByButton<_PACKET_REQUEST_BATTLE_CONJURANT_ENCHANT>("a conjurant trained by its button", 8001),
        Asks<_PACKET_REQUEST_ENCHANT_MERCENARY>(
            "a mercenary trained", [swords](Test&) { InterMercenaryTrain::SendRequestEnchant(4001, swords(), {}); }),
    };
}

/// A request of the option windows, sent as they send it. A reroll whose reply never came leaves its flag up, so
/// that the next goes out.
template <class Request>
Asking OptionCall(std::string what, std::function<void()> send) {
    return Asks<Request>(std::move(what), [send = std::move(send)](HostileRepliesTest&) {
        UIItemOption::bSendOptionChange = false;
        send();
    });
}

/// The option window of the bag over a sword with four opened lines of low grades, which the client is given as
/// the server would have written them. The same sword comes back each time, so that every line can be rerolled.
Ref<UIItemOption> OpenOptionWindow() {
    constexpr int32_t kOptionSword = 10021;
    // After the bag's refresh, which would take the sword away again.
    const auto inventory = UGUIManager::Open<InterInventory>();
    StepSeconds(2);
    const auto sword = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    sword->nItemID = kOptionSword;
    sword->nCount = 1;
    sword->nEnchant = 200;
    sword->nExpansionLevel = 4;
    for (const int32_t row : {101, 102, 103, 104}) {
        const auto line = MakeShared<Zelqor::Struct::_RANDOM_ABILITY>();
        line->nGroup = row;
        line->nGrade = Zelqor::Enum::ITEMGRADE_GREEN;
        sword->RandomAbility.Add(line);
    }
    sword->Safety();
    const auto& player = GameData::Inst()->UserData();
    Zelqor::Extensions_Struct::UpdateItemData(player->ItemData, sword);
    player->llPoint.TrySet(Zelqor::Enum::OPTION_SMITHING_STONE, 1'000'000'000);
    const Ref<UIItemOption> window = inventory->uiItemInfo->itemInfoEquip->uiItemOption();
    window->OnOpen(kOptionSword);
    StepFrames(2);
    return window;
}

/// A request of the option window, made by tapping its controls.
template <class Request>
Asking OptionWindowTaps(std::string what, std::function<void(HostileRepliesTest&, const Ref<UIItemOption>&)> taps) {
    return Asks<Request>(std::move(what), [taps = std::move(taps)](HostileRepliesTest& test) {
        UIItemOption::bSendOptionChange = false;
        taps(test, OpenOptionWindow());
    });
}

/// The random option lines of every family: rerolls, locks and purchases.
std::vector<Asking> OptionAskings() {
    using namespace SampleItems;
    using Test = HostileRepliesTest;
    const auto none = [] { return SharedList<int32_t>::Make(UIItemOption::kSelects); };
    const SharedList<int32_t> locks = {1, 0, 0, 0, 0};
    return {
        OptionWindowTaps<_PACKET_REQUEST_OPTION_CHANGE>("a sword's options rerolled by the window's button",
                                                        [](Test& test, const auto&) { test.TapAll({"buttonReroll"}); }),
        OptionWindowTaps<_PACKET_REQUEST_ITEM_OPTION_LOCK>(
            "a sword's option locked by its line", [](Test& test, const auto&) { test.TapAll({"UIItemOption/lock"}); }),
        OptionWindowTaps<_PACKET_REQUEST_OPTION_CHANGE>(
            "a sword's options rerolled by the automatic reroll",
            [](Test& test, const auto&) { test.TapAll({"buttonAuto", "grade6", "buttonStart"}); }),
        OptionWindowTaps<_PACKET_REQUEST_OPTION_BUY>("a sword's option bought in the shop",
                                                     [](Test& test, const Ref<UIItemOption>& window) {
                                                         // A purchase is followed by a lock, which no hostile
                                                         // form is made for here, refused as the blessings' is.
                                                         test.server.Refuse("ITEM_OPTION_LOCK", -1, "{}", 1000);
                                                         test.TapAll({"buttonShop"});
                                                         // The first ability of the sword's group.
                                                         if (const Ref<SceneObject> ability =
                                                                 window->Object()->FindDescendant("101"))
                                                             ability->GetComponent<Toggle>()->SetIsOn(true);
                                                         test.TapAll({"buttonBuy"});
                                                         if (test.untapped.empty())
                                                             test.AnswerPopup();
                                                     }),
        OptionCall<_PACKET_REQUEST_OPTION_CHANGE>(
            "a sword's options rerolled", [none] { UIItemOption::Send_OptionChange(kFirstSword, 0, 1, none(), {}); }),
        OptionCall<_PACKET_REQUEST_ACC_OPTION_CHANGE>(
            "a comb's options rerolled", [none] { UIItemOption::Send_AccOptionChange(kComb, 0, 1, none(), {}); }),
        OptionCall<_PACKET_REQUEST_FIGURE_OPTION_CHANGE>(
            "a figure's options rerolled", [none] { UIItemOption::Send_FigureOptionChange(1, 1, 6, none(), {}); }),
        OptionCall<_PACKET_REQUEST_GOLDCARD_OPTION_CHANGE>(
            "a gold card's options rerolled", [none] { UIItemOption::Send_GoldcardOptionChange(1, 0, 1, none(), {}); }),
        OptionCall<_PACKET_REQUEST_GUARDIANCARD_OPTION_CHANGE>(
            "a guardian card's options rerolled",
            [none] { UIItemOption::Send_GuardiancardOptionChange(1, 0, 1, none(), {}); }),
        OptionCall<_PACKET_REQUEST_TROPHY_OPTION_CHANGE>(
            "a trophy's options rerolled", [none] { UIItemOption::Send_TrophyOptionChange(1, 0, 1, none(), {}); }),
        OptionCall<_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_CHANGE>(
            "a conjurant's options rerolled",
            [none] { UIItemOption::Send_ConjurantOptionChange(33, 0, 1, none(), {}); }),
        OptionCall<_PACKET_REQUEST_ITEM_OPTION_LOCK>(
            "a sword's option locked", [locks] { UIItemOption::Send_ItemOptionLock(kFirstSword, locks, {}); }),
        OptionCall<_PACKET_REQUEST_FIGURE_OPTION_LOCK>("a figure's option locked",
                                                       [locks] { UIItemOption::Send_FigureOptionLock(1, locks, {}); }),
        OptionCall<_PACKET_REQUEST_GOLDCARD_OPTION_LOCK>(
            "a gold card's option locked", [locks] { UIItemOption::Send_GoldcardOptionLock(1, locks, {}); }),
        OptionCall<_PACKET_REQUEST_GUARDIANCARD_OPTION_LOCK>(
            "a guardian card's option locked", [locks] { UIItemOption::Send_GuardiancardOptionLock(1, locks, {}); }),
        OptionCall<_PACKET_REQUEST_TROPHY_OPTION_LOCK>("a trophy's option locked",
                                                       [locks] { UIItemOption::Send_TrophyOptionLock(1, locks, {}); }),
        OptionCall<_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_LOCK>(
            "a conjurant's option locked", [locks] { UIItemOption::Send_ConjurantOptionLock(33, locks, {}); }),
        OptionCall<_PACKET_REQUEST_OPTION_BUY>(
            "a sword's option bought", [locks] { UIItemOptionShop::Send_OptionBuy(kFirstSword, locks, 1, 6, {}); }),
        OptionCall<_PACKET_REQUEST_ACC_OPTION_BUY>(
            "a comb's option bought", [locks] { UIItemOptionShop::Send_AccOptionBuy(kComb, locks, 1, 6, {}); }),
        OptionCall<_PACKET_REQUEST_FIGURE_OPTION_BUY>(
            "a figure's option bought", [locks] { UIItemOptionShop::Send_FigureOptionBuy(1, locks, 1, 6, {}); }),
        OptionCall<_PACKET_REQUEST_GOLDCARD_OPTION_BUY>(
            "a gold card's option bought", [locks] { UIItemOptionShop::Send_GoldcardOptionBuy(1, locks, 1, 6, {}); }),
        OptionCall<_PACKET_REQUEST_GUARDIANCARD_OPTION_BUY>(
            "a guardian card's option bought",
            [locks] { UIItemOptionShop::Send_GuardiancardOptionBuy(1, locks, 1, 6, {}); }),
        OptionCall<_PACKET_REQUEST_TROPHY_OPTION_BUY>(
            "a trophy's option bought", [locks] { UIItemOptionShop::Send_TrophyOptionBuy(1, locks, 1, 6, {}); }),
        OptionCall<_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_BUY>(
            "a conjurant's option bought", [locks] { UIItemOptionShop::Send_ConjurantOptionBuy(33, locks, 1, 6, {}); }),
    };
}

/// The combines of every family, and the slate trade.
std::vector<Asking> CombineAskings() {
    using Test = HostileRepliesTest;
    using namespace SampleItems;
    const auto units = [](int32_t id, int count) { return SharedList<int32_t>(std::vector<int32_t>(count, id)); };
    // Copies of the weapon that the bag opens at, combs of the lowest grade, and two slates of the trade.
    const auto stock = [](Test& test) {
        test.server.EditPlayer(R"({"items": {"10012": 60, "50011": 20, "200101": 6, "201101": 1}})");
        test.LogInAgain();
    };
    return {
        Asks<_PACKET_REQUEST_MIX_ITEM>("copies of a sword combined",
                                       [](Test&) { UIItemCombine::Send_MixItem(kFirstSword, 1, {}); }),
        Asks<_PACKET_REQUEST_MIX_ITEM>(
            "copies of a sword combined by the button",
            [](Test& test) { test.TapAll({"buttonInventory", "uiItemInfo/btnMix", "UIItemCombine/btnCombine"}); }, 5,
            stock),
        Asks<_PACKET_REQUEST_ALL_MIX_ITEM>("all swords combined", [](Test&) { UIItemCombine::Send_AllMixItem(1, {}); }),
        ByTaps<_PACKET_REQUEST_ALL_MIX_ITEM>("all swords combined by the button",
                                             {"buttonInventory", "uiItemInfo/btnMixAuto"}),
        Asks<_PACKET_REQUEST_MIX_ACC_ITEM>(
            "combs combined", [units](Test&) { UICombineBase::Send_MixAccItem(units(50011, 5), 2, 1, {}); }),
        Asks<_PACKET_REQUEST_MIX_ACC_ITEM>("combs lined up and combined on their screen",
                                           [](Test& test) {
                                               test.TapAll({"buttonInventory", "tabAccessories", "uiItemInfo/btnMix",
                                                            "UICombineAccessory/btnLineup",
                                                            "UICombineAccessory/btnEnchnat"});
                                           }),
        Asks<_PACKET_REQUEST_MIX_ACC_ITEM>(
            "slates combined", [units](Test&) { UICombineBase::Send_MixItem(units(kSlate, 3), 4, 63, {}); }),
        Asks<_PACKET_REQUEST_MIX_FIGURE>("figures combined",
                                         [](Test&) { UICombineBase::Send_MixFigure({1, 2, 3}, 0, {}); }),
        Asks<_PACKET_REQUEST_MIX_GOLDCARD>("gold cards combined",
                                           [](Test&) { UICombineBase::Send_MixGoldcard({1, 2, 3}, 0, {}); }),
        Asks<_PACKET_REQUEST_MIX_GUARDIANCARD>("guardian cards combined",
                                               [](Test&) { UICombineBase::Send_MixGuardiancard({1, 2, 3}, 0, {}); }),
        Asks<_PACKET_REQUEST_MIX_TROPHY>("trophies combined",
                                         [](Test&) { UICombineBase::Send_MixTrophy({1, 2}, 0, {}); }),
        Asks<_PACKET_REQUEST_SLATE_TRADE>(
            "a slate traded", [](Test&) { UISlateExchangeSlot::Send_SlateTrade(kSlate, kSlate + 1000, 1, {}); }),
        ByTaps<_PACKET_REQUEST_SLATE_TRADE>(
            "a slate traded by its buttons",
            {"buttonInventory", "tabSlates", "btnExchange", "tier0", "target0", "buttonTrade", "buttonTradeConfirm"}),
    };
}

/// The patterns: a level, by the call and by the popup's button, and a combine; and a trial of advancement entered from
/// its card.
std::vector<Asking> PatternAskings() {
    using Test = HostileRepliesTest;
    const auto pieces = [](Test& test) {
        test.server.EditPlayer(R"({"points": {"PATTERN_PIECE_1": 100000, "PATTERN_PIECE_5": 1000}})");
        test.LogInAgain();
    };
    // The outer patterns one above the centre, which lacks the combined pieces.
    const auto aligned = [](Test& test) {
        std::vector<std::string> patterns;
        for (int32_t i = 0; i < Patterns::kCount; ++i)
            patterns.push_back(Format(R"({{"nSlot": {0}, "nPatternID": {1}}})", i,
                                      120001000 + 1000 * i + (i == Patterns::kCentre ? 10 : 11)));
        const std::string steps = Json::Write(GameData::Inst()->UserData()->GrowthData->Growth);
        test.server.EditPlayer(Format(R"({{"points": {{"PATTERN_PIECE_1": 100000, "PATTERN_PIECE_5": 0}},
            "fields": {{"GrowthData": {{"Growth": {0}, "nEmblemIndex": 0, "Bless": [], "PatternData": [{1}]}}}}}})",
                                      steps, Strings::Join(patterns, ", ")));
        test.LogInAgain();
    };
    return {
        Asks<_PACKET_REQUEST_GROWTH_PATTERN_LEVEL_UP>(
            "a pattern's level", [](Test&) { PatternRequests::Send_LevelUp(0, Patterns::ID(0) + 1, {}); }, 5, pieces),
        ByTaps<_PACKET_REQUEST_GROWTH_PATTERN_LEVEL_UP>(
            "a pattern's level by its popup",
            {"buttonGrowth", "InterGrowth/\"Pattern\"", "uiGrowthPattern/pattern1", "UIPatternPromotion/btnEnchant"}),
        Asks<_PACKET_REQUEST_GROWTH_PATTERN_COMBINE>(
            "pieces combined", [](Test&) { PatternRequests::Send_Combine({20, 0, 0, 0}, {5, 0, 0, 0}, {}); }),
        Asks<_PACKET_REQUEST_GROWTH_PATTERN_COMBINE>(
            "pieces combined by the automatic run",
            [](Test& test) {
                test.TapAll(
                    {"buttonGrowth", "InterGrowth/\"Pattern\"", "InterGrowth/btnCombine", "UIPatternCombine/btnAuto"});
            },
            5, aligned),
        Asks<_PACKET_REQUEST_ZONE_START>(
            "a trial entered from its card",
            [](Test& test) { test.TapAll({"buttonGrowth", "InterGrowth/\"Rank\"", "item_00/btnChallenge"}); }, 5,
            [](Test& test) {
                test.server.EditPlayer(R"({"fields": {"DungeonData": []}})");
                test.LogInAgain();
            }),
    };
}

/// The hub, the battle and its zones.
std::vector<Asking> HubAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_GET_AD_BUFF>("an advert's buff", [](Test&) { InterBuffPopup::Send_GetAdBuff(1, {}); }),
        Asks<_PACKET_REQUEST_COUPON>("a coupon",
                                     [](Test& test) {
                                         test.TapAll({"buttonMenu", "goCoupon"});
                                         test.AnswerPopup("welcome");
                                     }),
        Asks<_PACKEET_REQUEST_CHAGNE_REAPEAT>("the repeat mode",
                                              [](Test& test) {
                                                  test.TapAll({"goLoop"});
                                                  // Turning it off asks first.
                                                  if (!MessageBox::Inst()->MessageList().empty())
                                                      test.AnswerPopup();
                                              }),
        Asks<_PACKET_REQUEST_ZONE_END>(
            "a zone won", [](Test& test) { test.stage->BattleEnd(StageManager::BattleResultType::Success); }),
        // Asked whenever the hero casts a skill whose aura the server keeps: Battle Cry, in every preset. The hero
        // takes up a deck when the player switches to it.
        Asks<_PACKET_REQUEST_REGIST_AURA>(
            "a lasting aura", [](Test&) {}, 60,
            [](Test& test) {
                const std::string deck = R"({"nEquipSKill": [8000, 9000]})";
                test.server.EditPlayer(
                    Format(R"({{"fields": {{"nSkillPreset": 0, "SkillDeck": [{0}, {0}, {0}]}}}})", deck));
                test.LogInAgain();
                test.TapAll({"buttonPreset[2]", "buttonPreset[1]"});
            }),
        Asks<_PACKET_REQUEST_ZONE_START>(
            "the next zone", [](Test& test) { test.stage->BattleEnd(StageManager::BattleResultType::Success); }),
    };
}

/// For names that the server has not seen.
int renamed = 0;

/// The locks of the hub follow progress that a log-in brought, as they follow a cleared zone.
void ReopenLocks() {
    if (const auto pets = TableManager::instance().mTableCondition.Find(30001))
        UICondition::CheckAllCondition(pets->dwCondition_Type);
}

/// The pet window and its decks, for a player past the pets' stage with a fox, a turtle and their soul stones.
std::vector<Asking> PetAskings() {
    using Test = HostileRepliesTest;
    constexpr int32_t kEmberKit = 101002;
    constexpr int32_t kPondTurtle = 101012;
    const auto givePetStars = [](Test& test) {
        test.server.EditPlayer(R"({"items": {"101002": 1, "101003": 1, "101004": 1, "100003": 500},
                                   "owned": {"101002": {"nStarGradeLevel": 6, "nEnchant": 0}},
                                   "points": {"PET_SPIRIT": 1000000, "GOLD": 100000000},
                                   "fields": {"nMaxZone": 903001}})");
        test.LogInAgain();
        ReopenLocks();
    };
    const auto givePets = [](Test& test) {
        test.server.EditPlayer(R"({"items": {"101002": 1, "101012": 1, "100002": 5}, "fields": {"nMaxZone": 903001}})");
        test.LogInAgain();
        ReopenLocks();
    };
    return {
        Asks<_PACKET_REQUEST_INVENTORY_INFO>(
            "the pets", [](Test&) { InterPet::Send_InventoryInfo(); }, 5, givePets),
        ByTaps<_PACKET_REQUEST_INVENTORY_INFO>("the pets by their button", {"buttonPet"}),
        Asks<_PACKET_REQUEST_PETPRESET_CHANGE>("a pet deck chosen", [](Test&) { UIPet::Send_PetPreset(1, {}); }),
        Asks<_PACKET_REQUEST_PETPRESET_CHANGE>("a pet deck chosen by its tab",
                                               [](Test& test) {
                                                   const bool first = GameData::Inst()->UserData()->nPetPreset == 0;
                                                   test.TapAll({"buttonPet", first ? "deck1" : "deck0"});
                                               }),
        Asks<_PACKET_REQUEST_EQUIP_PET>("a pet deck filled",
                                        [](Test&) { UIPet::Send_PetEquip(0, {kEmberKit, kPondTurtle, 0, 0, 0}, {}); }),
        // The details' own buttons, with a fox of six stars, soul stones of another and what pays for stars and
        // enchants.
        Asks<_PACKET_REQUEST_EQUIP_PET>(
            "a pet placed or taken out by the details' buttons",
            [](Test& test) {
                test.TapAll({"buttonPet", "uiInventoryPet/101004"});
                if (!test.Tap("buttonEquip", 1))
                    test.TapAll({"buttonUnequip"});
            },
            5, givePetStars),
        Asks<_PACKET_REQUEST_GRADEUP_ITEM>(
            "a pet's next star by its button",
            [](Test& test) {
                test.TapAll({"buttonPet", "uiInventoryPet/101003", "buttonStars", "UIItemGradeUpPet/buttonGradeup"});
                test.AnswerPopup();
            },
            5, givePetStars),
        Asks<_PACKET_REQUEST_ENCHANT_ITEM>(
            "a pet's star enchant by its button",
            [](Test& test) {
                test.TapAll({"buttonPet", "uiInventoryPet/101002", "buttonStarEnchant"});
                test.AnswerPopup();
            },
            5, givePetStars),
        // A pet shown in the details tells the server that it has been seen, once for each showing. The server keeps a
        // mask for it that no check gives, which the window's refresh brings in, so that each showing has one to tell.
        Asks<_PACKET_REQUEST_REDDOT>(
            "a pet seen in the pet window",
            [](Test& test) {
                test.server.EditPlayer(
                    Format(R"({{"owned": {{"101003": {{"nRedDot": {0}}}}}}})", ToInt(Zelqor::REDDOTMASK::RANCOST)));
                test.TapAll({"buttonPet", "uiInventoryPet/101003"});
            },
            5, givePetStars),
        // The sheet, from the player plate, and a new name bought in it.
        ByTaps<_PACKET_REQUEST_PC_INFO>("the character sheet by the player plate", {"playerPlate"}),
        Asks<_PACKET_REQUEST_CHANGE_NICKNAME>("a nickname bought by the sheet's button",
                                              [](Test& test) {
                                                  test.TapAll({"playerPlate", "buttonRename"});
                                                  test.AnswerPopup(Format("Hostile{0}", ++renamed));
                                                  // The web's check of the name comes before the last question.
                                                  test.AwaitPopup();
                                                  test.AnswerPopup();
                                              }),
    };
}

/// A player past the Dungeon Master stage with two trophies and a crystal mission of each ladder met. The rich player's
/// plain figures feed the crystal.
void GiveTrophiesAndMissions(HostileRepliesTest& test) {
    test.server.EditPlayer(R"({"fields": {"nMaxZone": 903001, "Relic2MissionData": [
            {"nMissionID": 1001, "nMissionState": 1, "nCount": 0},
            {"nMissionID": 1002, "nMissionState": 0, "nCount": 0},
            {"nMissionID": 1003, "nMissionState": 0, "nCount": 0},
            {"nMissionID": 2001, "nMissionState": 1, "nCount": 2},
            {"nMissionID": 2002, "nMissionState": 0, "nCount": 0},
            {"nMissionID": 2003, "nMissionState": 0, "nCount": 0}]},
        "pieces": [{"nItemID": 600041, "nEnchant": 5}, {"nItemID": 600051}]})");
    test.LogInAgain();
}

/// The trophy window, which no control reaches before the dungeon-master window, opened as that window opens it; then
/// these taps in it, the first on the trophy of grade 4.
void TapInTrophies(HostileRepliesTest& test, std::initializer_list<std::string_view> taps) {
    if (!UGUIManager::Open<InterTrophy>()) {
        test.untapped = "no trophy window";
        return;
    }
    test.TapAll({"InterTrophy/600041"});
    if (test.untapped.empty())
        test.TapAll(taps);
}

/// The trophies, worn and enchanted, and the relic crystal, fed and its missions claimed, by the windows' buttons.
std::vector<Asking> TrophyAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_TROPHY_EQUIP>(
            "a trophy worn or taken off by the details' buttons",
            [](Test& test) {
                TapInTrophies(test, {});
                if (test.untapped.empty() && !test.Tap("uiItemInfoTrophy/buttonEquip", 1))
                    test.TapAll({"uiItemInfoTrophy/buttonUnequip"});
            },
            5, &GiveTrophiesAndMissions),
        Asks<_PACKET_REQUEST_ENCHANT_TROPHY>("a trophy enchanted by its button",
                                             [](Test& test) {
                                                 TapInTrophies(test, {"uiItemInfoTrophy/buttonEnchant",
                                                                      "UIItemEnchantTrophy/buttonEnchnat"});
                                             }),
        Asks<_PACKET_REQUEST_ENCHANT_TROPHY>(
            "a trophy enchanted to the limit by its buttons",
            [](Test& test) {
                TapInTrophies(test, {"uiItemInfoTrophy/buttonEnchant", "UIItemEnchantTrophy/buttonEnchnatMax",
                                     "uiItemEnchantTrophyMax/buttonEnchnatMaxConfirm"});
            }),
        // The first candidate is the plain figure of the lowest grade.
        ByTaps<_PACKET_REQUEST_RELIC2_ENCHANT>("the crystal fed by its buttons",
                                               {"buttonInventory", "tabFigures", "uiInventoryFigure/buttonCrystal",
                                                "InterMagicCrystal/scrollContainerPack/imgRank[0]",
                                                "InterMagicCrystal/buttonFeed"}),
        ByTaps<_PACKET_REQUEST_RELIC2_MISSION_REWARD>(
            "a crystal mission claimed by its button",
            {"buttonInventory", "tabFigures", "uiInventoryFigure/buttonCrystal", "InterMagicCrystal/buttonMissions",
             "uiRelics02Mission/item_00/buttonClaim"}),
    };
}

/// An enchanted figure and gold card among the rich player's plain ones of the lowest grade, which feed them and take
/// their enchant; the two gold-card titles of a wing card, one fulfilled and one with its reward to claim; and the
/// lowest grade's collection among the favourites.
void GiveCards(HostileRepliesTest& test) {
    std::vector<std::string> titles;
    for (const int32_t group : {51001, 52001, 53001})
        for (int32_t rank = 0; rank < 10; ++rank) {
            const int32_t title = group + rank;
            const int32_t state = title == 51001 ? 1 : title == 51002 ? 2 : 0;
            titles.push_back(Format(R"({{"nTitleID": {0}, "nLevel": 0, "nState": {1}, "nRewards": [{2}]}})", title,
                                    state, title == 51002 ? 1 : 0));
        }
    test.server.EditPlayer(Format(R"({{"fields": {{"nMaxZone": 903001, "TitleData": [{0}],
                                       "FavoriteCollectionList": [2, 0, 0, 0, 0, 0, 0, 0, 0, 0]}},
                                       "pieces": [{{"nItemID": 160021, "nEnchant": 3}},
                                                  {{"nItemID": 310021, "nEnchant": 2}}]}})",
                                  Strings::Join(titles, ", ")));
    test.LogInAgain();
}

/// Three of one guardian card: the first to enchant, the others to feed it. The base opens at the end of a zone.
void GiveGuardianCards(HostileRepliesTest& test) {
    test.server.EditPlayer(R"({"pieces": [{"nItemID": 400021}, {"nItemID": 400021}, {"nItemID": 400021}]})");
    test.LogInAgain();
    StepUntil(
        [] {
            const auto hub = InterInGame::Find();
            return hub && hub->goMine->ActiveSelf();
        },
        120);
}

/// The cards: enchants of the three families and successions, the gold-card titles and the collection book, by the
/// windows' buttons where a window reaches them.
std::vector<Asking> CardAskings() {
    using Test = HostileRepliesTest;
    // A favourite that changed stays put for a while, so each change is of another collection.
    const auto nextCollection = [] {
        static int32_t collection = 1000;
        return ++collection;
    };
    return {
        // The enchanted cards come first in their pages.
        Asks<_PACKET_REQUEST_ENCHANT_FIGURE>(
            "a figure enchanted with the cards that its window picks",
            [](Test& test) {
                test.TapAll({"buttonInventory", "tabFigures", "uiInventoryFigure/160021", "itemInfoFigure/btnEnchnat",
                             "buttonAutoRegister", "buttonEnchnat"});
            },
            5, &GiveCards),
        ByTaps<_PACKET_REQUEST_ENCHANT_GOLDCARD>("a gold card enchanted with the cards that its window picks",
                                                 {"buttonInventory", "tabGoldCards", "uiInventoryGoldCard/310021",
                                                  "itemInfoFigure/btnEnchnat", "buttonAutoRegister", "buttonEnchnat"}),
        // The exchange building's card page opens on the first card.
        Asks<_PACKET_REQUEST_ENCHANT_GUARDIANCARD>(
            "a guardian card enchanted with the cards that its window picks",
            [](Test& test) {
                test.TapAll({"buttonMenu", "goMine", "InterMineMap/btnExchange", "cards/btnEnchnat",
                             "buttonAutoRegister", "buttonEnchnat"});
            },
            5, &GiveGuardianCards),
        ByTaps<_PACKET_REQUEST_SUCCESSION_ITEM>(
            "a figure's enchant passed on by the succession's buttons",
            {"buttonInventory", "tabFigures", "uiInventoryFigure/160021", "itemInfoFigure/btnEnchnatSuccession",
             "UIItemFigureSuccession/scrollRect/rank[0]", "UIItemFigureSuccession/buttonSelect",
             "UIItemFigureSuccession/buttonSuccession"}),
        ByTaps<_PACKET_REQUEST_SUCCESSION_GOLDCARD>(
            "a gold card's enchant passed on by the succession's buttons",
            {"buttonInventory", "tabGoldCards", "uiInventoryGoldCard/310021", "itemInfoFigure/btnEnchnatSuccession",
             "UIItemFigureSuccession/scrollRect/rank[0]", "UIItemFigureSuccession/buttonSelect",
             "UIItemFigureSuccession/buttonSuccession"}),
        // The titles' window activates the fulfilled ones in a series as it opens, whose next request goes out as soon
        // as one is answered: that each answer ends what waits for it is seen here by itself.
        Asks<_PACKET_REQUEST_TITLE_ACITVE>("a gold-card title activated",
                                           [](Test&) { GoldCardTitleNode::Send_TitleAcitve(51001, {}); }),
        ByTaps<_PACKET_REQUEST_TITLE_REWARD>("a gold-card title's reward claimed by its button",
                                             {"buttonInventory", "tabGoldCards", "uiInventoryGoldCard/buttonExpansion",
                                              "UIGoldCardExpansion/51002/buttonReward"}),
        // Sent as a new furthest stage is reached, which no tap does.
        Asks<_PACKET_REQUEST_QUEST_UPDATE_GOLDCARD>("a furthest zone told",
                                                    [](Test&) { UIGoldCardExpansion::Send_QuestUpdateGoldcard({}); }),
        ByTaps<_PACKET_REQUEST_GOLDCARD_ADD_COLLECTION>(
            "a gold card registered by the collection's picker",
            {"buttonInventory", "tabGoldCards", "uiInventoryGoldCard/collection", "uiCollectionGoldCard/tabFavorite",
             "uiCollectionGoldCard/slot0", "uiSelectItem/Grid/rank[0]", "uiSelectItem/buttonRegister"}),
        Asks<_PACKET_REQUEST_GOLDCARD_FAVORITE_ADD_COLLECTION>(
            "a collection made a favourite by its toggle",
            [](Test& test) {
                test.TapAll({"buttonInventory", "tabGoldCards", "uiInventoryGoldCard/collection",
                             "uiCollectionGoldCard/tabIncomplete"});
                // The collection changed last leaves the list of those waiting a second later. The first row is the
                // favourite.
                StepSeconds(1.5);
                test.TapAll({"uiCollectionGoldCard/toggleFavorite[1]"});
            }),
        Asks<_PACKET_REQUEST_GOLDCARD_FAVORITE_ADD_COLLECTION>(
            "a collection made a favourite",
            [nextCollection](Test&) {
                UICollectionGoldCard::Send_GoldcardFavoriteAddCollection(nextCollection(), {});
            }),
        Asks<_PACKET_REQUEST_GOLDCARD_FAVORITE_DELETE_COLLECTION>(
            "a collection no longer a favourite",
            [nextCollection](Test&) {
                UICollectionGoldCard::Send_GoldcardFavoriteDeleteCollection(nextCollection(), {});
            }),
    };
}

/// The treasure window: relics levelled and sold, a seal levelled and finished relics converted, for a player past
/// the seals' stage with copies of each and the stones that a seal asks for.
std::vector<Asking> TreasureAskings() {
    using Test = HostileRepliesTest;
    const auto giveTreasure = [](Test& test) {
        test.server.EditPlayer(R"({"items": {"130001": 50, "130003": 5, "130005": 5, "190001": 50},
            "points": {"ENCHANT_STONE": 1000000},
            "fields": {"nMaxZone": 903001, "RelicData": {
                "Relic": [{"nRelicGroup": 130001, "nRelicLevel": 1}, {"nRelicGroup": 130003, "nRelicLevel": 20},
                          {"nRelicGroup": 130005, "nRelicLevel": 100}],
                "Seal": [{"nSealGroup": 190001, "nSealLevel": 1}],
                "RelicConverts": [{"nItemID": 131001, "nLevel": 0, "llExp": 0}]}}})");
        test.LogInAgain();
    };
    return {
        Asks<_PACKET_REQUEST_RELIC_LEVELUP>(
            "a relic levelled by its button",
            [](Test& test) { test.TapAll({"buttonRelics", "tabRelics1", "130001/buttonLevelUp"}); }, 5, giveTreasure),
        // A cell takes its next sale a second after the last reply.
        Asks<_PACKET_REQUEST_RELIC_SELL>("a finished relic's spares sold",
                                         [](Test& test) {
                                             StepSeconds(1);
                                             test.TapAll({"buttonRelics", "tabRelics1", "130003/buttonSell"});
                                         }),
        ByTaps<_PACKET_REQUEST_SEAL_LEVELUP>(
            "a seal levelled in its level-up",
            {"buttonRelics", "tabSeals", "buttonSealLevelUp", "UIItemUpgradeSeal/buttonLevelUp"}),
        ByTaps<_PACKET_REQUEST_RELIC_CONVERT>("finished relics converted by the conversion's buttons",
                                              {"buttonRelics", "tabRelics1", "InterTreasure/buttonConvert",
                                               "InterRelicEnchant/130005", "InterRelicEnchant/buttonConvert"}),
    };
}

std::vector<Asking> ShopAskings() {
    using Test = HostileRepliesTest;
    return {
        // The goods on sale are those of the market that the start-up file names, which the fixture skips.
        Asks<_PACKET_REQUEST_BUY_SHOP>(
            "stones bought through the quantity popup",
            [](Test& test) {
                test.TapAll(
                    {"buttonMenu", "buttonShop", "tab_basic", "product6002/buttonPrice1", "uiBuyQuantity/buttonBuy"});
            },
            5, [](Test&) { StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}}); }),
        Asks<_PACKET_REQUEST_BUY_SHOP>("the day's gift, confirmed",
                                       [](Test& test) {
                                           test.TapAll(
                                               {"buttonMenu", "buttonShop", "tab_basic", "product6001/buttonPrice1"});
                                           test.AnswerPopup();
                                       }),
        // Only a player who bought off the videos sees the button.
        Asks<_PACKET_REQUEST_SHOP_AD_ALL_REWARD>(
            "every video good at once",
            [](Test& test) { test.TapAll({"buttonMenu", "buttonShop", "tab_ad", "buttonADAll"}); }, 5,
            [](Test& test) {
                StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}});
                test.server.EditPlayer(R"({"fields": {"nCheckADDelete": 1}})");
                test.LogInAgain();
            }),
    };
}

/// The summon store: a weapon summoned from its card, and the level reward that the weapon summons reached.
std::vector<Asking> SummonAskings() {
    using Test = HostileRepliesTest;
    const auto reachLevelTwo = [](Test& test) {
        test.server.EditPlayer(R"({"fields": {"nSummonExp": [25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0], "nSummonLev": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}})");
        test.LogInAgain();
    };
    return {
        ByTaps<_PACKET_REQUEST_SUMMON_OPEN>("a weapon summoned by its card", {"buttonSummon", "1/costFew"}),
        Asks<_PACKET_REQUEST_SUMMON_LEVEL_UP_REWARD>(
            "the weapon summons' level reward", [](Test& test) { test.TapAll({"buttonSummon", "1/buttonReward"}); }, 5,
            reachLevelTwo),
    };
}

/// The passes: a step's reward and all of a pass's, by the pass window's buttons, for a player whose first step is
/// open; a package bought from the offer of what a stage unlocks; and what the pass window and the buff list sell.
std::vector<Asking> PassAskings() {
    using Test = HostileRepliesTest;
    constexpr uint32_t kPathfinder = 1301;
    return {
        ByTaps<_PACKET_REQUEST_PASS_REWARD>("a pass step's reward by its button",
                                            {"buttonMenu", "buttonPasses", "800101/buttonClaim"}),
        ByTaps<_PACKET_REQUEST_PASS_REWARD_ALL>("all of a pass's rewards by the window's button",
                                                {"buttonMenu", "buttonPasses", "buttonAllReceive"}),
        // The rich player has bought what its stage unlocks: forgetting that offers the packages at the next battle.
        Asks<_PACKET_REQUEST_BUY_SHOP>(
            "a package bought from the offer of new goods",
            [](Test& test) {
                if (const Ref<InterPopupShop> popup = UGUIManager::GetUI<InterPopupShop>())
                    popup->OnOpen({kPathfinder});
                test.TapAll({"InterPopupShop/offer/buttonPrice1"});
                if (test.untapped.empty())
                    test.AnswerPopup();
            },
            5,
            [](Test& test) {
                test.server.EditPlayer(R"({"fields": {"LimitShopData": []}})");
                test.LogInAgain();
            }),
        // The pass window rebuilds itself a second after a purchase; the buff list marks the buff's time left.
        Asks<_PACKET_REQUEST_BUY_SHOP>("the shown pass bought from the pass window",
                                       [](Test& test) {
                                           test.TapAll(
                                               {"buttonMenu", "buttonPasses", "InterPass/passGoods/buttonPrice1"});
                                           if (test.untapped.empty())
                                               test.AnswerPopup();
                                       }),
        // The list's goods are those of the market that the start-up names, which a new log-in forgets here.
        Asks<_PACKET_REQUEST_BUY_SHOP>("a buff bought from the buff list",
                                       [](Test& test) {
                                           StartupServices::instance()->SetServices(
                                               {.defaults = {{.store = Market::PlayStore}}});
                                           test.TapAll({"buttonMenu", "buttonBuffs", "InterBuffList/buttonPrice1"});
                                           if (test.untapped.empty())
                                               test.AnswerPopup();
                                       }),
    };
}

/// The auction: a purchase from the market by its popup, rubies for diamonds by the popup's button, and the listing,
/// cancel, collection and shop sale by the auction's own sends, whose listings the server need not hold: it ignores
/// each request.
std::vector<Asking> AuctionAskings() {
    using Test = HostileRepliesTest;
    const auto richInRubies = [](Test& test) {
        test.server.EditPlayer(R"({"points": {"RED_DIAMOND": 1000000, "DIAMOND": 1000},
                                   "pieces": [{"nItemID": 160041, "nSlotID": 9901}, {"nItemID": 170051, "nSlotID": 9902}]})");
        test.LogInAgain();
    };
    return {
        Asks<_PACKET_REQUEST_AUCTION_BUY>(
            "a listing bought from its popup",
            [](Test& test) {
                test.TapAll({"buttonMenu", "buttonMarket", "listings/buttonDetail[0]", "uiExchangeBuyPopup/buttonBuy"});
                if (test.untapped.empty())
                    test.AnswerPopup();
            },
            10, richInRubies),
        ByTaps<_PACKET_REQUEST_EXCHANGE_DIA_TO_REDDIA>(
            "diamonds for rubies by the popup's button",
            {"buttonMenu", "buttonMarket", "buttonDiaExchange", "uiExchangeDiaPopup/buttonExchange"}),
        Asks<_PACKET_REQUEST_AUCTION_SELL>("a figure listed",
                                           [](Test&) { InterExchange::Send_AuctionSell(9901, 96, {}); }),
        Asks<_PACKET_REQUEST_AUCTION_SELL_CANCLE>("a listing taken back",
                                                  [](Test&) { InterExchange::Send_AuctionSellCancle(100001, {}); }),
        Asks<_PACKET_REQUEST_AUCTION_SELL_REWARD>("a sold listing collected",
                                                  [](Test&) { InterExchange::Send_AuctionSellReward(100001, {}); }),
        Asks<_PACKET_REQUEST_FIGURE_SELL>(
            "figures sold to the shop",
            [](Test&) { UIExchangeImmediateSellPopup2::Send_FigureSell(0, SharedList<int32_t>{9901, 9902}, {}); }),
    };
}

/// A wallet linked in this run, as the log-in page leaves it, and the trophies, none of them worn.
void LinkWallet(HostileRepliesTest& test) {
    WalletDeepLinkMng::EMAIL = "hostile@wallet.invalid";
    WalletDeepLinkMng::_InitWallet = true;
    GiveTrophiesAndMissions(test);
    test.server.EditPlayer(R"({"fields": {"nEquipTrophy": [0, 0, 0, 0]}})");
    test.LogInAgain();
}

/// The partner wallet: rubies for tokens by the wallet's buttons, and a trophy made an NFT by its button and by the
/// manager's send. Both ask the region first.
std::vector<Asking> WalletAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_BUY_TOKKEN>(
            "tokens bought with rubies by the wallet's buttons",
            [](Test& test) {
                test.TapAll({"buttonMenu", "buttonWallet", "tabToken", "pageToken/buttonMax",
                             "pageToken/buttonExchange", "exchangePopup/buttonOk"});
            },
            5, &LinkWallet),
        Asks<_PACKET_REQUEST_CREATE_NFT>("a trophy made an NFT by its button",
                                         [](Test& test) {
                                             TapInTrophies(test, {"uiItemInfoTrophy/buttonNFT"});
                                             if (test.untapped.empty())
                                                 test.AnswerPopup();
                                         }),
        Asks<_PACKET_REQUEST_CREATE_NFT>("an NFT made by the manager's send",
                                         [](Test&) {
                                             const auto& trophies = GameData::Inst()->UserData()->TrophyData;
                                             const int32_t slotID = trophies.At(0) ? trophies.At(0)->nSlotID : 0;
                                             WalletDeepLinkMng::Send_reqNFTCreate(slotID, 0, {}, {}, {}, {});
                                         }),
    };
}

std::vector<Asking> StageAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKEET_REQUEST_CHAGNE_REAPEAT>("the repeat mode set by entering a stage on the map",
                                              [](Test&) {
                                                  const auto map = UGUIManager::Open<InterStage>();
                                                  map->SelectStageNode(100101, 1);
                                              }),
        Asks<_PACKET_REQUEST_DAILY_RUSH_DUNGEON_REWARD>("the rush's daily reward",
                                                        [](Test&) {
                                                            UGUIManager::Open<InterDungeonBreak>()->OnDailyReward();
                                                            if (const auto popup =
                                                                    UGUIManager::GetOpened<InterDungeonDailyReward>())
                                                                popup->OnDailyReward();
                                                        }),
        Asks<_PACKET_REQUEST_DUNGEON_MASTER_REGIST_MATCH>("a registration for the contest",
                                                          [](Test&) {
                                                              // An accepted registration holds the next one back.
                                                              InterDungeonMaster::requestRegistMatch = 0;
                                                              InterDungeonMaster::Send_DungeonMasterRegistMatch(24001,
                                                                                                                {});
                                                          }),
    };
}

std::vector<Asking> DungeonAskings() {
    using Test = HostileRepliesTest;
    const auto openSweep = [](Test& test, std::string_view dungeon) {
        test.TapAll({"buttonMenu", "buttonDungeons", dungeon, "InterDungeonNormal/buttonSweepOpen"});
    };
    // The player has played both dungeons before, and has tickets for their sweeps.
    const auto played = [](Test& test) {
        test.server.EditPlayer(R"({"fields": {"DungeonData": [{"nType": 12, "nDungeonID": 2013},
            {"nType": 14, "nDungeonID": 4002}]}, "points": {"PET_DUNGEON_CLEARTICKET": 12, "EMBLEM_DUNGEON_TICKET": 3}})");
        test.LogInAgain();
    };
    return {
        Asks<_PACKET_REQUEST_SKIP_ZONE_CLEAR>(
            "the pet dungeon swept by the sweep's count button",
            [openSweep](Test& test) {
                openSweep(test, "OnPet");
                test.TapAll({"uiSweep/buttonSweep"});
            },
            5, played),
        Asks<_PACKET_REQUEST_SKIP_ZONE_CLEAR>("the bless dungeon swept once",
                                              [openSweep](Test& test) {
                                                  openSweep(test, "OnEmblem");
                                                  test.TapAll({"uiSweep/buttonSweepOnce"});
                                              }),
    };
}

/// The hub's menu, unless a reply left it open: then the button lies under it, and the tap is let go.
void OpenMenu(HostileRepliesTest& test) {
    test.Tap("buttonMenu", 0.5);
}

std::vector<Asking> MatchedAskings() {
    using Test = HostileRepliesTest;
    return {
        // The arena's deck starts empty, so the button asks first; popups stay queued here, so the question is answered
        // in place of a tap: Cancel enters with the deck as it is. The request follows after the lobby's wait.
        Asks<_PACKET_REQUEST_PVP_MATCH>(
            "a match asked for by the arena's button",
            [](Test& test) {
                OpenMenu(test);
                test.TapAll({"buttonArena", "buttonMatch"});
                if (test.untapped.empty() && InterDungeonList::FirstDungeonOpen(Zelqor::Enum::ZONETYPE_1VS1_PVP))
                    test.AnswerPopup({}, false);
            },
            8),
        Asks<_PACKET_REQUEST_PVP_REWARD>("a league reward claimed by its row",
                                         [](Test& test) {
                                             OpenMenu(test);
                                             test.TapAll({"buttonArena", "tabSeason1", "listLeague/\"Claim\""});
                                         }),
        Asks<_PACKET_REQUEST_RAID_REGIST_MATCH>("a raid registration by the raid's button",
                                                [](Test& test) {
                                                    OpenMenu(test);
                                                    test.TapAll({"buttonRaid", "toggleTeam", "buttonStart"});
                                                }),
        Asks<_PACKET_REQUEST_RAID_UNREGIST_MATCH>("a raid registration withdrawn by its button",
                                                  [](Test& test) {
                                                      const auto raid = MakeShared<Zelqor::Struct::_RAID_INFO>();
                                                      raid->nPartyID = 700001;
                                                      raid->eState = Zelqor::Enum::eRAID_PARTY_STATE_REGIST;
                                                      raid->teamType = 2;
                                                      GameData::Inst()->SetRaidInfo(raid);
                                                      if (const auto lobby = UGUIManager::GetOpened<InterRaid>())
                                                          lobby->OnClose();
                                                      OpenMenu(test);
                                                      test.TapAll({"buttonRaid", "buttonStop"});
                                                  }),
    };
}

void HostileRepliesTest::AnswerInHostileForms(const std::vector<Asking>& askings, size_t part, size_t parts) {
    Begin("rich");
    const ExpectLog doubts("", ExpectLog::Optional);
    // Each asking draws its forms from a seed of its own, so that they are the same whichever part they fall in.
    std::vector<std::vector<Mutation>> forms;
    size_t total = 0;
    for (size_t index = 0; index < askings.size(); ++index) {
        std::mt19937_64 random(static_cast<uint64_t>(seed) * 1'000'003 + index);
        forms.push_back(MutationsOf(askings[index].replyId, random));
        total += forms.back().size();
    }
    const size_t shareBegin = total * part / parts;
    const size_t shareEnd = total * (part + 1) / parts;

    std::vector<std::string> unasked;
    int unread = 0;
    int answered = 0;
    // How often a feature could not ask again until the player logged in anew: a success that a hostile reply
    // stored may rightly leave nothing to ask (a skill learnt is learnt), but a feature that hangs shows here too.
    std::map<std::string, int> mended;
    const char* only = std::getenv("ZELQOR_HOSTILE_ASKING");
    // The forms of the asking at `index` are those from `start` on in the table's order.
    for (size_t index = 0, start = 0; index < askings.size() && start < shareEnd; start += forms[index++].size()) {
        const Asking& asking = askings[index];
        if (only && *only && std::ranges::none_of(Strings::Split(only, '|'), [&](std::string_view wanted) {
                return asking.what.find(wanted) != std::string::npos;
            }))
            continue;
        // The askings before the share prepare the player too, so that it starts where the whole table would be.
        if (asking.prepare)
            asking.prepare(*this);
        const size_t end = start + forms[index].size();
        const size_t from = std::clamp(shareBegin, start, end) - start;
        const size_t to = std::clamp(shareEnd, start, end) - start;
        if (from >= to)
            continue;
        server.Drop(asking.request, LocalServer::kAlways);
        for (const Mutation& mutation : std::span(forms[index]).subspan(from, to - from)) {
            SetCurrent(Format("{0} ({1}), answered with {2}", asking.what, asking.request, mutation.what));
            // What a hostile reply left may keep the feature from asking again; the server's own record mends that.
            if (!Ask(asking)) {
                ++mended[asking.what];
                server.ClearIntercepts();
                LogInAgain();
                server.Drop(asking.request, LocalServer::kAlways);
                if (!Ask(asking)) {
                    unasked.push_back(Current() + (untapped.empty() ? "" : ": " + untapped));
                    break;
                }
            }
            Inject(Compose(asking.replyId, mutation));
            StepFrames(2);
            // A form that can't be read is dropped, and the feature still waits: an ordinary reply ends that.
            if (asking.awaiting()) {
                ++unread;
                Inject(Compose(asking.replyId, Hostile::Ordinary()));
                StepFrames(2);
            }
            EXPECT_FALSE(asking.awaiting()) << Current() << ": the feature heard no reply";
            ++answered;
        }
        server.ClearIntercepts();
        BackToBattle();
        LogInAgain();
    }
    SetCurrent("after the last reply");
    PrintWarnings();
    std::printf("hostile.replies %d (%d unread)\n", answered, unread);
    for (const auto& [what, count] : mended)
        std::printf("hostile.asked_again_after_a_log_in %d  %s\n", count, what.c_str());
    EXPECT_THAT(unasked, testing::IsEmpty());
    EXPECT_EQ(unsent, 0);
    BackToBattle();
    ExpectTheBattleGoesOn();
}

TEST_F(HostileRepliesTest, TheArenasStandingPushInHostileFormsLeavesTheOverlayAndTheLobbyGoingOn) {
    Begin("rich");
    const ExpectLog doubts("", ExpectLog::Optional);
    std::mt19937_64 random(static_cast<uint64_t>(seed));
    // The standing comes at a match's end, while the overlay waits for its result; the lobby shows it next.
    for (const Mutation& mutation : MutationsOf(_PACKET_BROADCAST_PVP_INFO::kId, random)) {
        SetCurrent(Format("the arena's standing push, in the form {0}", mutation.what));
        const auto overlay = UGUIManager::GetUI<InterPVPToast>();
        overlay->Fight();
        Inject(Compose(_PACKET_BROADCAST_PVP_INFO::kId, mutation));
        StepFrames(2);
        overlay->Result(static_cast<int32_t>(StageManager::BattleResultType::Success));
        StepSeconds(1);
        overlay->OnClose();
        OpenMenu(*this);
        TapAll({"buttonArena", "tabSeason1"});
        EXPECT_THAT(untapped, testing::IsEmpty()) << Current();
        StepFrames(2);
        BackToBattle();
    }
    SetCurrent("after the last push");
    PrintWarnings();
    EXPECT_EQ(unsent, 0);
    ExpectTheBattleGoesOn();
}

/// The quests and the days: the main quest claimed from its slot, the quest popup's claim-all, check-in's claim as it
/// opens, and the special missions' day list, day claim and bar step. Each asks with something there to claim.
std::vector<Asking> DayAskings() {
    using Test = HostileRepliesTest;
    const auto claimable = [](Test& test) {
        test.server.EditPlayer(R"({"fields": {"QuestData": [
            {"nQuestID": 1001, "nQuestState": 2, "nCount": [5, 0]},
            {"nQuestID": 1, "nQuestState": 2, "nCount": [20, 0]},
            {"nQuestID": 2001, "nQuestState": 2, "nCount": [1, 0]}]}, "points": {"SPECIAL_MISSION_POINT": 100}})");
        test.LogInAgain();
    };
    return {
        Asks<_PACKET_REQUEST_QUEST_REWARD>(
            "the main quest claimed by its slot", [](Test& test) { test.TapAll({"mainQuest"}); }, 5, claimable),
        Asks<_PACKET_REQUEST_QUEST_REWARD>("the daily quests claimed by the quest popup's button",
                                           [](Test& test) {
                                               OpenMenu(test);
                                               test.TapAll({"buttonQuests", "buttonRewardAll"});
                                           }),
        Asks<_PACKET_REQUEST_ATTEND_REWARD>("the day of check-in claimed as its window opens",
                                            [](Test& test) {
                                                OpenMenu(test);
                                                test.TapAll({"buttonDaily"});
                                            }),
        Asks<_PACKET_REQUEST_SPECIAL_MISSION_LIST>("a mission day asked for as the missions open",
                                                   [](Test& test) {
                                                       OpenMenu(test);
                                                       test.TapAll({"buttonMissions"});
                                                   }),
        Asks<_PACKET_REQUEST_SPECIAL_MISSION_ALL_REWARD>(
            "a mission day claimed by a reward of its mission",
            [](Test& test) {
                OpenMenu(test);
                test.TapAll({"buttonMissions", "missions/reward1"});
            },
            8),
        Asks<_PACKET_REQUEST_SPECIAL_MISSION_BAR_REWARD>(
            "the mission bar's step claimed by its slot",
            [](Test& test) {
                OpenMenu(test);
                test.TapAll({"buttonMissions", "step1"});
            },
            8),
    };
}

/// The guide and the titles. The mid-game player has reached goals of the guide's first tab and earned titles.
std::vector<Asking> TitleAskings() {
    using Test = HostileRepliesTest;
    const auto titles = [](Test& test, std::initializer_list<std::string_view> taps) {
        OpenMenu(test);
        test.TapAll({"buttonTitles"});
        if (test.untapped.empty())
            test.TapAll(taps);
    };
    return {
        Asks<_PACKET_REQUEST_GUIDE_QUEST_REWARD>("a guide goal claimed by its button",
                                                 [](Test& test) {
                                                     OpenMenu(test);
                                                     test.TapAll({"buttonGuide", "buttonReward/button"});
                                                 }),
        // Its refusal gives the goals back.
        Asks<_PACKET_REQUEST_GUIDE_QUEST_REWARD>("the guide's goals claimed all at once",
                                                 [](Test& test) {
                                                     OpenMenu(test);
                                                     test.TapAll({"buttonGuide", "buttonReceiveAll"});
                                                 }),
        Asks<_PACKET_REQUEST_TITLE_ACITVE>("a title activated by its button",
                                           [titles](Test& test) { titles(test, {"buttonActivate"}); }),
        // From here on the first title is activated, with the coins for its next level and its first level's reward
        // to claim.
        Asks<_PACKET_REQUEST_TITLE_LEVELUP>(
            "a title's next level by its button", [titles](Test& test) { titles(test, {"title_1000/btnLevelup"}); }, 5,
            [](Test& test) {
                test.server.EditPlayer(R"({"points": {"TITLE_COIN": 1000},
                                           "titles": {"1000": {"nState": 2, "nRewards": [1, 0, 0, 0, 0]}}})");
                test.LogInAgain();
            }),
        Asks<_PACKET_REQUEST_TITLE_REWARD>(
            "a title's level reward by its row's button",
            [titles](Test& test) { titles(test, {"title_1000/buttonRewards2", "reward_0/buttonClaim"}); }),
        // Slot 0 takes the first activated title, or gives back the one that it holds.
        Asks<_PACKET_REQUEST_TITLE_EQUIP>("a title worn by the equip dialog's cells and save",
                                          [titles](Test& test) {
                                              const bool worn = GameData::Inst()->UserData()->EquipTitle.At(0) != 0;
                                              titles(test, {"buttonEquip", worn ? "remove0" : "cell0", "buttonSave"});
                                          }),
    };
}

/// The event window's boards: the info that opens it, a throw of the dice board and a lap reward, a raffle slot, and
/// a market good bought through the board's quantity popup.
std::vector<Asking> EventAskings() {
    using Test = HostileRepliesTest;
    const auto openOn = [](Test& test, std::string_view tab) {
        OpenMenu(test);
        test.TapAll({"buttonEvents", tab});
    };
    return {
        Asks<_PACKET_REQUEST_EVENT_INFO>("the event info by the hub's button",
                                         [](Test& test) {
                                             OpenMenu(test);
                                             test.TapAll({"buttonEvents"});
                                         }),
        Asks<_PACKET_REQUEST_EVENT_DICE_REWARD>("a throw of the dice board",
                                                [openOn](Test& test) {
                                                    openOn(test, "tabDice");
                                                    test.TapAll({"buttonThrow"});
                                                }),
        // A lap behind the player makes its reward due.
        Asks<_PACKET_REQUEST_EVENT_DICE_CONDITION_REWARD>(
            "a lap reward by its row",
            [openOn](Test& test) {
                openOn(test, "tabDice");
                test.TapAll({"351/buttonClaim"});
            },
            5,
            [](Test& test) {
                test.server.EditPlayer(R"({"fields": {"EventData": {"Event": [{"nEventID": 3, "nEventComplete": 0,
                    "nEventEndDate": 0, "nEventEndTime": 0, "nEventDropEndDate": 0, "nEventDropEndTime": 0,
                    "EventGacha": [], "nDiceIndex": 302, "nDiceLap": 1, "EventReward": []}]}}})");
                test.LogInAgain();
            }),
        Asks<_PACKET_REQUEST_EVENT_GACHA>("a raffle slot drawn",
                                          [openOn](Test& test) {
                                              openOn(test, "tabRaffle");
                                              test.TapAll({"raffleBoard/0/card"});
                                          }),
        Asks<_PACKET_REQUEST_BUY_SHOP>(
            "a market good bought through the board's quantity popup",
            [openOn](Test& test) {
                openOn(test, "tabExchange");
                test.TapAll({"20001/buttonPrice1", "uiBuyQuantity/buttonBuy"});
            },
            5, [](Test&) { StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore}}}); }),
    };
}

/// The chat: its history at the hub's start and after a log-in, the history of another language, the block list at
/// the battle's start, and a line's block and report and the block list's unblock by their taps.
std::vector<Asking> ChatAskings() {
    using Test = HostileRepliesTest;
    // The newest line is in view; the hostile replies may have blocked the senders of others.
    const auto openMenuOnLine = [](Test& test, std::string_view button) {
        OpenMenu(test);
        test.TapAll({"buttonChat"});
        const auto newest = [] {
            const Ref<InterChatting> window = UGUIManager::GetOpened<InterChatting>();
            const size_t rows = window ? window->chattingScroller->Rows().size() : 0;
            return rows > 1 ? Format("Cell {0}", rows - 1) : std::string();
        };
        StepUntil([&] { return !newest().empty(); }, 5);
        const std::string row = newest();
        test.TapAll({row, button});
    };
    return {
        Asks<_PACKET_REQUEST_PREVIOUS_CHAT>("the chat's history, as after a log-in",
                                            [](Test&) { InterChatting::StartChatting(); }),
        Asks<_PACKET_REQUEST_CHANGE_CHAT_LANGUAGE>("the chat's history in another language",
                                                   [](Test&) { InterChatting::RequestChangeLanguage(3); }),
        Asks<_PACKET_REQUEST_CHATBLOCKID_LIST>("the block list, as at the battle's start",
                                               [](Test&) { InterChatting::RequestChatBlockList(); }),
        Asks<_PACKET_REQUEST_REGIST_BLOCKCHAT>("a line's sender blocked from its menu",
                                               [openMenuOnLine](Test& test) { openMenuOnLine(test, "block"); }),
        Asks<_PACKET_REQUEST_REPORT_CHAT>("a line's sender reported from its menu",
                                          [openMenuOnLine](Test& test) { openMenuOnLine(test, "report"); }),
        Asks<_PACKET_REQUEST_UNREGIST_BLOCKCHAT>("a player unblocked by a tap in the block list",
                                                 [](Test& test) {
                                                     if (InterChatting::listChatBlockData.empty())
                                                         InterChatting::AddChatBlockData(930001, "Brannoc");
                                                     OpenMenu(test);
                                                     test.TapAll({"buttonChat", "blockList", "blockedRow"});
                                                 }),
    };
}

/// The ranking's requests: the quest report that its opening sends, and the daily stage reward's claim.
std::vector<Asking> RankingAskings() {
    return {
        ByTaps<_PACKET_REQUEST_QUEST>("the quest report of the ranking's opening", {"buttonMenu", "buttonRanking"}),
        ByTaps<_PACKET_REQUEST_DAILY_STAGE_REWARD>("the daily stage reward by its button",
                                                   {"buttonMenu", "buttonRanking", "tabReward", "buttonClaim"}),
    };
}

/// What the web API might answer in place of the ranking or a player's sheet.
const std::string_view kHostileWebAnswers[] = {
    "not JSON at all",
    "[]",
    "null",
    R"({"rankingdata": 5, "equipitem": {"a": 1}})",
    R"({"rankingdata": [null, 3, "x", {"ranking": -7, "nickname": 12}], "relic": [null, 4],
        "figuretab": [null, {"nEquipFigure": null}, {"nEquipFigure": [-1, 0, 2147483647]}], "equiptrophy": "x"})",
    R"({"seq_id": "9", "playerid": -1, "maxzoneid": 4294967295, "profileid": -5, "guildflag": 2147483647,
        "guildemblem": -3, "title_1": 99999999, "zone": -1, "serverid": 77, "level": -4, "level2": 2147483647,
        "rankingdata": [{"ranking": 1}, {"ranking": 1}, {"ranking": 1}, {"ranking": 1},
                        {"ranking": 2147483647, "oldranking": -2147483648, "guildname": "[b]<color=red>"}],
        "equipitem": [4294967295, -1, 0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22],
        "equipskill": [4294967295, 0], "itemdata": [null, {"nItemID": -1}]})",
};

/// A body of that many ranked players or worn skills, as a flood.
std::string Flood(int32_t count) {
    std::string entries;
    std::string skills;
    for (int32_t k = 0; k < count; ++k) {
        entries += Format(R"({0}{{"playerid": {1}, "ranking": {1}, "nickname": "{2}"}})", k ? ", " : "", k + 1,
                          std::string(static_cast<size_t>(k % 7 * 40), 'W'));
        skills += Format("{0}{1}", k ? ", " : "", 1000 * (k % 16));
    }
    return Format(R"({{"seq_id": 77, "rankingdata": [{0}], "equipskill": [{1}], "nickname": "{2}"}})", entries, skills,
                  std::string(20000, 'N'));
}

/// The mailbox's claims, from a mail's details and all at once, and the portrait picker's change and the question of
/// its widget, which asks as the picker opens.
std::vector<Asking> MailAskings() {
    using Test = HostileRepliesTest;
    const auto taps = [](std::initializer_list<std::string_view> targets) {
        return [targets = std::vector<std::string_view>(targets)](Test& test) {
            OpenMenu(test);
            test.TapAll(targets);
        };
    };
    const auto sheet = [](std::initializer_list<std::string_view> targets) {
        return [targets = std::vector<std::string_view>(targets)](Test& test) { test.TapAll(targets); };
    };
    return {
        Asks<_PACKET_REQUEST_RECV_MAIL>("a mail claimed from its details",
                                        taps({"buttonMail", "mail0/buttonOpen", "mailDetail/buttonClaim"})),
        Asks<_PACKET_REQUEST_RECV_MAILS>("every mail claimed at once", taps({"buttonMail", "buttonClaimAll"})),
        Asks<_PACKET_REQUEST_PROFILE>("the portrait that the picker shows",
                                      sheet({"playerPlate", "InterCharacter/buttonPortrait"}), 8),
        Asks<_PACKET_REQUEST_CHANGE_PROFILE>(
            "a portrait chosen in the picker",
            sheet({"playerPlate", "InterCharacter/buttonPortrait", "portrait2", "buttonChange"}), 8),
    };
}

/// The guild rankings' claims, the member ranking's and last week's guild ranking's, and the season's result, which
/// has no return code; each as its feature sends it.
std::vector<Asking> GuildRanksAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_GUILD_WEEK_REWARD>("the weekly member reward claimed",
                                                [](Test&) { UIGuildMemberRanking::Send_GuildWeekReward(); }),
        Asks<_PACKET_REQUEST_WEEK_GUILD_RANKING_POINT_REWARD>(
            "last week's guild reward claimed", [](Test&) { UIGuildRanking::Send_WeekGuildRankingPointReward(); }),
        Asks<_PACKET_REQUEST_GUILD_TOTAL_POINT_RANKING>("the season's result",
                                                        [](Test&) { UIGuildRanking::Send_GuildTotalPointRanking(); }),
    };
}

// The web's answers come in hostile forms too: the ranking's at its opening, and a sheet's at a card's tap.
TEST_F(HostileRepliesTest, TheRankingsWebAnswersInHostileFormsLeaveTheRankingAndTheBattleGoingOn) {
    Begin("rich");
    const ExpectLog doubts("", ExpectLog::Optional);
    std::vector<std::string> answers(std::begin(kHostileWebAnswers), std::end(kHostileWebAnswers));
    answers.push_back(Flood(3000));
    for (const std::string& answer : answers)
        for (const auto& [method, taps] :
             {std::pair{"loadplayerranking", std::vector<std::string_view>{"buttonMenu", "buttonRanking"}},
              {"loadplayerpopupinfo", {"buttonMenu", "buttonRanking", "InterRank/first/buttonDetail"}}}) {
            SetCurrent(Format("{0}, answered with {1}", method, answer.substr(0, 60)));
            BackToBattle();
            untapped.clear();
            server.Answer(method, answer);
            TapAll(taps);
            EXPECT_EQ(untapped, "") << Current();
            StepSeconds(1);
            server.ClearIntercepts();
        }
    BackToBattle();
    ExpectTheBattleGoesOn();
}

TEST_F(HostileRepliesTest, TheMailListInHostileFormsLeavesTheMailboxUsableAndTheBattleGoingOn) {
    Begin("mid-game");
    const ExpectLog doubts("", ExpectLog::Optional);
    const std::string letter = R"({"mailid": 7, "state": 0, "itemData": [{"nItemID": 1, "nCount": 5}],
        "title": "UI_mail_supply_title", "expiretime": "2030-01-01 00:00:00", "stageid": 0})";
    std::string many = R"({"mails": [)";
    for (int i = 0; i < 400; ++i)
        many += (i ? "," : "") + letter;
    many += "]}";
    const std::vector<std::pair<std::string, int>> answers{
        {"", 200},
        {"not json", 200},
        {"[]", 200},
        {"null", 200},
        {R"({"mails": null})", 200},
        {R"({"mails": 5})", 200},
        {R"({"mails": [null, 3, "x"]})", 200},
        {R"({"mails": [{"mailid": -1, "state": "x", "itemData": [null, {"nItemID": -5, "nCount": -9}],
            "title": null, "expiretime": "never", "infinite": 99999999999, "stageid": 4294967295,
            "titleid": -2147483648, "priority": "high"}]})",
         200},
        {R"({"mails": [{"mailid": 8, "itemData": [], "title": "", "expiretime": "9999-12-31 23:59:59", "stageid": 2},
            {"mailid": 9, "itemData": [{"nItemID": 999999, "nCount": 1}], "expiretime": "0001-01-01 00:00:00",
             "stageid": 77, "titleid": 123456}]})",
         200},
        {many, 200},
        {R"({"mails": []})", 500},
    };
    for (const auto& [body, status] : answers) {
        SetCurrent(Format("the mail list answered with status {0} and {1}", status, body.substr(0, 80)));
        server.Answer("loadmail", body, status, LocalServer::kAlways);
        OpenMenu(*this);
        TapAll({"buttonMail"});
        StepSeconds(2);
        // A row of whatever came opens its details.
        if (!Targets::Find("mail0/buttonOpen").empty())
            TapAll({"mail0/buttonOpen"});
        StepSeconds(0.5);
        EXPECT_TRUE(untapped.empty()) << Current() << ": " << untapped;
        server.ClearIntercepts();
        BackToBattle();
    }
    SetCurrent("after the last list");
    ExpectTheBattleGoesOn();
}

// The web's guild rankings, this week's and last week's, come in hostile forms too.
TEST_F(HostileRepliesTest, TheGuildRankingsWebAnswersInHostileFormsLeaveTheBattleGoingOn) {
    Begin("rich");
    const ExpectLog doubts("", ExpectLog::Optional);
    std::vector<std::string> answers(std::begin(kHostileWebAnswers), std::end(kHostileWebAnswers));
    answers.push_back(Flood(3000));
    answers.push_back(R"({"seq_id": 3, "guildid": "x", "ranking": -1, "llpoint": 1e300, "point": -9223372036854775808,
        "rankingdata": [null, {"guildid": 1, "ranking": 0}, {"guildid": 2, "ranking": -4, "totalfirst": 2147483647},
                        {"guildid": 3, "ranking": 1}, {"guildid": 4, "ranking": 1}, {"guildid": 5, "ranking": 2},
                        {"guildname": "<color=red>[b]", "ranking": 3, "guildflag": -1, "guildemblem": 4294967295}]})");
    for (const std::string& answer : answers)
        for (const bool lastWeek : {false, true}) {
            const char* method = lastWeek ? "loadtotalguildpointrankinglastweek" : "loadtotalguildpointranking";
            SetCurrent(Format("{0}, answered with {1}", method, answer.substr(0, 60)));
            server.Answer(method, answer);
            UIGuildRanking::RankData& ranking = lastWeek ? UIGuildRanking::rankWeek : UIGuildRanking::rankCurrent;
            // Past the pause between two fetches.
            ranking.updateTime = static_cast<float>(Time::Unscaled()) - 2 * UIGuildRanking::kFetchPause;
            const auto answered = std::make_shared<int>(0);
            UIGuildRanking::RequestTotalGuildPointRanking(lastWeek, ranking, [answered] { ++*answered; });
            StepSeconds(1);
            EXPECT_LE(*answered, 1) << Current();
            EXPECT_LE(ranking.list.size(), 3000U) << Current();
            server.ClearIntercepts();
        }
    BackToBattle();
    ExpectTheBattleGoesOn();
}

/// The free guild of the sample world, which takes an application at once.
constexpr int32_t kOpenGuild = 7001;

/// Into the open guild, by the request itself: the lobby is not what is tried here.
void JoinOpenGuild(HostileRepliesTest& test) {
    using Test = HostileRepliesTest;
    if (InterGuildMember::InGuild())
        return;
    // A hostile reply may have taken the player out of a guild that the server still counts them in; the log-in's
    // guild push says which.
    if (test.server.Count("APPLY_GUILD") > 0) {
        test.LogInAgain();
        if (Test::AwaitServer([] { return InterGuildMember::InGuild(); }))
            return;
    }
    Network::Packets().Send_ApplyGuild([](const _PACKET_RESPONSE_APPLY_GUILD& reply) { return reply.nReturnCode; },
                                       kOpenGuild);
    Test::AwaitServer([] { return InterGuildMember::InGuild(); });
}

/// The home window's requests, from its opening by the guild button and as its tabs make them; and the three guild
/// pushes.
std::vector<Asking> GuildHomeAskings() {
    using Test = HostileRepliesTest;
    const auto inGuild = [](auto send) {
        return [send](Test& test) {
            JoinOpenGuild(test);
            send();
        };
    };
    return {
        Asks<_PACKET_REQUEST_GUILD_INFO>(
            "the guild, by the guild button",
            [](Test& test) {
                JoinOpenGuild(test);
                OpenMenu(test);
                test.TapAll({"buttonGuild"});
            },
            5, JoinOpenGuild),
        Asks<_PACKET_REQUEST_GUILD_ATTEND>("the day's attendance",
                                           inGuild([] { InterGuildMember::Send_GuildAttend(); })),
        Asks<_PACKET_REQUEST_GET_GUILD_DIA>("the diamond lottery's pick",
                                            inGuild([] { InterGuildMember::Send_GetGuildDia(); })),
        Asks<_PACKET_REQUEST_GUILD_BOSS_DAMAGE>("the damage dealt to the guild boss",
                                                inGuild([] { InterGuildMember::Send_GuildBossDamage(1.5e9); })),
        Asks<_PACKET_REQUEST_CHANGE_GUILD_INFO>(
            "the guild's settings", inGuild([] { InterGuildMember::Send_ChangeGuildInfo(1, 10, 101, 201, "Hello"); })),
        Asks<_PACKET_REQUEST_ALLOW_GUILD_MEMBER>(
            "an applicant accepted", inGuild([] { InterGuildMember::Send_AllowGuildMember(kOpenGuild, 930002, 1); })),
        Asks<_PACKET_REQUEST_KICKOUT_GUILD_MEMBER>("a member expelled",
                                                   inGuild([] { InterGuildMember::Send_KickoutGuildMember(930003); })),
        Asks<_PACKET_REQUEST_CHANGE_GUILD_MEMBER_GRADE>("a member made sub-master", inGuild([] {
                                                            InterGuildMember::Send_ChangeGuildMemberGrade(
                                                                930003, Zelqor::Enum::eGUILD_MEMBER_GRADE_SUB_MASTER);
                                                        })),
        Asks<_PACKET_REQUEST_LEAVE_GUILD>("the withdrawal",
                                          inGuild([] { InterGuildMember::Send_LeaveGuild(kOpenGuild); })),
    };
}

/// Whether the kept guild has someone besides the player with this grade.
bool KeptGuildHas(Zelqor::Enum::eGUILD_MEMBER_GRADE grade) {
    const auto& guild = InterGuildMember::GuildData();
    return guild && std::ranges::any_of(guild->GuildMember, [grade](const auto& member) {
               return member && member->nPlayerID != GameData::Inst()->playerID && member->eMemberGrade == grade;
           });
}

/// Whether the kept guild is the player's own, with the grade given, at least one applicant and one ordinary member.
bool LeadsGuild(Zelqor::Enum::eGUILD_MEMBER_GRADE grade) {
    using namespace Zelqor::Enum;
    const auto& own = InterGuildMember::MyGuildMemberData();
    return InterGuildMember::InGuild() && own && own->eMemberGrade == grade &&
           KeptGuildHas(eGUILD_MEMBER_GRADE_AWAITER) && KeptGuildHas(eGUILD_MEMBER_GRADE_NORMAL);
}

/// The home window on the information tab of a guild that the player founded, with applicants and members; founded
/// by the request itself at the first call. The requests under test are dropped by the server, so its record of the
/// guild stays as it was set up, and a log-in brings it back after a reply that spoilt the kept one.
void OpenOwnGuild(HostileRepliesTest& test,
                  Zelqor::Enum::eGUILD_MEMBER_GRADE grade = Zelqor::Enum::eGUILD_MEMBER_GRADE_MASTER) {
    using Test = HostileRepliesTest;
    if (!LeadsGuild(grade)) {
        test.LogInAgain();
        // The log-in's record says whether the player has a guild; only then is its copy on the way.
        if (InterGuildMember::InGuild())
            Test::AwaitServer([] { return InterGuildMember::MyGuildMemberData() != nullptr; });
    }
    if (!InterGuildMember::InGuild()) {
        const auto& player = GameData::Inst()->UserData();
        player->LastGuildTime = nullptr;
        UIGuildJoinFound::Send_RegistGuild(player->dwPlayerID, player->szNickName, "Lanterns", "Hello", 0, 0, 101, 201);
        Test::AwaitServer([] { return InterGuildMember::InGuild() && InterGuildMember::MyGuildMemberData(); });
        test.BackToBattle();
    }
    if (!LeadsGuild(grade) && InterGuildMember::InGuild()) {
        if (!KeptGuildHas(Zelqor::Enum::eGUILD_MEMBER_GRADE_AWAITER))
            test.server.Call("guild_apply", R"({"count": 2})");
        if (!KeptGuildHas(Zelqor::Enum::eGUILD_MEMBER_GRADE_NORMAL))
            test.server.Call("guild_fill", R"({"count": 3})");
        if (const auto& own = InterGuildMember::MyGuildMemberData(); own && own->eMemberGrade != grade)
            test.server.Call("guild_edit", Format(R"({{"fields": {{"eMemberGrade": {0}}}}})", static_cast<int>(grade)));
        Test::AwaitServer([grade] { return LeadsGuild(grade); });
    }
    OpenMenu(test);
    test.TapAll({"buttonGuild"});
    Test::AwaitServer([] {
        const auto window = InterGuildMember::Opened();
        return window && window->GuildDetail() && window->GuildDetail()->Object()->ActiveInHierarchy();
    });
}

/// The guild lobby's requests: the list at its opening, a search, an application from a guild's popup and its
/// withdrawal, and founding; and the information tab's management, each made by taps so that what the windows do with
/// the reply is tried too.
std::vector<Asking> GuildLobbyAskings() {
    using Test = HostileRepliesTest;
    // A player without a guild and without a leave penalty, in front of a guild's popup.
    const auto popup = [](bool applied) {
        const auto& player = GameData::Inst()->UserData();
        player->SetnGuildID(0);
        player->LastGuildTime = nullptr;
        player->ApplyGuildList =
            applied ? SharedList<Shared<Zelqor::Struct::_GUILD_ID>>{MakeShared<Zelqor::Struct::_GUILD_ID>(
                          Zelqor::Struct::_GUILD_ID{.nGuildID = 930101})}
                    : SharedList<Shared<Zelqor::Struct::_GUILD_ID>>::Make();
        const auto lobby = UGUIManager::Open<InterGuildJoin>();
        StepFrames(2);
        auto guild = MakeShared<Zelqor::Struct::_GUILD_DATA>();
        guild->nGuildID = 930101;
        guild->szGuildName = "Ironbark";
        lobby->LoadUI<UIGuildJoinGuildDetail>("Datas/UI/ScriptPrefab/Window/UIGuildJoinGuildDetail")->ShowGuild(guild);
        // The popup's ranks hold the wait overlay over it until they come.
        StepSeconds(2.5);
    };
    return {
        Asks<_PACKET_REQUEST_GUILD_LIST>("the guild list, as the lobby opens",
                                         [](Test&) { UGUIManager::Open<InterGuildJoin>(); }),
        Asks<_PACKET_REQUEST_SEARCH_GUILD>(
            "a guild searched by name",
            [](Test&) {
                UGUIManager::Open<InterGuildJoin>()->JoinTab()->OnSearch();
                StepFrames();
                const auto search =
                    UGUIManager::GetOpened<InterGuildJoin>()->Object()->GetComponentInChildren<UIGuildJoinSearch>();
                search->Object()->GetComponentInChildren<InputField>()->SetText("Iron");
                search->OnSearch();
            }),
        Asks<_PACKET_REQUEST_APPLY_GUILD>("an application from a guild's popup",
                                          [popup](Test& test) {
                                              popup(false);
                                              test.TapAll({"UIGuildJoinGuildDetail/buttonApply"});
                                          }),
        Asks<_PACKET_REQUEST_APPLY_GUILD_CANCLE>("an application withdrawn from a guild's popup",
                                                 [popup](Test& test) {
                                                     popup(true);
                                                     test.TapAll({"UIGuildJoinGuildDetail/buttonCancel"});
                                                     // The question stays in its queue here.
                                                     if (const auto& popups = MessageBox::Inst()->MessageList();
                                                         !popups.empty())
                                                         popups.back()->callback(true);
                                                 }),
        Asks<_PACKET_REQUEST_REGIST_GUILD>(
            "a guild founded from the found tab",
            [](Test& test) {
                const auto& player = GameData::Inst()->UserData();
                player->SetnGuildID(0);
                player->LastGuildTime = nullptr;
                const auto lobby = UGUIManager::Open<InterGuildJoin>();
                test.TapAll({"tabFound", "found/inputName"});
                if (const auto name = lobby->Object()->FindDescendant("found")->GetComponentInChildren<InputField>())
                    name->SetText("Wayfarers");
                test.TapAll({"buttonFound"});
            }),
    };
}

// The information tab's management, by taps in the player's own guild.
std::vector<Asking> GuildInfoAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_ALLOW_GUILD_MEMBER>("an applicant accepted from the applicants' list",
                                                 [](Test& test) {
                                                     OpenOwnGuild(test);
                                                     test.TapAll({"buttonWaiting", "applicants/button1[0]"});
                                                     test.AnswerPopup();
                                                 }),
        Asks<_PACKET_REQUEST_ALLOW_GUILD_MEMBER>("an applicant refused from the applicants' list",
                                                 [](Test& test) {
                                                     OpenOwnGuild(test);
                                                     test.TapAll({"buttonWaiting", "applicants/button2[0]"});
                                                 }),
        Asks<_PACKET_REQUEST_KICKOUT_GUILD_MEMBER>("a member expelled from the member list",
                                                   [](Test& test) {
                                                       OpenOwnGuild(test);
                                                       test.TapAll({"buttonKickout"});
                                                       test.AnswerPopup();
                                                   }),
    };
}

// The officers' part of it: appointments, the hand-over, the settings and an ordinary member's withdrawal.
std::vector<Asking> GuildOfficerAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_CHANGE_GUILD_MEMBER_GRADE>("a member made sub-master from the appointments",
                                                        [](Test& test) {
                                                            OpenOwnGuild(test);
                                                            test.TapAll({"buttonManagement", "management/buttonAppoint",
                                                                         "appoint/button1[0]"});
                                                            test.AnswerPopup();
                                                        }),
        Asks<_PACKET_REQUEST_CHANGE_GUILD_MEMBER_GRADE>("the guild handed over on the way out",
                                                        [](Test& test) {
                                                            OpenOwnGuild(test);
                                                            test.TapAll({"buttonWithdraw"});
                                                            test.AnswerPopup();
                                                            test.TapAll({"mandate/button1[0]"});
                                                            test.AnswerPopup();
                                                        }),
        Asks<_PACKET_REQUEST_CHANGE_GUILD_INFO>("the guild's settings applied",
                                                [](Test& test) {
                                                    OpenOwnGuild(test);
                                                    test.TapAll({"buttonManagement", "management/buttonLevelPlus",
                                                                 "management/buttonApply"});
                                                }),
        Asks<_PACKET_REQUEST_LEAVE_GUILD>("the withdrawal of an ordinary member",
                                          [](Test& test) {
                                              OpenOwnGuild(test, Zelqor::Enum::eGUILD_MEMBER_GRADE_NORMAL);
                                              test.TapAll({"buttonWithdraw"});
                                              test.AnswerPopup();
                                          }),
    };
}

/// The player counts as in a guild on the client's side; the server drops these requests anyway.
void JoinGuildLocally() {
    GameData::Inst()->UserData()->SetnGuildID(7);
}

/// The guild boss's step claims, the expedition's daily reward and the registration of a guild buff bought.
std::vector<Asking> GuildBossAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_GUILD_BOSS_DAMAGE_REWARD>(
            "a damage step claimed", [](Test&) { UIGuildMemberBossDamageReward::Send_GuildBossDamageReward(1, 0); }),
        Asks<_PACKET_REQUEST_GUILD_BOSS_DAMAGE_REWARD>(
            "every damage step claimed at once",
            [](Test&) { UIGuildMemberBossDamageReward::Send_GuildBossDamageReward(0, 1); }),
        Asks<_PACKET_REQUEST_DAILY_GUILD_DUNGEON_REWARD>(
            "the expedition's daily reward", [](Test&) { UIGuildMemberDungeon::Send_DailyGuildDungeonReward(); }),
        Asks<_PACKET_REQUEST_GUILD_BUFF_APPLY>("a guild buff registered with the guild",
                                               [](Test&) {
                                                   JoinGuildLocally();
                                                   UIGuildMemberShop::sendRequest = false;
                                                   UIGuildMemberShop::Send_GuildBuffApply(13001);
                                               }),
    };
}

/// Each of the guild's three pushes, a case of its own.
class HostileGuildPush : public HostileRepliesTest, public testing::WithParamInterface<int32_t> {};

TEST_P(HostileGuildPush, InHostileFormsLeavesTheHomeWindowAndTheBattleGoingOn) {
    const int32_t push = GetParam();
    Begin("rich");
    const ExpectLog doubts("", ExpectLog::Optional);
    std::mt19937_64 random(static_cast<uint64_t>(seed) * 1'000'003 + static_cast<uint64_t>(push));
    JoinOpenGuild(*this);
    for (const Mutation& mutation : MutationsOf(push, random)) {
        SetCurrent(Format("the guild push {0}, in the form {1}", push, mutation.what));
        // Whatever the push did to the membership, the player is in the guild again for the window.
        JoinOpenGuild(*this);
        OpenMenu(*this);
        TapAll({"buttonGuild"});
        StepSeconds(1);
        Inject(Compose(push, mutation));
        StepFrames(2);
        if (const auto home = InterGuildMember::Opened())
            home->UpdateData();
        StepFrames(2);
        BackToBattle();
    }
    SetCurrent("after the last push");
    PrintWarnings();
    ExpectTheBattleGoesOn();
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileGuildPush,
                         testing::Values(_PACKET_SEND_GUILD_INFO::kId, _PACKET_SEND_APPLY_GUILD_LIST::kId,
                                         _PACKET_SEND_GUILD_PLAYER_INFO::kId),
                         [](const testing::TestParamInfo<int32_t>& info) { return std::to_string(info.param); });

TEST_F(HostileRepliesTest, TheBossRankingInHostileFormsLeavesTheGuildWindowAndTheBattleGoingOn) {
    Begin("mid-game");
    const ExpectLog doubts("", ExpectLog::Optional);
    std::vector<std::string> answers(std::begin(kHostileWebAnswers), std::end(kHostileWebAnswers));
    answers.push_back(Flood(3000));
    answers.push_back(R"({"seq_id": 0, "playerid": 5, "unit": 2147483647, "damage": 1e308,
        "rankingdata": [{"unit": -2147483648, "damage": -1e308, "ranking": 2}, {"unit": 99999, "damage": 1e300}]})");
    for (const std::string& answer : answers) {
        SetCurrent(Format("loadplayerbossdamageranking, answered with {0}", answer.substr(0, 60)));
        BackToBattle();
        server.Answer("loadplayerbossdamageranking", answer, 200, LocalServer::kAlways);
        // The window asks for the guild as it opens; only the ranking is under test.
        server.Drop("GUILD_INFO", LocalServer::kAlways);
        JoinGuildLocally();
        const Ref<InterGuildMember> window = UGUIManager::Open<InterGuildMember>();
        StepFrames(2);
        ASSERT_TRUE(window && window->Boss()) << Current();
        window->Boss()->OnAllBossRanking();
        StepSeconds(1);
        window->Boss()->OnAllBossRanking();
        StepSeconds(1);
        window->OnClose();
        StepFrames(2);
        server.ClearIntercepts();
    }
    BackToBattle();
    ExpectTheBattleGoesOn();
}

/// The base's own requests: its load, its mines, the collection of a product, the gauge and the exchange building.
std::vector<Asking> MineBaseAskings() {
    using Test = HostileRepliesTest;
    using namespace Zelqor::Enum;
    // Something to collect, so that the button asks.
    const auto stored = [](Test&) {
        if (const auto& base = GameData::Inst()->ArcanaData())
            if (const auto mine = base->GetMine(eARCANAMINE_1))
                mine->nSave = 1;
    };
    return {
        // The base as the server keeps it comes first, since the requests after this one act on it.
        Asks<_PACKET_REQUEST_LOAD_ARCANA>(
            "the base loaded", [](Test&) { InterMineMap::Send_LoadArcana(); }, 5,
            [](Test&) {
                InterMineMap::Send_LoadArcana();
                Test::AwaitServer([] { return GameData::Inst()->ArcanaData() != nullptr; });
            }),
        Asks<_PACKET_REQUEST_LEVELUP_ARCANAMINE>("a mine levelled up",
                                                 [](Test&) { UIMineInfo::Send_LevelUpArcanaMine(eARCANAMINE_1, {}); }),
        Asks<_PACKET_REQUEST_GET_REWARD_ARCANAMINE>(
            "a mine's storage collected", [](Test&) { UIMineInfo::Send_GetRewardArcanaMine(eARCANAMINE_2, {}); }),
        Asks<_PACKET_REQUEST_GET_REWARD_ARCANAMINE_ALL>("every mine collected",
                                                        [stored](Test& test) {
                                                            stored(test);
                                                            UGUIManager::GetUI<InterMineMap>()->OnAllReceive();
                                                        }),
        Asks<_PACKET_REQUEST_SKIP_ARCANAMINE_REWARD>(
            "a mine swept with tickets",
            [](Test&) {
                // Closing the sweep forgets a request that never came back.
                const auto info = UGUIManager::GetUI<InterMineInfo>();
                info->Object()->GetComponentInChildren<UIMineSweep>(Inactive::Include)->OnClose();
                UIMineSweep::Send_SkipArcanamineReward(eARCANAMINE_1, 1, {});
            }),
        Asks<_PACKET_REQUEST_RECIPE_REWARD>(
            "a workshop's product collected",
            [](Test&) { InterMineMap::Send_RecipeReward({}, eARCANAWORKSHOP_1, eWORKSHOPRECIPE_1); }),
        Asks<_PACKET_REQUEST_CHARGE_SOLDIERGAGE>("the soldier gauge refilled",
                                                 [](Test&) { InterMineMap::Send_ChargeSoldiergage(); }),
        Asks<_PACKET_REQUEST_GUARDIANCARD_EQUIP>(
            "a guardian card equipped", [](Test&) { UIKeeperCardManager::Send_GuardiancardEquip(0, 0, 0, {}); }),
        Asks<_PACKET_REQUEST_SOULSTONE_COMBINE>("soul stones combined",
                                                [](Test&) { UIMineCombine::Send_SoulStoneCombine(1, {}); }),
    };
}

/// The workshop window's requests: a recipe learned, a product made and called off, a quest claimed.
std::vector<Asking> MineWorkshopAskings() {
    using Test = HostileRepliesTest;
    using namespace Zelqor::Enum;
    return {
        Asks<_PACKET_REQUEST_GET_WORKSHOP_RECIPE>(
            "a recipe learned",
            [](Test&) { UIFactoryVision::Send_GetWorkShopRecipe({}, eARCANAWORKSHOP_1, eWORKSHOPRECIPE_1); }),
        Asks<_PACKET_REQUEST_RECIPE_ACTIVE>(
            "a product made",
            [](Test&) { UIFactoryExchange::Send_RecipeActive({}, eARCANAWORKSHOP_2, eWORKSHOPRECIPE_1); }),
        Asks<_PACCKET_REQUEST_RECIPE_CANCLE>(
            "a making called off",
            [](Test&) { UIFactoryExchange::Send_RecipeCancel({}, eARCANAWORKSHOP_3, eWORKSHOPRECIPE_3); }),
        Asks<_PACKET_REQUEST_ARCANA_QUEST_REWARD>(
            "a workshop quest claimed", [](Test&) { AchievementCellView::Send_ArcanaQuestReward(70101, {}); }),
    };
}

/// Barracks of level 2 on the client's side, afresh for each asking, whatever a hostile reply left: soldiers 1 to 6,
/// 1 and 2 in the attack team, 3 in defence, a recruitment running in slot 0 and one finished in slot 1. The server
/// drops the requests anyway.
Ref<InterMineBarracks> BarracksLocally(int32_t tab = InterMineBarracks::kManage) {
    using namespace Zelqor::Struct;
    auto barrack = MakeShared<_BARRACK_DATA>();
    barrack->nID = 400001;
    barrack->nLevel = 2;
    barrack->nSoldierSerial = 7;
    barrack->AttackEquip = SharedList<uint32_t>(std::vector<uint32_t>{1, 2, 0, 0, 0});
    barrack->DefenceEquip = SharedList<uint32_t>(std::vector<uint32_t>{3, 0, 0, 0, 0});
    for (uint32_t serial = 1; serial <= 6; ++serial) {
        auto soldier = MakeShared<_SOLDIER_DATA>();
        soldier->nSerial = serial;
        soldier->nID = 1000 + (serial % 3) * 10;
        auto ability = MakeShared<_SOLDIER_DATA::_SOLDIER_ABILITY>();
        std::tie(ability->nID, ability->nCount, ability->nType) = std::tuple(227, 200, 2 + serial % 3);
        soldier->SpeAbility.Add(ability);
        barrack->SoldierData.Add(soldier);
    }
    for (const auto state : {Zelqor::Enum::eSOLDIERRECRUITSTATE_ING, Zelqor::Enum::eSOLDIERRECRUITSTATE_REWARD,
                             Zelqor::Enum::eSOLDIERRECRUITSTATE_NONE}) {
        auto slot = MakeShared<_BARRACK_DATA::_RECRUIT_SLOT>();
        slot->eRecruitState = state;
        slot->nRecruitID = state == Zelqor::Enum::eSOLDIERRECRUITSTATE_NONE ? 0 : 10002;
        slot->nRecruitType = Zelqor::Enum::eRECRUITTYPE_BASIC;
        barrack->SoldierRecruit.Add(slot);
    }
    auto base = MakeShared<_ARCANAMINE_DATA>();
    base->Barrack = barrack;
    GameData::Inst()->SetArcanaData(base);
    const Ref<InterMineBarracks> window = UGUIManager::Open<InterMineBarracks>();
    StepFrames(3);
    window->SelectTab(tab);
    StepFrames(3);
    return window;
}

/// The barracks' level-up and the three recruit requests.
std::vector<Asking> MineBarracksAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_BARRACK_LEVELUP>(
            "the barracks raised a level",
            [](Test&) { BarracksLocally(InterMineBarracks::kUpgrade)->BarracksUpgrade()->OnClickUpgrade(); }),
        Asks<_PACKET_REQUEST_SOLDIER_RECRUIT>(
            "a recruitment started in a free slot",
            [](Test&) { BarracksLocally(InterMineBarracks::kRecruit)->SoldierRecruit()->SendRecruit(2, 10002); }),
        Asks<_PACKET_REQUEST_SOLDIER_IMMEDIATE_RECRUIT>(
            "a recruitment finished for diamonds",
            [](Test&) {
                const auto recruit = BarracksLocally(InterMineBarracks::kRecruit)->SoldierRecruit();
                recruit->SendRecruitImmediate(0, recruit->Slots()[0]);
            }),
        Asks<_PACKET_REQUEST_SOLDIER_RECRUIT_REWARD>(
            "a finished recruitment collected",
            [](Test&) {
                const auto recruit = BarracksLocally(InterMineBarracks::kRecruit)->SoldierRecruit();
                recruit->SendRecruitReward(1, recruit->Slots()[1]);
            }),
    };
}

/// What the management tab and the soldier slots ask.
std::vector<Asking> MineSoldierAskings() {
    using Test = HostileRepliesTest;
    return {
        Asks<_PACKET_REQUEST_SOLDIER_EQUIP>("a soldier put into the attack team",
                                            [](Test&) { BarracksLocally()->SoldierManage()->SendSoldierEquip(4, 0); }),
        Asks<_PACKET_REQUEST_SOLDIER_UNEQUIP>("a soldier taken out of the defence team",
                                              [](Test&) { BarracksLocally()->SoldierManage()->SendSoldierUnequip(3); }),
        Asks<_PACKET_REQUEST_SOLDIER_SELL>("a soldier in no team sold",
                                           [](Test&) { BarracksLocally()->SoldierManage()->SendSoldierSell(5); }),
        Asks<_PACKET_REQUEST_SOLDIER_ENCHANT>("a soldier enchanted",
                                              [](Test&) { BarracksLocally()->SoldierManage()->SendSoldierEnchant(6); }),
        Asks<_PACKET_REQUEST_SOLDIER_LOCK>("a soldier locked from its slot",
                                           [](Test&) {
                                               if (const auto slot = BarracksLocally()->SoldierManage()->FindSlot(4))
                                                   slot->OnClickLock();
                                           }),
    };
}

// The looting window's requests. The base is put in the client state by hand: the raids need only its barracks.
std::vector<Asking> MineLootingAskings() {
    using Test = HostileRepliesTest;
    // The window on its search with the server's targets, one chosen, and soldiers to send.
    const auto looting = [] {
        GameData& game = *GameData::Inst();
        game.UserData()->llPoint.TrySet(Zelqor::Enum::PLUNDER_TICKET, 3);
        auto base = MakeShared<Zelqor::Struct::_ARCANAMINE_DATA>();
        base->Barrack = MakeShared<Zelqor::Struct::_BARRACK_DATA>();
        base->Barrack->nSoldierGage = 50;
        base->Barrack->AttackEquip = {1};
        game.SetArcanaData(base);
        UGUIManager::RemoveUI<InterMineLooting>();
        const auto window = UGUIManager::Open<InterMineLooting>();
        StepSeconds(1);
        const auto rows = window->Looting()->GetComponentsInChildren<UILootingInfoNode>();
        if (!rows.empty())
            window->Looting()->SelectNode(rows.front());
        return window->Looting();
    };
    return {
        Asks<_PACKET_REQUEST_GET_MINE_LIST>("the targets, searched again",
                                            [looting](Test&) { looting()->OnClickSearch(); }),
        Asks<_PACEKT_REQUEST_MINE_STEALTH_ATTACK>("a stealth raid on the chosen target",
                                                  [looting](Test&) { looting()->OnClickStealthLooting(); }),
        Asks<_PACKET_REQUEST_MINE_ATTACK>("a raid on the chosen target",
                                          [looting](Test&) { looting()->OnClickLooting(); }),
        Asks<_PACKET_REQUEST_MINE_ATTACK_END>("the end of a lost battle",
                                              [looting](Test&) { looting()->LootPvpDone(0, 900002); }),
    };
}

TEST_F(HostileRepliesTest, TheRaidLogsInHostileFormsLeaveTheLootingWindowAndTheBattleGoingOn) {
    Begin("mid-game");
    const ExpectLog doubts("", ExpectLog::Optional);
    std::vector<std::string> answers(std::begin(kHostileWebAnswers), std::end(kHostileWebAnswers));
    answers.push_back(Flood(3000));
    answers.push_back(R"({"data": [null, 3, {"logserial": -1, "registtime": "never", "arcanadata": null},
        {"registtime": "9999-12-31 23:59:59", "arcanadata": {"nResult": 2147483647, "Attack": {"AttackEquip": [-1, 5],
         "SoldierData": [null, {"nSerial": 5, "nID": 4294967295}]}, "MineReward": [null, {"nNormalCount": -9}]}}]})");
    for (const std::string& answer : answers) {
        SetCurrent(Format("getminelog, answered with {0}", answer.substr(0, 60)));
        BackToBattle();
        server.Answer("getminelog", answer, 200, LocalServer::kAlways);
        UGUIManager::RemoveUI<InterMineLooting>();
        const Ref<InterMineLooting> window = UGUIManager::Open<InterMineLooting>();
        StepFrames(2);
        ASSERT_TRUE(window) << Current();
        window->OnChangeTab(InterMineLooting::kTabAttackLog);
        StepSeconds(1);
        window->OnChangeTab(InterMineLooting::kTabDefenceLog);
        StepSeconds(1);
        window->OnClose();
        StepFrames(2);
        server.ClearIntercepts();
    }
    BackToBattle();
    ExpectTheBattleGoesOn();
}

/// The command window's sends, each from a developer as the client last heard, since a hostile record may say
/// otherwise.
std::vector<Asking> DevCommandAskings() {
    const auto send = [](std::string command) {
        return [command](HostileRepliesTest&) {
            GameData::Inst()->UserData()->ePermission = Zelqor::Enum::PERMISSION_DEVELOPER;
            DevConsole::DisplayCommand(true);
            DevConsole::Get()->SetCommand(command);
            DevConsole::Get()->Send();
        };
    };
    return {
        Asks<_PACKET_REQUEST_COMMAND>("a command, whose reply replaces the player", send("get item 1 5")),
        Asks<_PACKET_REQUEST_COMMAND>("a zone command, which moves once taken", send("zone 100101")),
    };
}

/// A topic's table, answered in `parts` cases of about as many of its hostile forms each, which run side by side.
struct Table {
    std::string_view name;
    std::vector<Asking> (*askings)();
    size_t parts = 1;
};

const Table kTables[] = {
    {"Growth", &GrowthAskings, 3},
    {"EmblemsAndBlessings", &BlessAskings, 12},
    {"BlessingRerolls", &BlessRerollAskings, 9},
    {"BlessingLocksAndPurchases", &BlessLockAndBuyAskings, 8},
    {"Skills", &SkillAskings, 18},
    {"Bag", &BagAskings, 8},
    {"BagPages", &PageAskings, 5},
    {"Slates", &SlateAskings, 6},
    {"StarPanels", &StarAskings, 6},
    {"Companions", &CompanionAskings, 2},
    {"OptionWindows", &OptionAskings, 96},
    {"Combines", &CombineAskings, 12},
    {"Cards", &CardAskings, 28},
    {"Treasure", &TreasureAskings, 5},
    {"Patterns", &PatternAskings, 14},
    {"Pets", &PetAskings, 6},
    {"TrophiesAndTheCrystal", &TrophyAskings, 10},
    {"Hub", &HubAskings, 10},
    {"Shop", &ShopAskings, 12},
    {"SummonStore", &SummonAskings, 5},
    {"Passes", &PassAskings, 12},
    {"Auction", &AuctionAskings, 20},
    {"Wallet", &WalletAskings, 6},
    {"StagesTheRushAndTheContest", &StageAskings, 1},
    {"Dungeons", &DungeonAskings, 2},
    {"ArenaAndRaid", &MatchedAskings, 3},
    {"QuestsAndDays", &DayAskings, 4},
    {"GuideAndTitles", &TitleAskings, 10},
    {"EventBoards", &EventAskings, 12},
    {"Chat", &ChatAskings, 4},
    {"Ranking", &RankingAskings, 3},
    {"MailboxAndPortrait", &MailAskings, 3},
    {"GuildHome", &GuildHomeAskings, 4},
    {"GuildLobby", &GuildLobbyAskings, 3},
    {"GuildInformationTab", &GuildInfoAskings, 14},
    {"GuildOfficers", &GuildOfficerAskings, 16},
    {"GuildBossExpeditionAndBuffShop", &GuildBossAskings, 3},
    {"GuildRankings", &GuildRanksAskings, 1},
    {"BaseMinesAndExchange", &MineBaseAskings, 4},
    {"Workshops", &MineWorkshopAskings, 3},
    {"BarracksAndRecruiting", &MineBarracksAskings, 3},
    {"Soldiers", &MineSoldierAskings, 2},
    {"LootingWindow", &MineLootingAskings, 5},
    {"CommandWindow", &DevCommandAskings, 1},
};

/// Every asking of every table.
std::vector<Asking> Askings() {
    std::vector<Asking> all;
    for (const Table& table : kTables)
        std::ranges::move(table.askings(), std::back_inserter(all));
    return all;
}

/// One case of a table, or of a run through all windows.
struct Part {
    std::string_view name;
    size_t part;
    size_t parts;
    const Table* table = nullptr;

    /// The range of `count` things that this part takes.
    std::pair<size_t, size_t> Of(size_t count) const { return {count * part / parts, count * (part + 1) / parts}; }
};

std::string PartName(const testing::TestParamInfo<Part>& info) {
    return Format("{0}{1}", info.param.name, info.param.part);
}

std::vector<Part> TableParts() {
    std::vector<Part> parts;
    for (const Table& table : kTables)
        for (size_t part = 0; part < table.parts; ++part)
            parts.push_back({table.name, part, table.parts, &table});
    return parts;
}

class HostileReplyTable : public HostileRepliesTest, public testing::WithParamInterface<Part> {};

TEST_P(HostileReplyTable, IsAnsweredInHostileFormsAndTheBattleGoesOn) {
    AnswerInHostileForms(GetParam().table->askings(), GetParam().part, GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileReplyTable, testing::ValuesIn(TableParts()), PartName);

// The tables above name what the windows ask today. A roam is a net for what later windows ask before anyone names it
// there: it answers whatever it happens to ask, and prints the kinds that the tables lack. Each part roams a run of the
// windows.
class HostileRoam : public HostileRepliesTest, public testing::WithParamInterface<Part> {};

TEST_P(HostileRoam, WhatARoamAsksIsAnsweredInHostileFormsAndTheBattleGoesOn) {
    Begin("rich");
    const ExpectLog doubts("", ExpectLog::Optional);
    std::mt19937_64 random(static_cast<uint64_t>(seed));

    // Answered at once, as each is asked: the server's own answer comes later and finds the listener gone.
    std::map<int32_t, std::pair<std::vector<Mutation>, size_t>> forms;
    std::map<int32_t, int> answered;
    Network::Packets().WatchRequests([&](int32_t replyId) {
        if (replyId == _PACKET_RESPONSE_LOGIN::kId || replyId == _PACKET_RESPONSE_HEARTBEAT::kId)
            return;
        auto& [mutations, next] = forms[replyId];
        // Each part begins at its share of the forms, so that the parts together go through all of them.
        if (mutations.empty()) {
            mutations = MutationsOf(replyId, random);
            next = GetParam().Of(mutations.size()).first;
        }
        const Mutation& mutation = mutations[next++ % mutations.size()];
        SetCurrent(Format("{0}, answered {1} with {2}", Current().substr(0, Current().find(", answered")), replyId,
                          mutation.what));
        Inject(Compose(replyId, mutation));
        ++answered[replyId];
    });

    // A while in each window, as a careless person would play it. A question is declined, since yes to logging out or
    // deleting the account would end the test's session; a notice or a box to type into is answered.
    Roamer roamer(static_cast<uint64_t>(seed));
    std::vector<std::string> moves;
    std::vector<std::pair<double, InputEvent>> due;
    const Roamer::Queue queue = [&](InputEvent::Type type, Vec2 point, double delay) {
        due.emplace_back(Time::Unscaled() + delay, InputEvent{.type = type, .position = point});
    };
    const double seconds = Hostile::EnvNumber("ZELQOR_HOSTILE_ROAM", 30);
    const auto [first, end] = GetParam().Of(Windows().size());
    for (const std::string_view window : std::span(Windows()).subspan(first, end - first)) {
        BackToBattle();
        due.clear();
        SetCurrent(Format("roaming in {0}", window));
        moves.push_back(Format("# in {0}", window));
        UGUIManager::Open(window);
        const double end = Time::Unscaled() + seconds;
        double nextMove = Time::Unscaled() + 0.5;
        while (Time::Unscaled() < end) {
            if (due.empty() && Time::Unscaled() >= nextMove) {
                double pause = 0.3;
                moves.push_back(roamer.Act(queue, pause));
                SetCurrent(Format("roaming in {0}: {1}", window, moves.back()));
                nextMove = Time::Unscaled() + pause;
            }
            while (!due.empty() && due.front().first <= Time::Unscaled()) {
                Input::Inject(due.front().second);
                due.erase(due.begin());
            }
            if (const auto& popups = MessageBox::Inst()->MessageList(); !popups.empty()) {
                const MessageBox::MessageData& popup = *popups.back();
                AnswerPopup(popup.inputBox ? "welcome" : "", popup.inputBox || popup.state != MessageBox::BS_OKCANCEL);
            }
            StepFrames();
        }
        // The start-up's screens have no way back to the battle.
        BackToBattle();
        if (!Leaving::AtBattle())
            UGUIManager::RemoveUI(window);
    }
    Network::Packets().WatchRequests({});
    SetCurrent("after the roam");

    // What only the roam asked gets fewer forms than what the table names: a sign to add it there.
    std::set<int32_t> tabled;
    for (const Asking& asking : Askings())
        tabled.insert(asking.replyId);
    std::string kinds;
    int total = 0;
    for (const auto& [id, count] : answered) {
        kinds += Format(" {0}x{1}{2}", id, count, tabled.contains(id) ? "" : " (not in the table)");
        total += count;
    }
    if (std::getenv("ZELQOR_HOSTILE_MOVES"))
        std::printf("%s\n", Strings::Join(moves, "\n").c_str());
    std::printf("hostile.roam %d replies to %zu kinds:%s\n", total, answered.size(), kinds.c_str());
    EXPECT_GE(answered.size(), 5U) << "the roam asked next to nothing";
    EXPECT_EQ(unsent, 0);
    BackToBattle();
    LogInAgain();
    ExpectTheBattleGoesOn();
}

std::vector<Part> RoamParts() {
    constexpr size_t kParts = 12;
    std::vector<Part> parts;
    for (size_t part = 0; part < kParts; ++part)
        parts.push_back({"Windows", part, kParts});
    return parts;
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileRoam, testing::ValuesIn(RoamParts()), PartName);

} // namespace
