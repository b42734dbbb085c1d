/*
 * Sends option rerolls, locks and a purchase, then checks what their replies write into the
 * player's data. In these tests the named request is dropped at the server, a reply is built by
 * hand and delivered, and the callback `hear` gathers the result codes in `heard`. `Line` and
 * `Record` build the option lines that the replies carry, from one group and ability picked out of
 * the tables. The order matters: a request has to be out before its reply is delivered, and a
 * second one of its kind is refused until then.
 */
#include "enhance/options/UIItemOption.h"
#include "enhance/options/UIItemOptionShop.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/CompanionData.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

using namespace Replies;
using namespace SampleItems;
using namespace Zelqor;
using Player = Struct::_USER_DATA;

namespace {

/// The server takes each request and never answers; the tests answer in its place.
class OptionRequestsTest : public OnlineTest {
protected:
    OptionRequestsTest() {
        EnterGame("rich");
        player = GameData::Inst()->UserData();
        // The flag is static and would carry over from a test that left a request unanswered, so
        // that the first send here would be refused.
        UIItemOption::bSendOptionChange = false;
        // The first row supplies a group and the ability that belongs to it, so no id is written
        // into the tests. With an empty table both stay 0.
        for (const auto& row : TableManager::instance().mTableRandomAbility.Values()) {
            group = static_cast<int32_t>(row->dwID);
            ability = row->dwabilityIndex;
            break;
        }
    }

    /// A line as the server writes it: its group, grade and lock.
    Shared<Struct::_RANDOM_ABILITY> Line(int32_t grade, int32_t lock = 0) const {
        // The ability index is left unset on purpose: the client has to work it out from the
        // group, which the reroll test checks.
        const auto line = MakeShared<Struct::_RANDOM_ABILITY>();
        line->nGroup = group;
        line->nGrade = static_cast<Enum::eITEMGRADE>(grade);
        line->nLock = lock;
        return line;
    }
    Item Record(int32_t itemID, int32_t slotID, int32_t grade) const {
        Item record = Make({.nItemID = itemID, .nSlotID = slotID});
        // Two lines of the same grade, the first locked and the second open, so a test can tell
        // from the lock which line ended up where.
        record->RandomAbility = {Line(grade, 1), Line(grade)};
        return record;
    }

