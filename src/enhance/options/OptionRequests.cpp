// The option requests of every item family, and what their replies write into the client state.

#include "battle/hud/InterInGame.h"
#include "devtools/record/PingGraph.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/options/UIItemOptionShop.h"
#include "flow/state/GameData.h"
#include "modes/master/InterDungeonMaster.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/packets/player/TrophyPackets.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/UserData.h"
#include "ui/StoreReply.h"

using namespace Zelqor;
using Response = UIItemOption::Response;
using ItemList = Extensions_Struct::ItemList;
using Player = Struct::_USER_DATA;

namespace {

// Asked anew whenever a reply is stored, so what is written goes to the player data of that moment
// and not to that of the time of sending. The returned pointer lives to the end of the calling
// statement, which keeps a list reached through it valid as an argument.
Shared<Player> CurrentPlayer() {
    return GameData::Inst()->UserData();
}

/// Counts a refusal, stores a success, and tells `response` which it was. A reply to a connection that has been
/// lost meanwhile is not heard at all.
auto Answer(auto store, Response response) {
    // Both callables are held by copy, because the reply arrives long after the sending function
    // has returned.
    return HandleReply([store, response](const auto& reply) {
        // Only a code above zero is a success; zero counts as a refusal just as a negative code
        // does.
        if (reply.nReturnCode > 0)
            store(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        // Runs after the store, so a window that reads the player's data in its response finds the
        // new record. It hears refusals as well, and may be empty.
        if (response)
            response(reply.nReturnCode);
    });
}

/// The record of a change or a lock, made safe and merged into the family's list.
void StoreSafe(ItemList& list, const Shared<Struct::_ITEM_DATA>& record) {
    // A successful reply may come without a record. The list then stays as it is, while the caller
    // still stores the cost.
    if (!record)
        return;
    // Comes before the merge, so that the list receives the record already made safe.
    record->Safety();
    Extensions_Struct::UpdateItemData(list, record);
}

/// A conjurant reply carries the lines of its type, which go into the player's entry of that type line by line.
void StoreConjurantLines(const Shared<Struct::_CONJURANT_DATA>& sent) {
    if (!sent || !sent->RandomAbility)
        return;
    const auto entry = CurrentPlayer()->BattleConjurantData.Find(
        [&](const auto& conjurant) { return conjurant && conjurant->nType == sent->nType; });
    // Lines for a type the player has no entry of are dropped; no entry is created for them.
    if (!entry)
        return;
    // The same filling in as in OptionFamily::ConjurantRecord, which may not have run for this
    // entry yet.
    if (!entry->RandomAbility)
        entry->RandomAbility = decltype(entry->RandomAbility)::Make();
    // Bounded by the shorter of the two: a reply with 3 lines touches at most indexes 0 to 2, and
    // lines beyond kLines are ignored. Lines of the entry past that bound keep their values.
    const int32_t lines = std::min(sent->RandomAbility.Count(), UIItemOption::kLines);
    for (int32_t i = 0; i < lines; ++i) {
        const auto& line = sent->RandomAbility[i];
        // A gap in the reply means no news for that line, so the present one stays.
        if (!line)
            continue;
        if (!entry->RandomAbility.Has(i))
            entry->RandomAbility.Resize(static_cast<size_t>(i) + 1);
        if (!entry->RandomAbility[i])
            entry->RandomAbility[i] = MakeShared<Struct::_RANDOM_ABILITY>();
        // Written into the existing line instead of replacing it. Records made by ConjurantRecord
        // share this list, so they show the new values without being fetched again.
        entry->RandomAbility[i]->Copy(*line);
    }
}

/// What a change reply writes besides its record: the point that paid for it and the abilities.
void StoreChangeCost(const auto& reply, Enum::ePOINT point, int64_t value) {
    // The caller names the point, because families pay with different ones and each reply carries
    // the value in a field of its own.
    Extensions_Packet::UpdatePoint(CurrentPlayer(), point, value);
    GameData::Inst()->UpdateAbility(reply);
    // Last, so that the display is refreshed from points that are already written.
    InterInGame::RefreshPoints();
}

/// What a purchase writes besides its record.
void StoreBuyCost(const auto& reply) {
    // A purchase reply brings its points as a whole, so no single kind has to be named as for a
    // reroll.
    Extensions_Packet::UpdatePoint(CurrentPlayer(), reply.llPoint);
    GameData::Inst()->UpdateAbility(reply);
    InterInGame::RefreshPoints();
}

/// Every reroll goes through here: one at a time, of all families together.
template <class Request>
bool SendChange(auto send) {
    // The flag holds back rerolls of all families, the second test only a request of this same
    // type. When either holds, `send` does not run, so the response is neither moved nor called
    // and the caller learns of it only by the false.
    if (UIItemOption::bSendOptionChange || Network::Packets().IsAwaiting<Request>())
        return false;
    PingGraph::Send();
    // Raised before sending. Were it raised afterwards, a reply handled during the send would
    // lower it first, and it would then stay up and block further rerolls.
    UIItemOption::bSendOptionChange = true;
    send();
    return true;
}

/// The reply to a reroll: the flag comes down before anything else.
auto ChangeAnswer(auto store, Response response) {
    // The wrapping lies outside Answer on purpose: Answer may ignore a reply from a lost
    // connection, but the flag has been lowered by then. Inside it, such a reply would leave
    // rerolls blocked.
    return [answer = Answer(store, std::move(response))](const auto& reply) {
        PingGraph::Response();
        // Lowered before the response is called, so a response that starts the next reroll at once
        // is not stopped by the flag of the last one.
        UIItemOption::bSendOptionChange = false;
        return answer(reply);
    };
}

// Guards one request type only. Locks or purchases of two families may be out together, and
// neither looks at the reroll flag or sets it.
template <class Request>
bool SendOnce(auto send) {
    if (Network::Packets().IsAwaiting<Request>())
        return false;
    send();
    return true;
}

} // namespace

// Rerolls.

bool UIItemOption::Send_FigureOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                           const SharedList<int32_t>& nSelect, Response response) {
    // The outer lambda runs before SendChange returns, so it may hold the parameters by reference.
    // The store runs much later and therefore captures nothing; it takes what it needs from the
    // reply and from CurrentPlayer. The other requests below are built the same way.
    return SendChange<Packet::_PACKET_REQUEST_FIGURE_OPTION_CHANGE>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_FIGURE_OPTION_CHANGE& reply) {
            StoreSafe(CurrentPlayer()->FigureData, reply.FigureData);
            StoreChangeCost(reply, Enum::OPTION_SMITHING_STONE, reply.OPTION_SMITHING_STONE);
        };
        Network::Packets().Send_FigureOptionChange(ChangeAnswer(store, std::move(response)), nSlotID, nAuto, nGrade,
                                                   nSelect);
    });
}

