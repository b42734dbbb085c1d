/*
 * Keeps the console's rows in a vector and serves them to a ListView, which asks for the count,
 * the height and a cell by index. AddText only appends, so a caller can add a batch and then call
 * Reload once. A tap on a cell comes back through onClick to ShowDetail, which reads the same
 * vector.
 */
#include "devtools/console/ConsoleLogScroller.h"

#include "core/GameUtils.h"
#include "devtools/console/ConsoleLog.h"
#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(ConsoleLogScroller);

namespace {

/// The names of the log's levels, as a developer knows them.
constexpr std::array<std::string_view, 5> kKindNames{"Error", "Assert", "Warning", "Log", "Exception"};

} // namespace

void ConsoleLogScroller::OnCreate() {
    // The base row is only the pattern handed to TakeCell, so it stays hidden itself.
    GameUtils::SetActive(baseConsoleLog, false);
    baseConsoleLog->text->SetText("");
    GameUtils::SetActive(goDetail, false);
    textDetail->SetText("");
    Scroller();
}

Ref<ListView> ConsoleLogScroller::Scroller() {
    // Resolved on first use, so a call that comes before OnCreate also finds the list with its
    // source set.
    if (!scroller) {
        scroller = GetComponent<ListView>();
        scroller->SetSource(this);
    }
    return scroller;
}

void ConsoleLogScroller::AddText(int32_t type, std::string_view text, std::string_view text2) {
    logs.push_back({type, std::string(text), std::string(text2), static_cast<float>(Time::Real())});
}

void ConsoleLogScroller::Clear() {
    logs.clear();
    Reload(false);
}

void ConsoleLogScroller::Reload(bool atEnd) {
    if (atEnd)
        Scroller()->ReloadData(1);
    else
        Scroller()->ReloadDataKeepPosition();
}

int32_t ConsoleLogScroller::GetNumberOfCells(ListView&) {
    return static_cast<int32_t>(logs.size());
}

float ConsoleLogScroller::GetCellViewSize(ListView&, int32_t) {
    return kRowHeight;
}

Ref<ListCell> ConsoleLogScroller::GetCellView(ListView& list, int32_t dataIndex, int32_t cellIndex) {
    const Ref<ConsoleLog> row = list.TakeCell(baseConsoleLog);
    row->Object()->SetName(Format("Cell {0}", cellIndex));
    // Bound on each request, then drawn at once. dataIndex picks the row; cellIndex only names the
    // object.
    row->onSetText = Bind(this, &ConsoleLogScroller::SetText);
    row->onClick = Bind(this, &ConsoleLogScroller::ShowDetail);
    SetText(row->text, dataIndex);
    return row;
}

void ConsoleLogScroller::SetText(const Ref<Text>& label, int32_t index) {
    if (!InRange(index, logs.size()))
        return;
    const LogData& log = logs[static_cast<size_t>(index)];
    label->SetText(RichText::Literal(log.text));
    // Types 0 to 5 have their own entries; -1 or 9 takes the last one, at index 6.
    label->SetColor(InRange(log.type, colors.size()) ? colors[static_cast<size_t>(log.type)] : colors.back());
}

std::string ConsoleLogScroller::KindName(int32_t type) {
    // 2 gives "Warning"; 5, a typed line, has no name here and gives "5".
    return InRange(type, kKindNames.size()) ? std::string(kKindNames[static_cast<size_t>(type)]) : Format("{0}", type);
}

std::string ConsoleLogScroller::DetailText(const LogData& log) {
    return Format("<align=\"left\">{0} {1}\n\n{2}\n\n{3}\n", KindName(log.type), log.time, RichText::Literal(log.text),
                  RichText::Literal(log.text2));
}

void ConsoleLogScroller::ShowDetail(int32_t index) {
    if (!InRange(index, logs.size()))
        return;
    textDetail->SetText(DetailText(logs[static_cast<size_t>(index)]));
    goDetail->SetActive(true);
    goDetail->SetAsLastSibling();
}

void ConsoleLogScroller::OnCloseDetail() {
    goDetail->SetActive(false);
}
