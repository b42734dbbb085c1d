#include "growth/skills/SkillRequests.h"

#include "growth/skills/OwnedSkill.h"
#include "net/PacketManager.h"
#include "protocol/packets/player/SkillPackets.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"

using namespace Zelqor::Packet;

namespace {

using SkillRequestsTest = OnlineTest;

} // namespace

// Replies don't say which request they answer: a second activation sent before the first is answered would have its
// reply lost, and the client would show the skill locked that the server has activated.
TEST_F(SkillRequestsTest, AnActivationWaitsForTheOneUnderWay) {
    LoadSampleTables();
    EnterGame("rich");
    ASSERT_FALSE(OwnedSkill::Find(4000).IsActivated());
    ASSERT_FALSE(OwnedSkill::Find(5000).IsActivated());
    std::vector<bool> heard;
    const Callback<bool> hear([&heard](bool succeeded) { heard.push_back(succeeded); });

    SkillRequests::RequestSkillActivate(4000, hear);
    SkillRequests::RequestSkillActivate(5000, hear);
    ASSERT_TRUE(AwaitServer([] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_SKILL_ACITVE>(); }));
    EXPECT_EQ(heard, std::vector{true});
    EXPECT_EQ(server.Count("SKILL_ACITVE"), 1);
    EXPECT_TRUE(OwnedSkill::Find(4000).IsActivated());

    SkillRequests::RequestSkillActivate(5000, hear);
    ASSERT_TRUE(AwaitServer([] { return OwnedSkill::Find(5000).IsActivated(); }));
    EXPECT_EQ(server.Count("SKILL_ACITVE"), 2);
}
