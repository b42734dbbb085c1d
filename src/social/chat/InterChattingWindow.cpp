// The chat window itself, and its developer panel; the chat's state is in InterChatting.cpp.

#include "devtools/record/PingGraph.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "social/chat/ChattingScroller.h"
#include "social/chat/InterChatting.h"
#include "social/chat/UIChatting.h"

DEFINE_TYPE(InterChatting);

namespace {

constexpr std::string_view kCommand = "Command";

std::string Lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void InterChatting::OnCreate() {
    chattingScroller->onSelectItem = Bind(this, &InterChatting::SelectPlayer);
    uiChatting->SetChattingScroller(chattingScroller);
    OnActiveChatPlayerSet(false);
    InitDev();
}

void InterChatting::OnOpen() {
    InterBase::OnOpen();
    // Lines that came while the window was closed went to the channels alone, so the list is
    // rebuilt from them at each opening.
    ResetChatData();
}

void InterChatting::SelectPlayer(Ref<UIChattingItem> chatItem) {
    // A tap on the player's own row opens no menu.
    if (!chatItem || chatItem->PlayerId() == GameData::Inst()->playerID)
        return;
    uiChatPlayerSet->SetData(chatItem->PlayerId(), chatItem->NicknameText());
    OnActiveChatPlayerSet(true);
}

void InterChatting::OnActiveChatPlayerSet(bool bActive) {
    uiChatPlayerSet->Object()->SetActive(bActive);
}

// The developer panel.

void InterChatting::InitDev() {
    goDev->SetActive(false);
    // The base item is only a pattern that addDevText copies, so it stays hidden itself.
    baseItemDev->Object()->SetActive(false);
    optionList = {"appinfo", "devlog", "ping option"};
    options->SetOptions(optionList);
    // Set silently, as is the toggle below, so that preparing the panel doesn't act like a choice
    // by the user.
    options->SetValueSilently(DropDown::kNone);
    command->SetText(kCommand);
    isDevLog = false;
    toggleDevLog->SetIsOnSilently(false);
    // One past the last index, here 3, means that nothing is chosen; OnDevSubmit ignores it.
    nCurOption = static_cast<int32_t>(optionList.size());
}

void InterChatting::setDropDown(int32_t option) {
    // Any number is stored, even one out of range, because OnDevSubmit tests it again before use.
    nCurOption = option;
    if (option >= 0 && option < static_cast<int32_t>(optionList.size()))
        command->SetText(optionList[static_cast<size_t>(option)]);
}

void InterChatting::OnDevOpen() {
    command->SetText(kCommand);
    goDev->SetActive(true);
}

void InterChatting::ClearDevLines() {
    for (const Ref<SceneObject>& line : devLines)
        if (line)
            line->Destroy();
    devLines.clear();
    // The kept log goes with the shown lines, so "devlog" afterwards prints only what was logged
    // since.
    devLogList.clear();
}

void InterChatting::OnDevClose() {
    goDev->SetActive(false);
    ClearDevLines();
}

void InterChatting::OnDevClear() {
    ClearDevLines();
    command->SetText(kCommand);
}

void InterChatting::OnDevSubmit() {
    if (nCurOption < 0 || nCurOption >= static_cast<int32_t>(optionList.size()))
        return;
    // The comparisons below are in lower case, so an option's capitals don't matter, but its
    // spelling must match.
    const std::string option = Lower(optionList[static_cast<size_t>(nCurOption)]);
    if (option == "appinfo")
        GameData::Inst()->SetAppInfo();
    else if (option == "devlog")
        OutDevLog();
    else if (option == "ping option")
        PingGraph::bLog = !PingGraph::bLog;
    command->SetText(kCommand);
}

void InterChatting::OnToggleDevLog(bool isOn) {
    isDevLog = isOn;
}

void InterChatting::OutDevLog() {
    // Works on a copy: should showing a line lead to AddDevLog, the growing list can't upset the
    // loop.
    const std::vector<std::string> lines = devLogList;
    for (const std::string& line : lines)
        addDevText(line);
}

void InterChatting::addDevText(const std::string& text) {
    // The height is measured on a separate text first. It has to be laid out at once, or its width
    // could be out of date when HeightAt uses it.
    tmproTempMsg->SetText(text);
    rtTempMsg->LayOutNow();
    const Ref<Text> line = Instantiate(baseItemDev, baseItemDev->Object()->Parent());
    line->SetText(text);
    line->Box().SetHeight(UILength(tmproTempMsg->HeightAt(rtTempMsg->Width())));
    // The copy comes from a hidden item, so it is switched on here, after its text and height are
    // set.
    line->Object()->SetActive(true);
    devLines.push_back(line->Object());
}

void InterChatting::AddDevText(const std::string& text, bool log) {
    // Text can arrive before there is a manager or a window; it then goes to the log alone, if
    // asked for.
    if (UGUIManager::Inst())
        if (const Ref<InterChatting> window = UGUIManager::GetOpened<InterChatting>())
            window->addDevText(text);
    if (log)
        Log::Info("{0}", text);
}

void InterChatting::AddDevLog(const std::string& log) {
    // Switching the toggle off stops the collecting but keeps the lines already held.
    if (isDevLog)
        devLogList.push_back(log);
}
