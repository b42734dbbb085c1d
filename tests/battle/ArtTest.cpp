// The art against what the tables and the code expect of it. The gallery shows how it looks.

#include "battle/sound/AudioManager.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Synthesizer.h"
#include "engine/resources/Resources.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "tables/rows/world/MineRows.h"
#include "tables/rows/world/ZoneRows.h"

namespace {

// Walks the tables and asks for whatever art their rows name, so a missing model or sound shows up
// here with its name rather than in the middle of a battle.
class ArtInRows : public SamplePlayerTest {
protected:
    // Rows write "no art" either as an empty text or as "0"; both pass the checks below without a
    // lookup.
    static bool IsNamed(const std::string& name) { return !name.empty() && name != "0"; }

    static void ExpectCharacter(const std::string& folder, const std::string& name) {
        EXPECT_TRUE(!IsNamed(name) || Resources::LoadTemplate("Datas/Character/" + folder + name)) << folder << name;
    }

    static void ExpectSound(const std::string& id) { EXPECT_TRUE(!IsNamed(id) || Sound::Exists(id)) << id; }

    TableManager& tables = TableManager::instance();
};

} // namespace

TEST_F(ArtInRows, AllOfItExists) {
    for (const auto& zone : tables.mTableZone.Values()) {
        EXPECT_TRUE(Resources::LoadTemplate("scenes/" + zone->szScene)) << zone->szScene;
        ExpectSound(zone->szBGM);
        ExpectSound(zone->szBossBGM);
    }
    for (const auto& creature : tables.mTableCreature.Values()) {
        const std::string& look = creature->szMonsterLook;
        // A creature's look has no folder in it, so the prefix picks one: "Pet_Fox" is sought as
        // Pet_PF/Pet_Fox, and "Mon_Brute_Meadow" as Monster_PF/Mon_Brute_Meadow.
        ExpectCharacter(look.starts_with("Pet_") ? "Pet_PF/" : "Monster_PF/", look);
        ExpectSound(creature->szSndAppear);
    }
    for (const auto& item : tables.mTableItem.Values()) {
        // Item rows for pets already name their folder, as in "Pet_PF/Pet_Fox", so nothing is put
        // before them. A second folder would make a path that does not exist.
        ExpectCharacter(item->body_mesh.starts_with("Pet_") ? "" : "Girl_PF/", item->body_mesh);
        ExpectCharacter("Girl_PF/", item->face_mesh);
        ExpectCharacter("Hair_PF/", item->hair_mesh);
        ExpectCharacter("Weapon_PF/", item->weapon_mesh);
        ExpectCharacter("Accessory_PF/", item->acc_mesh);
    }
    for (const auto& drops : tables.mTableDropObject.Values())
        for (const std::string& drop : drops->szDropObject)
            ExpectCharacter("NPC_PF/", drop);
    for (const auto& soldier : tables.mTableArmyAppearance.Values())
        ExpectCharacter("", soldier->Army_mesh);
    for (const auto& skill : tables.mTableSkill.Values())
        ExpectSound(skill->szSndHitName);
    // These sounds are looked up by the enumerator's own name, so a new enumerator needs a sound
    // of the same name, and renaming one means renaming its sound.
    for (const auto type : EnumValues<AudioManager::EffectAudioType>())
        ExpectSound(std::string(EnumName(type)));
}

// A clip does not inherit its base's events, and a figure without them stands still for ever.
TEST(Art, EveryBuildFightsToTheSameBeat) {
    // Flattens a clip's events into one text, so that a single comparison covers operations, times
    // and order, and a failure prints both lists. The state must exist in the graph, because its
    // index goes straight into states.
    const auto timing = [](const AnimationGraph& graph, std::string_view state) {
        std::string events;
        for (const AnimationClip::Event& event : graph.states[graph.StateIndex(state)].clip->events)
            events += Format("{0} at {1}; ", event.operation, event.time);
        return events;
    };
    const Shared<const AnimationGraph> fighter = AnimationGraph::Find("Fighter");
    for (const std::string& name : AnimationGraph::Names()) {
        const Shared<const AnimationGraph> graph = AnimationGraph::Find(name);
        // A graph may lack an attack; it is then skipped, since kNone is no index. Those it has
        // must match the Fighter's event for event.
        for (const char* attack : {"Attack1", "Attack2", "Attack3"})
            if (graph->StateIndex(attack) != AnimationGraph::kNone)
                EXPECT_EQ(timing(*graph, attack), timing(*fighter, attack)) << name << ' ' << attack;
        // Idling may take a different time in each graph, so only the first event's operation is
        // compared.
        for (const char* idle : {"Idle0", "Idle1"})
            if (graph->StateIndex(idle) != AnimationGraph::kNone)
                EXPECT_THAT(timing(*graph, idle), testing::StartsWith("IdleEnd")) << name << ' ' << idle;
    }
}

// Sounds are summed as they play, so each must leave room for the others.
TEST(Art, SoundsAreAudibleAndLeaveHeadroom) {
    constexpr float kFaintest = 0.03f;
    constexpr float kLoudest = 0.5f;
    for (const std::string& id : Sound::Ids()) {
        const Shared<const Sound> sound = Sound::Find(id);
        // Looping sounds are rendered as loops, so the peak is measured on what is really heard.
        const auto [lowest, highest] = std::ranges::minmax(Synthesize(*sound, sound->loop));
        // The wave can swing further down than up, so the lowest sample counts too. It is negated
        // as an int, because 32768 does not fit into 16 bits. With samples from -9830 to 6000 the
        // peak is 9830 / 32767, about 0.3, which lies between both limits.
        const float peak = static_cast<float>(std::max<int>(-lowest, highest)) / std::numeric_limits<int16_t>::max();
        EXPECT_GT(peak, kFaintest) << id;
        EXPECT_LT(peak, kLoudest) << id;
    }
}
