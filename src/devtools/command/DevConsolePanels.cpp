// The panels of the developer menu. No window of the game draws them; each works on what the game holds, and what the
// server must change goes through a command put into the field.

#include "battle/hud/InterInGame.h"
#include "devtools/command/DevConsole.h"
#include "engine/render/devgui/DevGui.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

using namespace Zelqor::Enum;

namespace {

// Upper end of the slider and also the last preset. The preset buttons pass their value straight
// to SetScale, so a larger preset would go beyond what the slider can show.
constexpr float kLongestTimeScale = 10;
constexpr std::array kTimeScales{0.5f, 1.0f, 2.0f, 5.0f, 10.0f};
// In this list and the two below, a name's position is the number that passes between the grid and
// UserSetting: "Middle" is 1. Reordering the names changes what a press stores.
const std::array<std::string, 3> kQualities{"Low", "Middle", "High"};
const std::array<std::string, 3> kShadows{"None", "Blob", "Cast"};
const std::array<std::string, 3> kFrameRates{"20", "30", "60"};
// Position i names the value that LastAbility.At(i) returns, so the order here must follow that of
// the ability.
constexpr std::array<std::string_view, 6> kStatNames{"Attack",         "Critical", "Super critical",
                                                     "Hyper critical", "HP",       "Defence"};

/// The zones of a type, in the table's order.
std::vector<Shared<_TABLE_ZONE>> ZonesOf(eZONETYPE type) {
    std::vector<Shared<_TABLE_ZONE>> zones;
    // Runs anew each time a panel draws. With no match the result is empty, which ZonePicker
    // answers with a label.
    for (const Shared<_TABLE_ZONE>& zone : TableManager::instance().mTableZone.Values())
        if (zone->dwZoneType == ToInt(type))
            zones.push_back(zone);
    return zones;
}

/// A zone chosen by index among `zones`, shown with its name; "Pick" gives its command.
std::optional<std::string> ZonePicker(const std::vector<Shared<_TABLE_ZONE>>& zones, int32_t& index,
                                      const std::string& name) {
    if (zones.empty()) {
        DevGui::Label("No such zone in the tables");
        return std::nullopt;
    }
    // The index outlives the call while the list is built again, so it is brought into range
    // before use: with 5 zones, 9 becomes 4. The empty list has to leave earlier, because
    // std::clamp is undefined when its upper bound, here -1, lies below the lower one.
    index = std::clamp(index, 0, static_cast<int32_t>(zones.size()) - 1);
    DevGui::Slider(name, index, 0, static_cast<int32_t>(zones.size()) - 1);
    const Shared<_TABLE_ZONE>& zone = zones[static_cast<size_t>(index)];
    const std::string command = Format("zone {0}", zone->dwID);
    // Filled only in the call in which the button is pressed; in all other calls the caller gets
    // nullopt and leaves its command alone.
    std::optional<std::string> picked;
    DevGui::Row([&] {
        DevGui::Label(Format("{0} {1}", zone->dwID, zone->ZoneName()));
        if (DevGui::Button("Pick"))
            picked = command;
    });
    return picked;
}

// Draws the choices in one row and calls `choose` with the position pressed. The clamp affects
// only what is highlighted: a stored 7 among three choices shows as position 2 and stays 7 until a
// press. `choices` must not be empty.
void IntChoice(const std::string& label, std::span<const std::string> choices, int32_t current,
               const std::function<void(int32_t)>& choose) {
    DevGui::Label(label);
    int selected = std::clamp(current, 0, static_cast<int32_t>(choices.size()) - 1);
    if (DevGui::SelectionGrid(selected, choices, static_cast<int>(choices.size())))
        choose(selected);
}

// Takes the setter as a member pointer, so that one function serves each on/off option. Any value
// but 0 reads as on, while a press writes back exactly 1 or 0.
void Switch(const std::string& label, int32_t value, void (UserSetting::*set)(int32_t)) {
    bool on = value != 0;
    if (DevGui::Toggle(label, on))
        (UserSetting::data.*set)(on ? 1 : 0);
}

} // namespace

void DevConsole::OnGUITimeScale() {
    DevGui::Box([] {
        DevGui::Label(Format("Time scale x{0:0.##}", Time::Scale()));
        float scale = Time::Scale();
        // 0 is allowed and stops scaled time; the max keeps a negative scale from reaching
        // SetScale.
        if (DevGui::Slider("##timeScale", scale, 0, kLongestTimeScale))
            Time::SetScale(std::max(scale, 0.0f));
        DevGui::Row([] {
            for (const float each : kTimeScales)
                if (DevGui::Button(Format("x{0}", each)))
                    Time::SetScale(each);
        });
    });
}

