#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class Button;
class ConsoleLogScroller;
class DropDown;
class InputField;
class Text;

/// The log console: the engine's messages and typed lines, coloured by kind, with one row's detail, and the error
/// summary. Anyone who types its keyword into the coupon box opens it. Messages come on any thread; the console
/// takes them over once a frame.
///
/// What other threads hand in waits in a store that lasts the run, so that a console may be destroyed with the hub
/// while they write. A console attaches to it when made and detaches when destroyed.
class UIConsole : public Component, public IClose {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIConsole";
    /// The kind of a typed line; the others are the log's levels.
    static constexpr int32_t kTyped = 5;
    /// The words that the drop-down offers, after an empty one.
    static constexpr std::string_view kAutoScroll = "autoScroll";
    static constexpr std::string_view kVelmLog = "velmLog";

    /// The console under the hub, made the first time. Empty while there is no hub.
    static Ref<UIConsole> Open();
    /// The console while it exists. Main thread only.
    static Ref<UIConsole> Inst();
    /// Whether a console exists, on any thread.
    static bool Attached();
    /// Whether the engine's messages are listed, on any thread.
    static bool VelmLog();

    void OnOpen();
    /// Hides it; it lives on, and goes on gathering, until the hub is destroyed.
    void OnClose() override;
    void OnClickClear();
    void OnValueChanged_keywords(int32_t index);
    void OnClickSubmit();

    // From any thread. Nothing happens while there is no console.
    static void LogVelm(int32_t type, std::string_view text, std::string_view text2);
    static void UpdateMonitor(std::string_view text);
    static void AddText(std::string_view text, std::string_view text2);

    bool AutoScroll() const { return autoScroll; }
    const Ref<ConsoleLogScroller>& Scroller() const { return scroller; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void OnSubmitted(const std::string& /*text*/) { OnClickSubmit(); }

    Ref<Text> textMonitor;
    Ref<ConsoleLogScroller> scroller;
    Ref<Button> btnClear;
    Ref<Button> btnSubmit;
    Ref<DropDown> keywords;
    Ref<InputField> input;
    bool autoScroll = true;

    REFLECT(UIConsole, Component, FIELDS(textMonitor, scroller, btnClear, btnSubmit, keywords, input),
            OPERATIONS(OnClose, OnClickClear, OnValueChanged_keywords, OnClickSubmit, OnSubmitted));
};
