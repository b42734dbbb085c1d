/*
 * Draws the staff's command window and sends its text to the server. Everything meets in
 * strCommand: typing, history buttons, the point row and the hot keys only fill it, and Send takes
 * it out, sends it and remembers it. Turning on either display flag creates the console;
 * OnLateUpdate then draws the window while displayCommand is set and the account is permitted. A
 * reply comes back through the static OnCommandAnswered, which uses no console state and may
 * change the stage.
 */
#include "devtools/command/DevConsole.h"

#include "battle/stage/StageManager.h"
#include "engine/os/files/Prefs.h"
#include "engine/render/devgui/DevGui.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"

DEFINE_TYPE(DevConsole);

using namespace Zelqor::Enum;

namespace {

constexpr float kGap = 20;
constexpr float kCommandWidth = 300;
constexpr float kStepWidth = 30;
constexpr float kSetWidth = 50;
constexpr float kPointTextHeight = 40;
constexpr float kHotkeyHeight = 130;
constexpr std::string_view kTestCommand = "error";
constexpr std::string_view kResetCommand = "reset account";
/// The hot keys whose command ends in an item that stands for a point.
constexpr size_t kPointGroup = 1;

/// The player's amount of a point; a type that the record lacks has none.
int64_t Amount(int32_t point) {
    const auto& player = GameData::Inst()->UserData();
    return player ? player->llPoint.At(point) : 0;
}

} // namespace

void DevConsole::DisplayCommand(bool value) {
    displayCommand = value;
    if (value)
        Inst();
}

void DevConsole::DisPlayMenu(bool value) {
    displayMenu = value;
    if (value)
        Inst();
}

bool DevConsole::IsPermitted() {
    // Without a game or a player record there is no permission to read, so the answer is no.
    const Ref<GameData> game = GameData::Inst();
    if (!game || !game->UserData())
        return false;
    const ePERMISSION permission = game->UserData()->ePermission;
    return permission == PERMISSION_GAMEMASTER || permission == PERMISSION_DEVELOPER;
}

// Split at single blanks, so that two blanks in a row make three words and no move.
void DevConsole::OnCommandAnswered(int32_t nReturnCode, std::string szCommand) {
    // A code of 0 or less ends here, and so does "lock zone", which does not start with "zone".
    // "zone 100101" splits into two parts and moves to 100101.
    if (nReturnCode <= 0 || !szCommand.starts_with("zone"))
        return;
    const std::vector<std::string_view> parts = Strings::Split(szCommand, ' ');
    if (parts.size() != 2)
        return;
    if (const auto zone = Strings::Parse<uint32_t>(parts[1]); zone && StageManager::Inst)
        StageManager::Inst->StageChange(*zone);
}

void DevConsole::OnCreate() {
    listHotkey[0] = {{"superman", "superman"}, {"superwoman", "superwoman"}, {"stage change", "zone 100101"}};
    // PutHotkey reads the third word of these as the item's ID, so each must keep the form "get
    // item N".
    listHotkey[kPointGroup] = {{"diamond", "get item 1"},
                               {"gold", "get item 2"},
                               {"enchant", "get item 3"},
                               {"option", "get item 5"},
                               {"mileage", "get item 19"}};
    // A trailing blank, as in "set level ", leaves the field ready for the value to be typed.
    listHotkey[2] = {{"reset", kResetCommand},  {"level", "set level "},      {"lock zone", "lock zone"},
                     {"tutorial", "tutorial "}, {"resetQuest", "resetQuest"}, {"arcana", "set arcana"}};
}

// The permission is asked at every pass, since a command's reply or a push may take it away.
void DevConsole::OnLateUpdate() {
    if (!displayCommand || !IsPermitted())
        return;
    DevGui::Window("Command", rcCommand, [this] {
        if (DevGui::Button("Close")) {
            displayCommand = false;
            return;
        }
        OnGUICommand();
    });
}

