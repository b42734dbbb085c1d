#pragma once

#include "engine/math/Vector.h"
#include "net/web/SessionService.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/SkillData.h"
#include "ui/panels/InterBase.h"

class Image;
class ItemSlot;
class ScrollView;
class SkillSlot;
class Text;
class UILevelInfo;

/// Another player's public profile: server, portrait, level, titles, guild, progress and all that the player wears.
/// Every list that names a player opens it with `UGUIManager::GetUI<InterPlayerDetail>()->Open(playerId)`. It asks
/// the game server's web API at every opening and changes nothing there.
class InterPlayerDetail : public InterBase {
public:
    /// The web API's answer, by the names of its keys. An absent array stays absent.
    struct PlayerData {
        uint32_t playerid = 0;
        uint32_t serverid = 0;
        uint32_t profileid = 0;
        int32_t level = 0;
        int32_t level2 = 0;
        uint32_t title_1 = 0;
        uint32_t title_2 = 0;
        std::string nickname;
        uint32_t zone = 0;
        int32_t guildflag = 0;
        int32_t guildemblem = 0;
        std::string guildname;
        /// By the equipment slot's number.
        SharedList<uint32_t> equipitem;
        SharedList<uint32_t> equipring;
        SharedList<uint32_t> equipneklace;
        SharedList<uint32_t> equipcomb;
        SharedList<uint32_t> equippet;
        SharedList<uint32_t> equipskill;
        SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> itemdata;
        SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> accdata;
        SharedList<Shared<Zelqor::Struct::_SKILL_DATA>> skilldata;
        SharedList<Shared<Zelqor::Struct::_RELIC_ITEM>> relic;
        SharedList<Shared<Zelqor::Struct::_FIGURE_TAB>> figuretab;
        SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> figuredata;
        SharedList<Shared<Zelqor::Struct::_GOLDCARD_TAB>> goldcardtab;
        SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> goldcarddata;
        SharedList<int32_t> equiptrophy;
        SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> trophydata;

        // The first owned record of that id, in the order of the reply; none without one.
        Shared<Zelqor::Struct::_ITEM_DATA> GetItemData(uint32_t itemID) const;
        Shared<Zelqor::Struct::_ITEM_DATA> GetAccData(uint32_t itemID) const;
        Shared<Zelqor::Struct::_SKILL_DATA> GetSkillData(uint32_t skillID) const;
        Shared<Zelqor::Struct::_ITEM_DATA> GetFigureData(int32_t slotID) const;
        Shared<Zelqor::Struct::_ITEM_DATA> GetGoldCardData(int32_t slotID) const;
        Shared<Zelqor::Struct::_ITEM_DATA> GetTrophyData(int32_t slotID) const;

        RECORD(PlayerData, FIELDS(playerid, serverid, profileid, level, level2, title_1, title_2, nickname, zone,
                                  guildflag, guildemblem, guildname, equipitem, equipring, equipneklace, equipcomb,
                                  equippet, equipskill, itemdata, accdata, skilldata, relic, figuretab, figuredata,
                                  goldcardtab, goldcarddata, equiptrophy, trophydata));
    };

    // One cell of a row each; a value is 0 where the player owns no record of it.
    struct PDEquip {
        uint32_t nItemID = 0;
        int32_t nEnchant = 0;
    };
    struct PDAccessory {
        uint32_t nItemID = 0;
        int32_t nEnchant = 0;
        int32_t nStarGradeLevel = 0;
    };
    struct PDSkill {
        uint32_t nSkillID = 0;
        int32_t nTranscend = 0;
    };
    struct PDPet {
        uint32_t nItemID = 0;
        int32_t nEnchant = 0;
        int32_t nStarGradeLevel = 0;
    };
    struct PDRelic {
        uint32_t nItemID = 0;
        int32_t nLevel = 0;
    };
    struct PDFigure {
        uint32_t nItemID = 0;
        int32_t nEnchant = 0;
        int32_t nExpansionLevel = 0;
    };
    struct PDGoldCard {
        uint32_t nItemID = 0;
        int32_t nEnchant = 0;
        int32_t nCost = 0;
    };
    struct PDTrophy {
        uint32_t nItemID = 0;
        int32_t nEnchant = 0;
    };

