/*
 * Shows a long list with few cells, by making rows only for the part in view and reusing those
 * that leave it. A reload asks the source for all sizes and sums them into `rowStarts`, from which
 * positions and the range in view are read. ShowRowsInView() then drops rows outside that range
 * into `spareCells` and asks the source for missing ones, which takes cells back through
 * TakeAnyCell(). The source may call into the list meanwhile, so `showingRows` stops nested walks
 * and `revision` ends a walk that a reload has outdated.
 */
#include "engine/widgets/controls/ListView.h"

#include "engine/widgets/EventSystem.h"

DEFINE_TYPE(ListCell);
DEFINE_TYPE(ListView);

void ListCell::OnAttached() {
    // A template without a set height then has that of its content, and not that of its parent.
    Box().SetAnchor(Anchor::TopEdge);
}

// The list scrolls along its rows in any case, and across them only with a cross length.
void ListView::SetDirection(Direction value) {
    direction = value;
    SetVertical(IsVertical() || crossLength > 0);
    SetHorizontal(!IsVertical() || crossLength > 0);
}

void ListView::SetCrossLength(float value) {
    crossLength = std::max(value, 0.0f);
    ShapeContent();
}

Ref<UIRect> ListView::FindContent() {
    const Ref<UIRect> rows = UIRect::Of(SceneObject::Create("Content", Viewport()->Object()));
    rows->SetAnchor(IsVertical() ? Anchor::TopEdge : Anchor::LeftEdge);
    rows->SetLength(Axis(), 0);
    return rows;
}

/// Along the list the content stretches over the view, unless it is longer; then it hangs from the top left.
void ListView::ShapeContent() {
    SetDirection(direction);
    const Ref<UIRect> rows = Content();
    // Leaves `shapedLength` as it was, so that OnEnable() still sees a difference and shapes the
    // content then.
    if (!rows)
        return;
    shapedLength = crossLength;
    const int cross = CrossAxis();
    SetScrollOffset(cross, 0);
    Vec2 anchorMin = rows->AnchorMin(), anchorMax = rows->AnchorMax(), pivot = rows->Pivot();
    constexpr Vec2 kTopLeft{0, 1};
    // Equal anchors tie the content to one edge, 0 for the left and 1 for the top; 0 and 1 stretch
    // it over the view.
    anchorMin[cross] = crossLength > 0 ? kTopLeft[cross] : 0;
    anchorMax[cross] = crossLength > 0 ? kTopLeft[cross] : 1;
    pivot[cross] = kTopLeft[cross];
    rows->SetAnchorMin(anchorMin);
    rows->SetAnchorMax(anchorMax);
    rows->SetPivot(pivot);
    rows->SetLength(cross, crossLength > 0 ? UILength(crossLength) : UILength());
    Vec2 position = rows->AnchoredPosition();
    position[cross] = 0;
    rows->SetAnchoredPosition(position);
}

void ListView::OnEnable() {
    ScrollView::OnEnable();
    // Catches a cross length that came from the fields and not through the setter.
    if (crossLength != shapedLength)
        ShapeContent();
    // Row templates, and the rows that the copy of a filled list has inherited.
    for (const Ref<UIRect>& parent : {Viewport(), Content()})
        for (const Ref<SceneObject>& child : parent->Object()->Children())
            if (const Ref<ListCell> cell = child ? child->GetComponent<ListCell>() : nullptr; cell && !cell->madeFrom)
                child->SetActive(false);
}

// The rows come last, to match the position that the glide and the base class leave for this
// frame.
void ListView::OnLateUpdate() {
    if (reloadPending)
        ReloadData();
    StepGlide();
    ScrollView::OnLateUpdate();
    ShowRowsInView();
}

void ListView::ReloadData(float position) {
    Reload();
    SetScrollPosition(ScrollSize() * Clamp01(position));
}

// What is kept is a distance and not a row: rows added above push the visible ones on.
void ListView::ReloadDataKeepPosition() {
    const float position = ScrollPosition();
    Reload();
    // Setting the position would stop a fling.
    if (position > ScrollSize())
        SetScrollPosition(position);
    ShowRowsInView();
}

void ListView::Reload() {
    // Cleared before the source is asked, so that a SetSource() from inside it stays pending.
    reloadPending = false;
    glide.reset();
    ++revision;
    DropRowsOutside(0, 0);
    MeasureRows();
}