bool UIItemOption::Send_GoldcardOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                             const SharedList<int32_t>& nSelect, Response response) {
    // Follows the figure's path with the list of gold cards, and is paid with the same point.
    return SendChange<Packet::_PACKET_REQUEST_GOLDCARD_OPTION_CHANGE>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_GOLDCARD_OPTION_CHANGE& reply) {
            StoreSafe(CurrentPlayer()->GoldCardData, reply.GoldCardData);
            StoreChangeCost(reply, Enum::OPTION_SMITHING_STONE, reply.OPTION_SMITHING_STONE);
        };
        Network::Packets().Send_GoldcardOptionChange(ChangeAnswer(store, std::move(response)), nSlotID, nAuto, nGrade,
                                                     nSelect);
    });
}

bool UIItemOption::Send_GuardiancardOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                                 const SharedList<int32_t>& nSelect, Response response) {
    return SendChange<Packet::_PACKET_REQUEST_GUARDIANCARD_OPTION_CHANGE>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_GUARDIANCARD_OPTION_CHANGE& reply) {
            StoreSafe(CurrentPlayer()->GuardianCardData, reply.GuardianCardData);
            // Guardian cards are paid with the challenge essence and not with the smithing stone,
            // so both the point and the reply's field differ from those of figures.
            StoreChangeCost(reply, Enum::CHALLENGE_ESSENCE, reply.CHALLENGE_ESSENCE);
        };
        Network::Packets().Send_GuardiancardOptionChange(ChangeAnswer(store, std::move(response)), nSlotID, nAuto,
                                                         nGrade, nSelect);
    });
}