    /// What the sheet shows, made anew from each answer.
    struct PlayerDetailData {
        uint32_t playerid = 0;
        uint32_t serverid = 0;
        uint32_t profileId = 0;
        int32_t level = 0;
        int32_t level2 = 0;
        uint32_t title_1 = 0;
        uint32_t title_2 = 0;
        std::string nickname;
        uint32_t zoneId = 0;
        int32_t guildflag = 0;
        int32_t guildemblem = 0;
        std::string guildname;
        std::vector<PDEquip> listEquip;
        std::vector<PDSkill> listSkill;
        std::vector<PDPet> listPet;
        std::vector<PDRelic> listRelic;
        std::vector<PDAccessory> listAccessory;
        std::vector<PDFigure> listFigure;
        std::vector<PDGoldCard> listGoldCard;
        /// Absent when the answer has no trophies at all, which hides their row.
        std::optional<std::vector<PDTrophy>> listTrophy;

        /// The scalars and every row, from one answer.
        void SetData(const PlayerData& pData);

    private:
        void SetPDEquip(const PlayerData& pData, int32_t equipSlot);
        /// The figures of one tab, by its index.
        void SetPDFigure(const PlayerData& pData, int32_t equipSlot);
        void SetPDGoldGard(const PlayerData& pData, int32_t equipSlot);
    };

    /// Scrolls the sheet to its top and asks for the player; the sheet opens when the answer has come.
    void Open(int32_t playerId);
    /// Asks for the player. Every answer that comes is shown, one after the other.
    void UpdateData(int32_t playerId);
    /// An answer: a failure, or a refusal by its "returncode", says so in a message box, and an object that is no
    /// player is ignored.
    void OnPlayerDetail(Network::WebOutcome outcome, const Network::WebReply& reply);
    /// Fills the whole sheet.
    void SetData(const PlayerDetailData& data);
    /// Also lets go of the cells that the rows made: the next sheet is another player's, and fills them anew.
    void OnClose() override;

    const std::optional<PlayerDetailData>& Shown() const { return shown; }

private:
    Ref<Image> profile;
    Ref<Text> server;
    Ref<UILevelInfo> uiLevelInfo;
    Ref<SceneObject> goCalled;
    Ref<Text> title;
    Ref<Text> nickname;
    Ref<SceneObject> goGuild;
    Ref<Image> flag;
    Ref<Image> emblem;
    Ref<Text> guildname;
    Ref<Text> stage;
    Ref<ScrollView> srDetail;
    Ref<class UIPDEquip> uiPDEquip;
    Ref<class UIPDSkill> uiPDSkill;
    Ref<class UIPDPet> uiPDPet;
    Ref<class UIPDRelic> uiPDRelic;
    Ref<class UIPDAccessory> uiPDAccessory;
    Ref<class UIPDFigure> uiPDFigure;
    Ref<class UIPDGoldCard> uiPDGoldCard;
    Ref<class UIPDTrophy> uiPDTrophy;

    std::optional<PlayerDetailData> shown;

    REFLECT(InterPlayerDetail, InterBase,
            FIELDS(profile, server, uiLevelInfo, goCalled, title, nickname, goGuild, flag, emblem, guildname, stage,
                   srDetail, uiPDEquip, uiPDSkill, uiPDPet, uiPDRelic, uiPDAccessory, uiPDFigure, uiPDGoldCard,
                   uiPDTrophy));
};

// The cells

/// A cell of an item row: an empty frame for id 0, else the item with the values the player's record has.
class PDItemBase : public Component {
public:
    Ref<ItemSlot> itemSlot;

protected:
    /// Hides the slot for id 0 and otherwise shows it with the record; false when the item table lacks the id, which
    /// empties the slot.
    bool Show(uint32_t nItemID, const Shared<Zelqor::Struct::_ITEM_DATA>& item);

    REFLECT(PDItemBase, Component, FIELDS(itemSlot));
};

class PDItemEquip : public PDItemBase {
public:
    void SetData(uint32_t nItemID, int32_t nEnchant);
    REFLECT(PDItemEquip, PDItemBase);
};

class PDItemAccessory : public PDItemBase {
public:
    void SetData(uint32_t nItemID, int32_t nEnchant, int32_t nStarGradeLevel);
    REFLECT(PDItemAccessory, PDItemBase);
};