// Sizes 100, 50 and 80 with a gap of 10 give the starts 0, 110, 170 and 260, and a content of 250,
// without the last gap. Negative sizes count as 0. The table is built aside, so a source that asks
// for positions meanwhile reads the old one.
void ListView::MeasureRows() {
    const int32_t count = source ? source->GetNumberOfCells(*this) : 0;
    std::vector<double> starts{0};
    starts.reserve(static_cast<size_t>(std::max(count, 0)) + 1);
    for (int32_t row = 0; row < count; ++row)
        starts.push_back(starts.back() + std::max(0.0f, source->GetCellViewSize(*this, row)) + gap);
    rowStarts = std::move(starts);
    Content()->SetLength(Axis(), count > 0 ? static_cast<float>(rowStarts.back() - gap) : 0);
}

void ListView::RefreshActiveCellViews() {
    // Walks a copy, since a refresh may reload the list; cells recycled by that have index -1 and
    // are passed over.
    for (const Ref<ListCell>& cell : ActiveCells())
        if (cell && cell->dataIndex >= 0)
            cell->RefreshCellView();
}

bool ListView::IsHeld() const {
    return EventSystem::IsHeld(Object());
}

// Failed rows are left out, so a cell's place in the result doesn't tell its row; DataIndex()
// does.
std::vector<Ref<ListCell>> ListView::ActiveCells() const {
    std::vector<Ref<ListCell>> cells = activeCells;
    std::erase_if(cells, [](const Ref<ListCell>& cell) { return !cell; });
    return cells;
}

Ref<ListCell> ListView::CellAt(int32_t dataIndex) const {
    const bool inView = dataIndex >= firstRow && dataIndex < EndRow();
    return inView ? activeCells[static_cast<size_t>(dataIndex - firstRow)] : nullptr;
}

float ListView::RowPosition(int32_t dataIndex) const {
    return static_cast<float>(rowStarts[static_cast<size_t>(Clamp(dataIndex, 0, RowCount()))]);
}

// Unlike RowPosition() this doesn't clamp: the index must be that of an existing row.
float ListView::RowSize(int32_t dataIndex) const {
    const auto row = static_cast<size_t>(dataIndex);
    return static_cast<float>(rowStarts[row + 1] - rowStarts[row] - gap);
}

float ListView::VisibleLength() {
    return Viewport()->ContentRect().Size()[Axis()];
}

void ListView::SetScrollPosition(float position) {
    SetScrollOffset(Axis(), position);
    ShowRowsInView();
}

void ListView::JumpToRow(int32_t dataIndex) {
    JumpToRow(dataIndex, {});
}

void ListView::JumpToRow(int32_t dataIndex, const Jump& jump) {
    if (reloadPending)
        Reload();
    float target = 0;
    if (RowCount() > 0 && dataIndex == RowCount()) {
        target = ScrollSize();
    } else if (RowCount() > 0) {
        const int32_t row = Clamp(dataIndex, 0, RowCount() - 1);
        const float before = jump.withGaps && row > 0 ? gap : 0;
        const float after = jump.withGaps && row < RowCount() - 1 ? gap : 0;
        // Counted from the row's start. For a size of 100 between gaps of 10, a `cellOffset` of
        // 0.5 gives 120 * 0.5 - 10 = 50, and 0 gives -10, the start of the gap before.
        const float inRow = (before + RowSize(row) + after) * jump.cellOffset - before;
        target = Clamp(RowPosition(row) + inRow - VisibleLength() * jump.viewOffset, 0, ScrollSize());
    }
    if (jump.seconds > 0) {
        // Replaces a glide under way, whose `done` is then not called.
        glide = {.from = ScrollPosition(), .to = target, .seconds = jump.seconds, .done = jump.done};
        return;
    }
    glide.reset();
    SetScrollPosition(target);
    jump.done();
}

void ListView::StepGlide() {
    if (IsDragging())
        glide.reset();
    if (!glide)
        return;
    glide->elapsed += Time::UnscaledDelta();
    SetScrollOffset(Axis(), SmoothStep(glide->from, glide->to, glide->elapsed / glide->seconds));
    if (glide->elapsed >= glide->seconds) {
        // The glide is emptied before `done` runs, so that the callback can start another jump,
        // and the rows are there for it to find.
        const Callback<> done = std::exchange(glide, std::nullopt)->done;
        ShowRowsInView();
        done();
    }
}