void DevConsole::OnGUICommand() {
    // Repeats OnLateUpdate's check because this method is public and can be called without it.
    if (!IsPermitted())
        return;
    DevGui::Box([this] {
        DevGui::Space(kGap);
        DevGui::Row([this] {
            DevGui::TextField(strCommand, kCommandWidth);
            bool send = false;
            // Red only warns. The button stays usable, and Send itself decides what may go without
            // a connection.
            DevGui::Colored(Network::Packets().IsConnected() ? Color::White() : Color::Red(),
                            [&] { send = DevGui::Button("SEND"); });
            if (send)
                Send();
        });
        DevGui::Space(kGap);
        for (const std::string& entry : listCommands)
            if (DevGui::Button(entry))
                strCommand = entry;
        DrawPointRow();
        DrawHotkeys();
    });
}

void DevConsole::Send() {
    if (!IsPermitted())
        return;
    // Handled ahead of the connection test, so it works offline; it is neither sent, remembered
    // nor cleared from the field.
    if (strCommand == kTestCommand) {
        StartTask(RaiseTestException());
        return;
    }
    // Without a connection the text stays in the field and can be sent later.
    if (!Network::Packets().IsConnected() || strCommand.empty())
        return;
    // Empties the field but keeps the text for the request, the comparison and the history below.
    const std::string command = std::exchange(strCommand, {});
    Network::PacketManager::Send_Command(command, &DevConsole::OnCommandAnswered);
    // An exact match also wipes the local preferences, at once and without waiting for the
    // server's answer.
    if (command == kResetCommand) {
        Prefs::DeleteAll();
        Prefs::Save();
    }
    Remember(command);
}

void DevConsole::Remember(const std::string& command) {
    if (std::ranges::find(listCommands, command) != listCommands.end())
        return;
    listCommands.push_front(command);
    if (listCommands.size() > kHistory)
        listCommands.pop_back();
}

// Reaches the log as any failing task does, and so the error monitor.
Task DevConsole::RaiseTestException() {
    // Waiting a frame makes the task fail after Send has returned, not inside the button's call.
    co_await NextFrame{};
    throw std::runtime_error("[EXCEPTION TEST]");
}

void DevConsole::DrawPointRow() {
    const int32_t item = TableHelper::PointItem(pointIndex);
    DevGui::Row([&] {
        if (DevGui::Button("-1", kStepWidth))
            pointIndex = std::max(pointIndex - 1, 0);
        int value = pointIndex;
        if (DevGui::Slider("##point", value, 0, kLastPoint))
            pointIndex = std::clamp(value, 0, kLastPoint);
        if (DevGui::Button("1", kStepWidth))
            pointIndex = std::min(pointIndex + 1, kLastPoint);
        // Item 0 stands for a point without an item, for which there is no "get item" command to
        // prepare.
        DevGui::Disabled(item == 0, [&] {
            if (DevGui::Button("set", kSetWidth))
                strCommand = Format("get item {0} {1}", item, Amount(pointIndex));
        });
    });
    DevGui::ReadOnlyArea(Format("{0} ({1}, {2})\n{3} ({4})", pointIndex, EnumName(static_cast<ePOINT>(pointIndex)),
                                Amount(pointIndex), item, TableHelper::GetItemName(item)),
                         kPointTextHeight);
}

void DevConsole::DrawHotkeys() {
    DevGui::ScrollArea(kHotkeyHeight, [this] {
        for (const std::vector<Hotkey>& group : listHotkey) {
            DevGui::Box([&] {
                DevGui::Row([&] {
                    for (const Hotkey& hotkey : group)
                        if (DevGui::Button(std::string(hotkey.label)))
                            PutHotkey(hotkey);
                });
            });
        }
    });
}

void DevConsole::PutHotkey(const Hotkey& hotkey) {
    strCommand = hotkey.command;
    // Compared by content, not by address, so a copy of a point key counts too.
    const bool isPointKey = std::ranges::any_of(listHotkey[kPointGroup], [&](const Hotkey& each) {
        return each.label == hotkey.label && each.command == hotkey.command;
    });
    if (!isPointKey)
        return;
    // For "get item 2" the third word gives 2, ItemPoint finds its point, and with 500 held the
    // field ends as "get item 2 500". If no number can be read there, the plain command stays.
    const std::vector<std::string_view> words = Strings::Words(hotkey.command);
    if (const auto itemID = words.size() > 2 ? Strings::Parse<int32_t>(words[2]) : std::nullopt)
        strCommand += Format(" {0}", Amount(TableHelper::ItemPoint(*itemID)));
}
