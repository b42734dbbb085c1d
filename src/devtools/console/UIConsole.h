#pragma once

#include "engine/Prelude.h"

class ConsoleLogScroller;
class DropDown;
class InputField;
class Text;

/// The log console: the engine's messages and typed lines, coloured by kind, with one row's detail, and the error
/// summary. Anyone who types its keyword into the coupon box opens it. Messages come on any thread; the console
/// takes them over once a frame.
class UIConsole : public Component {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIConsole";
    /// The kind of a typed line; the others are the log's levels.
    static constexpr int32_t kTyped = 5;

    /// The console under the hub, made the first time.
    static Ref<UIConsole> Open();
    /// The console while it exists. Main thread only.
    static Ref<UIConsole> Inst();
    /// Whether a console exists, on any thread.
    static bool Attached();

    void OnOpen();
    void OnClickClear();
    void OnValueChanged_keywords(int32_t index);
    void OnClickSubmit();

    // From any thread. Nothing happens while there is no console.
    static void LogVelm(int32_t type, std::string_view text, std::string_view text2);
    static void UpdateMonitor(std::string_view text);
    static void AddText(std::string_view text, std::string_view text2);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    Ref<Text> textMonitor;
    Ref<ConsoleLogScroller> scroller;
    Ref<DropDown> keywords;
    Ref<InputField> input;
    bool autoScroll = true;

    REFLECT(UIConsole, Component, FIELDS(textMonitor, scroller, keywords, input),
            OPERATIONS(OnClickClear, OnValueChanged_keywords, OnClickSubmit));
};