bool UIItemOption::Send_TrophyOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                           const SharedList<int32_t>& nSelect, Response response) {
    return SendChange<Packet::_PACKET_REQUEST_TROPHY_OPTION_CHANGE>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_TROPHY_OPTION_CHANGE& reply) {
            StoreSafe(CurrentPlayer()->TrophyData, reply.TrophyData);
            StoreChangeCost(reply, Enum::CHALLENGE_ESSENCE, reply.CHALLENGE_ESSENCE);
            // Trophies also feed the dungeon master's last ability, which is kept outside the
            // player's data and would otherwise remain that of the old lines.
            InterDungeonMaster::SetLastAbility(reply.DungeonMasterLastAbility);
        };
        Network::Packets().Send_TrophyOptionChange(ChangeAnswer(store, std::move(response)), nSlotID, nAuto, nGrade,
                                                   nSelect);
    });
}

// The id is the group's type, which ConjurantRecord puts into the slot id.
bool UIItemOption::Send_ConjurantOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                              const SharedList<int32_t>& nSelect, Response response) {
    return SendChange<Packet::_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_CHANGE>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_CHANGE& reply) {
            // There is no item record to merge here, so the lines go into the entry itself. A type
            // without an entry leaves the lines unstored, but the cost is still written.
            StoreConjurantLines(reply.BattleConjurantData);
            StoreChangeCost(reply, Enum::OPTION_SMITHING_STONE, reply.option_smithing_stone);
        };
        Network::Packets().Send_BattleConjurant_OptionChange(ChangeAnswer(store, std::move(response)), nSlotID, nAuto,
                                                             nGrade, nSelect);
    });
}

// What arrives as nSlotID from OptionFamily::SendChange is the accessory's item id. The reply is
// merged into the accessories, not into the items.
bool UIItemOption::Send_AccOptionChange(int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                        const SharedList<int32_t>& nSelect, Response response) {
    return SendChange<Packet::_PACKET_REQUEST_ACC_OPTION_CHANGE>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_ACC_OPTION_CHANGE& reply) {
            StoreSafe(CurrentPlayer()->AccData, reply.AccData);
            StoreChangeCost(reply, Enum::OPTION_SMITHING_STONE, reply.OPTION_SMITHING_STONE);
        };
        Network::Packets().Send_AccOptionChange(ChangeAnswer(store, std::move(response)), nSlotID, nAuto, nGrade,
                                                nSelect);
    });
}

bool UIItemOption::Send_OptionChange(int32_t nItemID, int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                                     Response response) {
    // Plain items are the family for whatever slot the others do not claim, so pets without
    // another match also come through here.
    return SendChange<Packet::_PACKET_REQUEST_OPTION_CHANGE>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_OPTION_CHANGE& reply) {
            StoreSafe(CurrentPlayer()->ItemData, reply.ItemData);
            StoreChangeCost(reply, Enum::OPTION_SMITHING_STONE, reply.OPTION_SMITHING_STONE);
        };
        Network::Packets().Send_OptionChange(ChangeAnswer(store, std::move(response)), nItemID, nAuto, nGrade, nSelect);
    });
}

// Locks. They touch neither the points nor the abilities.

bool UIItemOption::Send_FigureOptionLock(int32_t figureSlotID, const SharedList<int32_t>& nLocks, Response response) {
    // Uses Answer directly, without the wrapper for rerolls: a lock has no flag to lower and no
    // ping to close.
    return SendOnce<Packet::_PACKET_REQUEST_FIGURE_OPTION_LOCK>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_FIGURE_OPTION_LOCK& reply) {
            StoreSafe(CurrentPlayer()->FigureData, reply.FigureData);
        };
        Network::Packets().Send_FigureOptionLock(Answer(store, std::move(response)), figureSlotID, nLocks);
    });
}