std::pair<int32_t, int32_t> ListView::RowsInView() {
    // Rows show in the padding too.
    const Insets padding = Viewport()->Padding();
    const double start = ScrollPosition() - (IsVertical() ? padding.top : padding.left);
    const double end = start + Viewport()->Size()[Axis()];
    const std::span<const double> starts(rowStarts.data(), rowStarts.size() - 1);
    const std::span<const double> nextStarts(rowStarts.data() + 1, starts.size());
    // A row's end is the next start less the gap, so the first row in view is the first whose next
    // start exceeds `start + gap`. With starts 0, 110, 170, 260 and a gap of 10, a view from 105
    // to 205 gives {1, 3}: row 0 ended at 100.
    const auto first = static_cast<int32_t>(std::ranges::upper_bound(nextStarts, start + gap) - nextStarts.begin());
    return {first, std::max(first, static_cast<int32_t>(std::ranges::lower_bound(starts, end) - starts.begin()))};
}

void ListView::ShowRowsInView() {
    // The flag is tested last, so that it is raised only when the walk goes on to lower it again.
    if (!source || reloadPending || std::exchange(showingRows, true))
        return;
    const int32_t revisionAtStart = revision;
    const auto [first, end] = RowsInView();
    DropRowsOutside(first, end);
    // With no row left to extend from, the walk starts at the new range and not at the old place.
    if (activeCells.empty())
        firstRow = first;
    // After a reload from inside the source, the next frame starts over.
    while (revision == revisionAtStart && (EndRow() < end || firstRow > first)) {
        const bool append = EndRow() < end;
        const Ref<ListCell> cell = MakeRow(append ? EndRow() : firstRow - 1);
        if (revision != revisionAtStart) {
            // The cell was drawn for the rows before the reload, so it goes back to the spares.
            Recycle(cell);
        } else if (append) {
            // An empty cell is added too; CellAt() relies on one entry for each row.
            activeCells.push_back(cell);
        } else {
            activeCells.insert(activeCells.begin(), cell);
            --firstRow;
        }
    }
    showingRows = false;
}

/// From the back, so that after a reload in place each row is handed the cell that it had.
void ListView::DropRowsOutside(int32_t first, int32_t end) {
    while (!activeCells.empty() && EndRow() > end) {
        const Ref<ListCell> cell = activeCells.back();
        activeCells.pop_back();
        Recycle(cell);
    }
    while (!activeCells.empty() && firstRow < first) {
        const Ref<ListCell> cell = activeCells.front();
        activeCells.erase(activeCells.begin());
        ++firstRow;
        Recycle(cell);
    }
}

Ref<ListCell> ListView::MakeRow(int32_t dataIndex) {
    // Read before the source runs, as a reload from inside it would replace the table.
    const float position = RowPosition(dataIndex);
    const float size = RowSize(dataIndex);
    Ref<ListCell> cell;
    lastTaken = nullptr;
    // If the source throws, `cell` stays empty and the cell it had taken, if any, is hidden again.
    if (!Guarded([&] { cell = source->GetCellView(*this, dataIndex, dataIndex); }))
        Recycle(lastTaken);
    if (cell) {
        cell->dataIndex = dataIndex;
        cell->Box().SetLength(Axis(), size);
        // The y axis points up, so a row that starts at 110 lies at -110.
        cell->Box().SetAnchoredPosition(IsVertical() ? Vec2(0, -position) : Vec2(position, 0));
    }
    return cell;
}

Ref<ListCell> ListView::TakeAnyCell(const Ref<ListCell>& cellTemplate) {
    // Searches from the back for the cell put away last. Rows 5 to 7 are recycled as 7, 6, 5, so a
    // reload that fills row 5 first finds its old cell first.
    const auto spare = std::find_if(spareCells.rbegin(), spareCells.rend(),
                                    [&](const Ref<ListCell>& cell) { return cell && cell->madeFrom == cellTemplate; });
    const bool isNew = spare == spareCells.rend();
    const Ref<ListCell> cell = isNew ? Instantiate(cellTemplate, Content()->Object()) : *spare;
    if (isNew) {
        cell->madeFrom = cellTemplate;
        cell->Box().SetAnchor(IsVertical() ? Anchor::TopEdge : Anchor::LeftEdge);
    } else {
        spareCells.erase(std::next(spare).base());
    }
    cell->Object()->SetActive(true);
    if (isNew)
        cellCreated(cell);
    return lastTaken = cell;
}

void ListView::Recycle(const Ref<ListCell>& cell) {
    if (!cell)
        return;
    // Unassigned before it is hidden, so that code run by the hiding no longer sees it as a row.
    cell->dataIndex = -1;
    spareCells.push_back(cell);
    cell->Object()->SetActive(false);
}
