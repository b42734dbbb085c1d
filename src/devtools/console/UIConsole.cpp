#include "devtools/console/UIConsole.h"

#include "battle/hud/InterInGame.h"
#include "devtools/console/ConsoleLogScroller.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/UIPlayerInfo.h"

DEFINE_TYPE(UIConsole);

namespace {

struct PendingRow {
    int32_t type = 0;
    std::string text;
    std::string text2;
};

/// What other threads hand to the console. It outlives every console, since a thread may be in the middle of a
/// message when the hub and its console go. Held only to append or to swap out, and nothing under it logs.
struct Inbox {
    std::mutex lock;
    /// A console exists.
    bool open = false;
    bool velmLog = false;
    std::vector<PendingRow> temps;
    std::string tempLog;
};

// Never freed: threads log until the very end.
Inbox& TheInbox() {
    static auto* inbox = new Inbox;
    return *inbox;
}

/// Main thread only.
Ref<UIConsole> instance;

/// Appends a pending row while a console is attached; one of the engine's messages only while velmLog is on.
void addText(int32_t type, std::string_view text, std::string_view text2) {
    Inbox& inbox = TheInbox();
    const std::scoped_lock lock(inbox.lock);
    if (inbox.open && (type == UIConsole::kTyped || inbox.velmLog))
        inbox.temps.push_back({type, std::string(text), std::string(text2)});
}

} // namespace

Ref<UIConsole> UIConsole::Open() {
    if (instance)
        return instance;
    const Ref<InterInGame> hub = InterInGame::Find();
    return hub ? hub->LoadUI<UIConsole>(fileName) : nullptr;
}

Ref<UIConsole> UIConsole::Inst() {
    return instance;
}

bool UIConsole::Attached() {
    Inbox& inbox = TheInbox();
    const std::scoped_lock lock(inbox.lock);
    return inbox.open;
}

bool UIConsole::VelmLog() {
    Inbox& inbox = TheInbox();
    const std::scoped_lock lock(inbox.lock);
    return inbox.velmLog;
}

void UIConsole::OnCreate() {
    instance = this;
    {
        // A new console starts empty, whatever its predecessor was left with.
        Inbox& inbox = TheInbox();
        const std::scoped_lock lock(inbox.lock);
        inbox.open = true;
        inbox.velmLog = false;
        inbox.temps.clear();
        inbox.tempLog.clear();
    }
    textMonitor->SetText("");
    keywords->SetOptions({"", std::string(kAutoScroll), std::string(kVelmLog)});
    keywords->SetValueSilently(DropDown::kNone);
}

void UIConsole::OnDestroy() {
    if (instance != this)
        return;
    instance = nullptr;
    Inbox& inbox = TheInbox();
    const std::scoped_lock lock(inbox.lock);
    inbox.open = false;
    inbox.temps.clear();
    inbox.tempLog.clear();
}

void UIConsole::OnOpen() {
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
}

void UIConsole::OnClose() {
    Object()->SetActive(false);
}

void UIConsole::OnClickClear() {
    scroller->Clear();
    UIPlayerInfo::ErrorSignInit();
}

void UIConsole::OnValueChanged_keywords(int32_t index) {
    const std::vector<std::string>& options = keywords->Options();
    if (InRange(index, options.size()))
        input->SetText(options[static_cast<size_t>(index)]);
    keywords->SetValueSilently(DropDown::kNone);
}

void UIConsole::OnClickSubmit() {
    const std::string text = input->GetText();
    if (text.empty())
        return;
    input->SetText("");
    if (text == kAutoScroll) {
        autoScroll = !autoScroll;
    } else if (text == kVelmLog) {
        Inbox& inbox = TheInbox();
        const std::scoped_lock lock(inbox.lock);
        inbox.velmLog = !inbox.velmLog;
    } else {
        AddText(text, "");
    }
}

void UIConsole::LogVelm(int32_t type, std::string_view text, std::string_view text2) {
    addText(type, text, text2);
}

void UIConsole::UpdateMonitor(std::string_view text) {
    Inbox& inbox = TheInbox();
    const std::scoped_lock lock(inbox.lock);
    if (inbox.open)
        inbox.tempLog = text;
}

void UIConsole::AddText(std::string_view text, std::string_view text2) {
    addText(kTyped, text, text2);
}

void UIConsole::OnLateUpdate() {
    std::vector<PendingRow> rows;
    std::string monitor;
    {
        Inbox& inbox = TheInbox();
        const std::scoped_lock lock(inbox.lock);
        rows.swap(inbox.temps);
        monitor.swap(inbox.tempLog);
    }
    if (!monitor.empty())
        textMonitor->SetText(RichText::Literal(monitor));
    if (rows.empty())
        return;
    for (const PendingRow& row : rows)
        scroller->AddText(row.type, row.text, row.text2);
    scroller->Reload(autoScroll);
}