void DevConsole::OnGUIQuality() {
    UserSetting& setting = UserSetting::data;
    DevGui::Box([&] {
        IntChoice("Quality", kQualities, setting.Quality(), [&](int32_t value) { setting.SetQuality(value); });
        IntChoice("Shadow", kShadows, setting.Shadow(), [&](int32_t value) { setting.SetShadow(value); });
        // The positions end at 2, so a higher FPS() shows as "60". ChooseFPS receives the position
        // and not the rate: pressing "30" passes 1.
        IntChoice("Frame rate", kFrameRates, std::min(setting.FPS(), 2),
                  [&](int32_t value) { setting.ChooseFPS(value); });
    });
}

// The client changes scene only by entering a zone, so a scene is reached through the first zone that uses it.
void DevConsole::OnGUIChangeScene() {
    DevGui::Box([this] {
        DevGui::Label("Scene");
        // Scenes that already have a button. The insert fails for a repeated scene, so if zones 11
        // and 12 share one, only 11, the first in the table, gets a button.
        std::set<std::string, std::less<>> listed;
        const auto& player = GameData::Inst()->UserData();
        // Null without a player or when the table lacks the player's zone; then no scene is
        // marked.
        const auto here =
            player ? TableManager::instance().mTableZone.Find(static_cast<uint32_t>(player->nZone)) : nullptr;
        for (const Shared<_TABLE_ZONE>& zone : TableManager::instance().mTableZone.Values()) {
            if (zone->szScene.empty() || !listed.insert(zone->szScene).second)
                continue;
            // Compares scenes and not zone IDs, so the mark also appears when the player stands in
            // a later zone of the same scene.
            const bool current = here && here->szScene == zone->szScene;
            if (DevGui::Button(current ? Format("> {0}", zone->szScene) : zone->szScene))
                strCommand = Format("zone {0}", zone->dwID);
        }
    });
}

void DevConsole::OnGUIStage() {
    DevGui::Box([this] {
        DevGui::Label("Stage");
        // stageIndex keeps the slider's place between draws. A pick replaces the whole command,
        // for example with "zone 1203" for the zone of that ID.
        if (auto command = ZonePicker(ZonesOf(ZONETYPE_FIELD), stageIndex, "##stage"))
            strCommand = std::move(*command);
    });
}

void DevConsole::OnGUIOption() {
    UserSetting& setting = UserSetting::data;
    DevGui::Box([&] {
        Switch("Effects", setting.Effect(), &UserSetting::SetEffect);
        Switch("Event effects", setting.EventEffect(), &UserSetting::SetEventEffect);
        Switch("Damage numbers", setting.Damage(), &UserSetting::SetDamage);
        Switch("Camera shake", setting.Shake(), &UserSetting::SetShake);
        float music = setting.BgmVolume();
        DevGui::Label("Music");
        // The slider works on a local copy, and the setter runs only when the slider reports a
        // change.
        if (DevGui::Slider("##music", music, 0, 1))
            setting.SetBgmVolume(music);
        float sound = setting.EffectVolume();
        DevGui::Label("Sound");
        if (DevGui::Slider("##sound", sound, 0, 1))
            setting.SetEffectVolume(sound);
        // The setters above work on UserSetting::data at once; this panel calls Save only on this
        // press.
        if (DevGui::Button("Save"))
            UserSetting::Save();
    });
}

void DevConsole::OnUI() {
    DevGui::Box([] {
        // Looked up at each draw and not kept, since the hub may not exist yet.
        const Ref<InterInGame> hub = InterInGame::Find();
        if (!hub) {
            DevGui::Label("No HUD yet");
            return;
        }
        bool shown = hub->Object()->ActiveSelf();
        if (DevGui::Toggle("HUD", shown))
            hub->Object()->SetActive(shown);
    });
}

void DevConsole::OnGUIBattleInfo() {
    DevGui::Box([] {
        const auto& player = GameData::Inst()->UserData();
        if (!player) {
            DevGui::Label("No player yet");
            return;
        }
        const auto zone = TableManager::instance().mTableZone.Find(static_cast<uint32_t>(player->nZone));
        // A zone that the table lacks still shows its number, with an empty name.
        DevGui::Label(Format("Zone {0} {1}", player->nZone, zone ? zone->ZoneName() : ""));
        for (size_t i = 0; i < kStatNames.size(); ++i)
            DevGui::Label(Format("{0}: {1}", kStatNames[i], player->LastAbility.At(i)));
        DevGui::Label(Format("Penetration x{0:0.###}, hit x{1:0.###}", player->fPenetRate, player->fHitRate));
    });
}

void DevConsole::OnGUIRush() {
    DevGui::Box([this] {
        DevGui::Label("Rush");
        const auto& player = GameData::Inst()->UserData();
        // Without a player this is 0, and GetDungeonIndex is not called.
        const int32_t reached = player ? Zelqor::Extensions_Struct::GetDungeonIndex(player, ZONETYPE_RUSH_DUNGEON) : 0;
        DevGui::Label(Format("Reached: {0}", reached));
        // The reached index is only shown. It does not limit the picker, which offers each rush
        // zone of the table.
        if (auto command = ZonePicker(ZonesOf(ZONETYPE_RUSH_DUNGEON), rushIndex, "##rush"))
            strCommand = std::move(*command);
    });
}