bool UIItemOption::Send_GoldcardOptionLock(int32_t nSlotID, const SharedList<int32_t>& nSlots, Response response) {
    // Only a gold card lock still awaiting its reply stops this one; a reroll of the same card
    // does not.
    return SendOnce<Packet::_PACKET_REQUEST_GOLDCARD_OPTION_LOCK>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_GOLDCARD_OPTION_LOCK& reply) {
            StoreSafe(CurrentPlayer()->GoldCardData, reply.GoldCardData);
        };
        Network::Packets().Send_GoldcardOptionLock(Answer(store, std::move(response)), nSlotID, nSlots);
    });
}

bool UIItemOption::Send_GuardiancardOptionLock(int32_t guardianCardSlotID, const SharedList<int32_t>& nLocks,
                                               Response response) {
    return SendOnce<Packet::_PACKET_REQUEST_GUARDIANCARD_OPTION_LOCK>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_GUARDIANCARD_OPTION_LOCK& reply) {
            // The reply's record replaces nothing by hand: StoreSafe merges it, so the locks shown
            // afterwards are those the server confirmed, not those that were asked for.
            StoreSafe(CurrentPlayer()->GuardianCardData, reply.GuardianCardData);
        };
        Network::Packets().Send_GuardiancardOptionLock(Answer(store, std::move(response)), guardianCardSlotID, nLocks);
    });
}

bool UIItemOption::Send_TrophyOptionLock(int32_t nSlotID, const SharedList<int32_t>& nSlots, Response response) {
    return SendOnce<Packet::_PACKET_REQUEST_TROPHY_OPTION_LOCK>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_TROPHY_OPTION_LOCK& reply) {
            // Unlike a trophy's reroll or purchase, a lock leaves the dungeon master's last
            // ability alone.
            StoreSafe(CurrentPlayer()->TrophyData, reply.TrophyData);
        };
        Network::Packets().Send_TrophyOptionLock(Answer(store, std::move(response)), nSlotID, nSlots);
    });
}

bool UIItemOption::Send_ConjurantOptionLock(int32_t nSlotID, const SharedList<int32_t>& nSlots, Response response) {
    return SendOnce<Packet::_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_LOCK>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_LOCK& reply) {
            // The reply carries lines in the same form as a reroll's, so the same line by line
            // copy serves, and records that share the list see the new locks.
            StoreConjurantLines(reply.BattleConjurantData);
        };
        Network::Packets().Send_BattleConjurant_OptionLock(Answer(store, std::move(response)), nSlotID, nSlots);
    });
}

bool UIItemOption::Send_ItemOptionLock(int32_t targetItemID, const SharedList<int32_t>& nLocks, Response response) {
    // One request serves items and accessories, so a lock of either kind holds back the other
    // until its reply is in.
    return SendOnce<Packet::_PACKET_REQUEST_ITEM_OPTION_LOCK>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_ITEM_OPTION_LOCK& reply) {
            // Held in a variable because both branches write to the same player.
            const Shared<Player> player = CurrentPlayer();
            // The reply has a field for each kind, and a record with item id 0 counts as absent.
            // The two tests are independent, so either, both or neither may be stored. Without the
            // id test an empty record would be merged into the list of the kind that was not
            // locked.
            if (reply.ItemData && reply.ItemData->nItemID != 0)
                StoreSafe(player->ItemData, reply.ItemData);
            if (reply.AccData && reply.AccData->nItemID != 0)
                StoreSafe(player->AccData, reply.AccData);
        };
        Network::Packets().Send_ItemOptionLock(Answer(store, std::move(response)), targetItemID, nLocks);
    });
}

// Purchases. Their records are merged as they come; the whole of the points is taken over.

namespace {

// Differs from StoreSafe in leaving out the call to Safety. A missing record is skipped, and the
// caller goes on to store the cost.
void StoreBought(ItemList& list, const Shared<Struct::_ITEM_DATA>& record) {
    if (record)
        Extensions_Struct::UpdateItemData(list, record);
}

} // namespace

bool UIItemOptionShop::Send_FigureOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                            int32_t nGrade, Response response) {
    // Purchases are guarded by their own request type and do not raise the reroll flag, so a
    // window that must not reroll during a purchase has to see to that itself.
    return SendOnce<Packet::_PACKET_REQUEST_FIGURE_OPTION_BUY>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_FIGURE_OPTION_BUY& reply) {
            StoreBought(CurrentPlayer()->FigureData, reply.FigureData);
            // After the record, so the abilities and the points display are brought up to date
            // once the bought line is in the list.
            StoreBuyCost(reply);
        };
        Network::Packets().Send_FigureOptionBuy(Answer(store, std::move(response)), nSlotID, nSlots, nGroup, nGrade);
    });
}

