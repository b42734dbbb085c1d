#pragma once

#include "core/singletons/SingletonBase.h"
#include "engine/Prelude.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class Image;
class PressTicEvent;

/// The developers' command window: free text for the server, which answers with a whole player record. Also holds
/// the developer-menu flag, which the back key clears and a developer's trial of a loot table needs. Only staff
/// accounts reach it, and only while the server says they are staff.
class DevConsole : public SingletonBase<DevConsole> {
public:
    /// A hot key puts its command into the field.
    struct Hotkey {
        std::string_view label;
        std::string_view command;
    };

    /// The history keeps this many, newest first.
    static constexpr size_t kHistory = 5;
    /// The point row's types run from 0 to this.
    static constexpr int32_t kLastPoint = 69;
    /// The tabs of the developer menu, which no window draws.
    static constexpr std::array<std::string_view, 15> tabs{"Quality", "PostProcess", "Damage", "Camera", "Scene",
                                                           "Speed",   "Parts",       "Battle", "Stage",  "Command",
                                                           "Pet",     "Option",      "UI",     "Rush",   "Close"};

    /// Setting either to true makes the console, which then lives for the run; false only clears the flag.
    static bool DisplayCommand() { return displayCommand; }
    static void DisplayCommand(bool value);
    static bool DisPlayMenu() { return displayMenu; }
    static void DisPlayMenu(bool value);

    /// The command window's body.
    void OnGUICommand();

    // The developer menu's panels. No window of the game draws them.
    void OnGUITimeScale();
    void OnGUIQuality();
    void OnGUIChangeScene();
    void OnGUIStage();
    void OnGUIOption();
    void OnUI();
    void OnGUIBattleInfo();
    void OnGUIRush();

    // For tests and the window's own use.
    const std::deque<std::string>& History() const { return listCommands; }
    const std::string& Command() const { return strCommand; }
    int32_t PointIndex() const { return pointIndex; }
    /// As if typed into the field.
    void SetCommand(std::string text) { strCommand = std::move(text); }

    /// What "SEND" does with the field.
    void Send();
    /// A sent command goes in front, unless the history has it already.
    void Remember(const std::string& command);
    /// What a hot key does: its command into the field, with the current amount after a point's.
    void PutHotkey(const Hotkey& hotkey);
    /// The reply to a sent command: "zone N", once taken, moves to zone N.
    static void OnCommandAnswered(int32_t nReturnCode, std::string szCommand);
    /// Whether the account is a game master or a developer, as the server last said. Every staff tool asks this.
    static bool IsPermitted();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void DrawPointRow();
    void DrawHotkeys();
    Task RaiseTestException();

    static inline bool displayMenu = false;
    static inline bool displayCommand = false;

    Rect rcCommand{500, 0, 400, 500};
    std::string strCommand;
    std::deque<std::string> listCommands;
    int32_t pointIndex = 0;
    std::array<std::vector<Hotkey>, 3> listHotkey;
    // The menu panels' choices.
    int32_t stageIndex = 0;
    int32_t rushIndex = 0;

    REFLECT(DevConsole, Component);
};

/// The hold widget's look: its target blinks while a press lasts.
class DEV : public Component {
public:
    /// The widget's tic; always goes on.
    bool OnPressDoneTic();

    Ref<PressTicEvent> press;
    Ref<Image> target;
    Color color0{0, 0, 0, 0.2f};
    Color color1{1, 1, 1, 0.2f};
    /// Told the finished presses modulo 3 while a press lasts. Nothing sets it.
    Callback<int32_t> onPressTiming3;

private:
    void OnCreate() override;

    REFLECT(DEV, Component, FIELDS(press, target, color0, color1));
};

/// Marks an object that only an editor shows: it hides itself.
class EditorActive : public Component {
public:
    bool alt = false;

private:
    void OnCreate() override;

    REFLECT(EditorActive, Component, FIELDS(alt));
};