class PDItemPet : public PDItemBase {
public:
    void SetData(uint32_t nItemID, int32_t nEnchant, int32_t nStarGradeLevel);
    REFLECT(PDItemPet, PDItemBase);
};

class PDItemRelic : public PDItemBase {
public:
    /// The level reads as the relic's level in the enchant label.
    void SetData(uint32_t nItemID, int32_t nLevel);
    /// For the row's order; 0 when the item table lacks it.
    uint32_t itemID = 0;
    REFLECT(PDItemRelic, PDItemBase);
};

class PDItemFigure : public PDItemBase {
public:
    void SetData(uint32_t nItemID, int32_t nEnchant, int32_t nExpansionLevel);
    REFLECT(PDItemFigure, PDItemBase);
};

class PDItemGoldCard : public PDItemBase {
public:
    void SetData(uint32_t nItemID, int32_t nEnchant, int32_t nCost);
    REFLECT(PDItemGoldCard, PDItemBase);
};

class PDItemTrophy : public PDItemBase {
public:
    void SetData(uint32_t nItemID, int32_t nEnchant);
    REFLECT(PDItemTrophy, PDItemBase);
};

class PDItemSkill : public Component {
public:
    void SetData(uint32_t nSkillID, int32_t nTranscend);

private:
    Ref<SkillSlot> skillSlot;
    REFLECT(PDItemSkill, Component, FIELDS(skillSlot));
};

// The rows

/// A strip of cells that scrolls sideways once it holds more than five, with an arrow at each end that has more.
class UIPDRowBase : public Component {
public:
    /// Only the horizontal part counts.
    void OnScrollValueChange(Vec2 value);
    /// Destroys the cells made from the template, which stays.
    void DropCells();

    float extraScrollValue = 0;

protected:
    /// Scrolls back, fills `count` cells with `fill(cell, index)`, making what is missing from the template, and hides
    /// the rest.
    template <class Cell, class Filler>
    void Fill(size_t count, const Filler& fill);
    /// The cells of that kind under the template's parent, hidden ones included, in sibling order.
    template <class Cell>
    std::vector<Ref<Cell>> Cells() const;

    Ref<ScrollView> scrollRect;
    Ref<Image> arrowLeft;
    Ref<Image> arrowRight;
    /// Itself the first cell.
    Ref<SceneObject> baseItem;

    REFLECT(UIPDRowBase, Component, FIELDS(scrollRect, arrowLeft, arrowRight, baseItem, extraScrollValue),
            OPERATIONS(OnScrollValueChange));
};

class UIPDEquip : public UIPDRowBase {
public:
    void SetData(const InterPlayerDetail::PlayerDetailData& data);
    REFLECT(UIPDEquip, UIPDRowBase);
};

class UIPDSkill : public UIPDRowBase {
public:
    void SetData(const InterPlayerDetail::PlayerDetailData& data);
    REFLECT(UIPDSkill, UIPDRowBase);
};

class UIPDPet : public UIPDRowBase {
public:
    void SetData(const InterPlayerDetail::PlayerDetailData& data);
    REFLECT(UIPDPet, UIPDRowBase);
};

class UIPDRelic : public UIPDRowBase {
public:
    /// Also orders the cells by item id.
    void SetData(const InterPlayerDetail::PlayerDetailData& data);
    REFLECT(UIPDRelic, UIPDRowBase);
};

class UIPDAccessory : public UIPDRowBase {
public:
    void SetData(const InterPlayerDetail::PlayerDetailData& data);
    REFLECT(UIPDAccessory, UIPDRowBase);
};

class UIPDFigure : public UIPDRowBase {
public:
    void SetData(const InterPlayerDetail::PlayerDetailData& data);
    REFLECT(UIPDFigure, UIPDRowBase);
};

class UIPDGoldCard : public UIPDRowBase {
public:
    void SetData(const InterPlayerDetail::PlayerDetailData& data);
    REFLECT(UIPDGoldCard, UIPDRowBase);
};

class UIPDTrophy : public UIPDRowBase {
public:
    /// Hides the whole row without a trophy list.
    void SetData(const InterPlayerDetail::PlayerDetailData& data);
    REFLECT(UIPDTrophy, UIPDRowBase);
};