bool UIItemOptionShop::Send_GoldcardOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                              int32_t nGrade, Response response) {
    // The false of a purchase still awaiting its reply means that the response will not be called
    // for this attempt.
    return SendOnce<Packet::_PACKET_REQUEST_GOLDCARD_OPTION_BUY>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_GOLDCARD_OPTION_BUY& reply) {
            StoreBought(CurrentPlayer()->GoldCardData, reply.GoldCardData);
            StoreBuyCost(reply);
        };
        Network::Packets().Send_GoldcardOptionBuy(Answer(store, std::move(response)), nSlotID, nSlots, nGroup, nGrade);
    });
}

bool UIItemOptionShop::Send_GuardiancardOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                                  int32_t nGrade, Response response) {
    return SendOnce<Packet::_PACKET_REQUEST_GUARDIANCARD_OPTION_BUY>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_GUARDIANCARD_OPTION_BUY& reply) {
            StoreBought(CurrentPlayer()->GuardianCardData, reply.GuardianCardData);
            // The points come as a whole, so guardian cards need no mention here of the essence
            // that their rerolls name.
            StoreBuyCost(reply);
        };
        Network::Packets().Send_GuardiancardOptionBuy(Answer(store, std::move(response)), nSlotID, nSlots, nGroup,
                                                      nGrade);
    });
}

bool UIItemOptionShop::Send_TrophyOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                            int32_t nGrade, Response response) {
    return SendOnce<Packet::_PACKET_REQUEST_TROPHY_OPTION_BUY>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_TROPHY_OPTION_BUY& reply) {
            StoreBought(CurrentPlayer()->TrophyData, reply.TrophyData);
            // The purchase changes a trophy's lines as a reroll does, so the last ability is taken
            // from this reply too.
            InterDungeonMaster::SetLastAbility(reply.DungeonMasterLastAbility);
            StoreBuyCost(reply);
        };
        Network::Packets().Send_TrophyOptionBuy(Answer(store, std::move(response)), nSlotID, nSlots, nGroup, nGrade);
    });
}

bool UIItemOptionShop::Send_ConjurantOptionBuy(int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                               int32_t nGrade, Response response) {
    return SendOnce<Packet::_PACKET_REQUEST_BATTLE_CONJURANT_OPTION_BUY>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY& reply) {
            StoreBuyCost(reply);
        };
        Network::Packets().Send_BattleConjurant_OptionBuy(Answer(store, std::move(response)), nSlotID, nSlots, nGroup,
                                                          nGrade);
    });
}

bool UIItemOptionShop::Send_AccOptionBuy(int32_t nItemID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                         int32_t nGrade, Response response) {
    // Named by item id, as in the accessory's reroll, and merged into the accessories' own list.
    // Only the lock is shared with plain items.
    return SendOnce<Packet::_PACKET_REQUEST_ACC_OPTION_BUY>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_ACC_OPTION_BUY& reply) {
            StoreBought(CurrentPlayer()->AccData, reply.AccData);
            StoreBuyCost(reply);
        };
        Network::Packets().Send_AccOptionBuy(Answer(store, std::move(response)), nItemID, nSlots, nGroup, nGrade);
    });
}

bool UIItemOptionShop::Send_OptionBuy(int32_t nItemID, const SharedList<int32_t>& nSlots, int32_t nGroup,
                                      int32_t nGrade, Response response) {
    // Accessory and item purchases are different request types, so one of each may be out at the
    // same time, unlike their locks.
    return SendOnce<Packet::_PACKET_REQUEST_OPTION_BUY>([&] {
        const auto store = [](const Packet::_PACKET_RESPONSE_OPTION_BUY& reply) {
            StoreBought(CurrentPlayer()->ItemData, reply.ItemData);
            StoreBuyCost(reply);
        };
        Network::Packets().Send_OptionBuy(Answer(store, std::move(response)), nItemID, nSlots, nGroup, nGrade);
    });
}