    Shared<Player> player;
    int32_t group = 0;
    int32_t ability = 0;
    std::vector<int32_t> heard;
    // Captures the fixture, so a reply delivered in a test adds its code to that test's own list.
    const UIItemOption::Response hear = [this](int32_t code) { heard.push_back(code); };
    const SharedList<int32_t> none = SharedList<int32_t>::Make(UIItemOption::kSelects);
};

TEST_F(OptionRequestsTest, OneRerollOfAnyFamilyIsInFlightAtATime) {
    server.Drop("OPTION_CHANGE");
    EXPECT_TRUE(UIItemOption::Send_OptionChange(kFirstSword, 0, 1, none, hear));
    EXPECT_TRUE(UIItemOption::bSendOptionChange);
    // The first send raised the flag and nothing has lowered it, so this one returns false before
    // any reply.
    EXPECT_FALSE(UIItemOption::Send_OptionChange(kFirstSword, 0, 1, none, hear));
    EXPECT_FALSE(UIItemOption::Send_FigureOptionChange(1, 0, 1, none, hear)) << "another family waits too";

    // The reply must lower the flag even when it is a refusal, or no further reroll could be sent.
    Deliver(Answered<Packet::_PACKET_RESPONSE_OPTION_CHANGE>(-1));
    EXPECT_FALSE(UIItemOption::bSendOptionChange);
    EXPECT_EQ(heard, std::vector<int32_t>{-1}) << "a refusal is heard once, the dropped requests never";
}

// Two families go through the same steps, one after the other, because the second send needs the
// first reply to have lowered the shared flag.
TEST_F(OptionRequestsTest, ARerollReplyWritesItsRecordItsFamilysPointAndTheAbilities) {
    // An item and a guardian card: the one pays in option stones, the other in challenge essence.
    Give({.nItemID = kFirstSword});
    Give({.nItemID = kGuardianCard, .nSlotID = 7}, &Player::GuardianCardData);

    server.Drop("OPTION_CHANGE");
    ASSERT_TRUE(UIItemOption::Send_OptionChange(kFirstSword, 0, 1, none, hear));
    const auto itemReply = Answered<Packet::_PACKET_RESPONSE_OPTION_CHANGE>();
    // The record brings two lines, yet five are expected below: the missing ones are filled in
    // when the reply is written.
    itemReply->ItemData = Record(kFirstSword, 0, 5);
    itemReply->OPTION_SMITHING_STONE = 1234;
    Deliver(itemReply);

    server.Drop("GUARDIANCARD_OPTION_CHANGE");
    ASSERT_TRUE(UIItemOption::Send_GuardiancardOptionChange(7, 1, 6, {ability, 0, 0, 0}, hear));
    const auto cardReply = Answered<Packet::_PACKET_RESPONSE_GUARDIANCARD_OPTION_CHANGE>();
    cardReply->GuardianCardData = Record(kGuardianCard, 7, 6);
    cardReply->CHALLENGE_ESSENCE = 55;
    Deliver(cardReply);

    EXPECT_EQ(heard, (std::vector<int32_t>{1, 1}));
    const Item item = Extensions_Struct::Find(player->ItemData, kFirstSword);
    ASSERT_EQ(item->RandomAbility.Count(), 5) << "made safe";
    EXPECT_EQ(item->RandomAbility[1]->nIndex, ability) << "the line follows from its group";
    EXPECT_EQ(item->RandomAbility[0]->nLock, 1);
    // The card was given in slot 7, so it is looked up by item and slot together.
    const Item card = Extensions_Struct::Find(player->GuardianCardData, kGuardianCard, 7);
    EXPECT_EQ(card->RandomAbility[0]->nGrade, Enum::ITEMGRADE_RED);
    EXPECT_EQ(player->llPoint[Enum::OPTION_SMITHING_STONE], 1234);
    EXPECT_EQ(player->llPoint[Enum::CHALLENGE_ESSENCE], 55);
}

TEST_F(OptionRequestsTest, ARefusedLockChangesNoLineAndASecondLockWaitsForTheFirst) {
    const Item sword = Give({.nItemID = kFirstSword});
    sword->RandomAbility = {Line(3)};
    // Brings the hand-made list of a single line into the form the client expects of a record
    // before the request reads it.
    sword->Safety();
    server.Drop("ITEM_OPTION_LOCK");
    ASSERT_TRUE(UIItemOption::Send_ItemOptionLock(kFirstSword, {1, 0, 0, 0, 0}, hear));
    // A lock is still unanswered, so even a request with different locks is turned away.
    EXPECT_FALSE(UIItemOption::Send_ItemOptionLock(kFirstSword, {0, 0, 0, 0, 0}, hear));
    Deliver(Answered<Packet::_PACKET_RESPONSE_ITEM_OPTION_LOCK>(-1));
    EXPECT_EQ(heard, std::vector<int32_t>{-1});
    // The request asked for a lock on the first line. After the refusal it still reads 0, so the
    // lock is not written ahead of the answer.
    EXPECT_EQ(sword->RandomAbility[0]->nLock, 0);
}

TEST_F(OptionRequestsTest, AnItemLockReplyWritesOnlyTheRecordsThatItCarries) {
    Give({.nItemID = kComb}, &Player::AccData);
    Give({.nItemID = kFirstSword});
    server.Drop("ITEM_OPTION_LOCK");
    ASSERT_TRUE(UIItemOption::Send_ItemOptionLock(kComb, {1, 0, 0, 0, 0}, hear));
    const auto reply = Answered<Packet::_PACKET_RESPONSE_ITEM_OPTION_LOCK>();
    reply->AccData = Record(kComb, 0, 4);
    // The sword's part of the reply holds item 0, which stands for no record and must not be added
    // to the player's items.
    reply->ItemData = Make({.nItemID = 0});
    Deliver(reply);
    EXPECT_EQ(Extensions_Struct::Find(player->AccData, kComb)->RandomAbility[0]->nLock, 1);
    // A record written from the reply would carry the fixture's group here. The 0 shows that the
    // sword was left alone.
    EXPECT_EQ(Extensions_Struct::Find(player->ItemData, kFirstSword)->RandomAbility[0]->nGroup, 0);
    EXPECT_FALSE(Extensions_Struct::Find(player->ItemData, 0)) << "a record of item 0 is no record";
}

TEST_F(OptionRequestsTest, AConjurantReplyCopiesItsLinesIntoTheEntryOfItsType) {
    const auto entry = MakeShared<Struct::_BATTLE_CONJURANT_DATA>();
    entry->nType = 34;
    entry->nExpansionLevel = 2;
    player->BattleConjurantData = {entry};

    // Builds the lines of a reply with the locks alternating from 0, so seven lines read 0, 1, 0,
    // 1, 0, 1, 0.
    const auto lines = [this](int32_t type, int32_t count) {
        const auto sent = MakeShared<Struct::_CONJURANT_DATA>();
        sent->nType = type;
        for (int32_t i = 0; i < count; ++i)
            sent->RandomAbility.Add(Line(4, i % 2));
        return sent;
    };
    // The type without an entry goes first. Its reply must write nothing but still free the way,
    // or the send for type 34 would fail.
    for (const int32_t type : {35, 34}) {
        server.Drop("BATTLE_CONJURANT_OPTION_LOCK");
        ASSERT_TRUE(UIItemOption::Send_ConjurantOptionLock(type, {1, 0, 1, 0, 1}, hear));
        const auto reply = Answered<Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_LOCK>();
        reply->BattleConjurantData = lines(type, 7);
        Deliver(reply);
    }
    ASSERT_EQ(entry->RandomAbility.Count(), 5) << "the type 35 has no entry, and lines past five are dropped";
    EXPECT_EQ(entry->RandomAbility[1]->nLock, 1);
    EXPECT_EQ(entry->RandomAbility[4]->nGroup, group);

    // A purchase brings points alone: the lock that follows brings the lines.
    server.Drop("BATTLE_CONJURANT_OPTION_BUY");
    ASSERT_TRUE(UIItemOptionShop::Send_ConjurantOptionBuy(34, {0, 0, 0, 0, 0}, group, 6, hear));
    const auto bought = Answered<Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY>();
    // The record says grade 6 while the locks brought grade 4. The entry must still show grade 4,
    // purple, at the end.
    bought->BattleConjurantData = Record(0, 34, 6);
    // A copy, so that changing the diamonds in the reply does not change the player's own points
    // before delivery.
    bought->llPoint = player->llPoint.Clone();
    bought->llPoint[Enum::DIAMOND] = 7;
    Deliver(bought);
    EXPECT_EQ(player->llPoint[Enum::DIAMOND], 7);
    EXPECT_EQ(entry->RandomAbility[0]->nGrade, Enum::ITEMGRADE_PURPLE);
}

} // namespace
