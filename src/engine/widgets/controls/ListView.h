#pragma once

#include "engine/widgets/controls/ScrollView.h"

class ListView;

/// The root of a list's row. Keep the row's template anywhere, hidden; its Box().Height() is a good row size.
class ListCell : public Widget {
public:
    /// The row that it shows; -1 while it shows none.
    int32_t DataIndex() const { return dataIndex; }
    /// Draws the same row again.
    virtual void RefreshCellView() {}

protected:
    void OnAttached() override;

private:
    friend class ListView;

    int32_t dataIndex = -1;
    Ref<ListCell> madeFrom;

    REFLECT(ListCell, Widget);
};

/// An interface for the component that fills a list.
class ListSource {
public:
    virtual ~ListSource() = default;
    virtual int32_t GetNumberOfCells(ListView& list) = 0;
    /// Along the list. Asked for every row at a reload.
    virtual float GetCellViewSize(ListView& list, int32_t dataIndex) = 0;
    /// Takes a cell with ListView::TakeCell() and draws the row into it. The two indexes are the same.
    virtual Ref<ListCell> GetCellView(ListView& list, int32_t dataIndex, int32_t cellIndex) = 0;
};

/// A scroll view of rows that exist only while they are in view. It makes its own content. Its padding lies before
/// the first row and after the last, and is no part of any length or position below.
class ListView : public ScrollView {
public:
    NESTED_ENUM(Direction, Down, Right);

    /// A new cell was made from a template, and is about to be drawn for the first time.
    Callback<Ref<ListCell>> cellCreated;

    /// The list loads late in the frame, unless it is reloaded before.
    template <class Source>
    void SetSource(Source* value) {
        source = Ref<ListSource>(value, value);
        reloadPending = true;
    }
    /// A spare cell of that template, or a new one; shown, and below the content.
    template <class Cell>
    Ref<Cell> TakeCell(const Ref<Cell>& cellTemplate) {
        return TakeAnyCell(cellTemplate).template As<Cell>();
    }

    /// Asks the source for everything again and shows the place `position`: 0 is the start, 1 the end.
    void ReloadData(float position = 0);
    void ReloadDataKeepPosition();
    /// RefreshCellView() for the rows in view.
    void RefreshActiveCellViews();

    struct Jump {
        /// The place in the view (0 its start, 1 its end) that the place in the row (likewise) is brought to.
        float viewOffset = 0;
        float cellOffset = 0;
        /// Whether the gaps on either side count as a part of the row.
        bool withGaps = false;
        float seconds = 0;
        /// Within the call if the jump takes no time. A drag or a reload ends a slow jump without it.
        Callback<> done;
    };
    /// As near as the list can scroll. The row count stands for the end of the list, and any other index out of
    /// range for the first or last row.
    void JumpToRow(int32_t dataIndex, const Jump& jump);
    void JumpToRow(int32_t dataIndex);

    bool IsVertical() const { return direction == Direction::Down; }
    void SetDirection(Direction value);
    /// How long the rows are across the list. 0, the default, makes them as long as the view; with more, the list
    /// scrolls across as well, from its start.
    float CrossLength() const { return crossLength; }
    void SetCrossLength(float value);
    float Gap() const { return gap; }
    /// As of the last reload.
    int32_t RowCount() const { return static_cast<int32_t>(rowStarts.size()) - 1; }
    /// The scroll position at which the row is at the start of the view; for the row count, the end of the rows.
    float RowPosition(int32_t dataIndex) const;
    float VisibleLength();
    /// The highest scroll position.
    float ScrollSize() { return ScrollRange()[Axis()]; }
    float ScrollPosition() { return ScrollOffset()[Axis()]; }
    void SetScrollPosition(float position);
    /// The position as ReloadData() takes it.
    float ScrollFactor() { return InverseLerp(0, ScrollSize(), ScrollPosition()); }

    /// Whether a finger that came down on the list is still down. A list whose rows come in by themselves holds them
    /// back meanwhile, so that the row under the finger is still the row that a tap reaches when it lifts.
    bool IsHeld() const;

    /// The rows in view, in order.
    std::vector<Ref<ListCell>> ActiveCells() const;
    /// Empty unless that row is in view.
    Ref<ListCell> CellAt(int32_t dataIndex) const;

    /// The rows come and go, so they have no say in the list's size.
    bool Scrolls(int /*axis*/) const override { return true; }

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    Ref<UIRect> FindContent() override;

private:
    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        Callback<> done;
    };

    int Axis() const { return IsVertical() ? kAxisY : kAxisX; }
    int CrossAxis() const { return IsVertical() ? kAxisX : kAxisY; }
    void ShapeContent();
    Direction GetDirection() const { return direction; }
    Ref<ListCell> TakeAnyCell(const Ref<ListCell>& cellTemplate);
    void Reload();
    void MeasureRows();
    float RowSize(int32_t dataIndex) const;
    std::pair<int32_t, int32_t> RowsInView();
    void ShowRowsInView();
    void DropRowsOutside(int32_t first, int32_t end);
    int32_t EndRow() const { return firstRow + static_cast<int32_t>(activeCells.size()); }
    Ref<ListCell> MakeRow(int32_t dataIndex);
    void Recycle(const Ref<ListCell>& cell);
    void StepGlide();

    Direction direction = Direction::Down;
    float gap = 0;
    float crossLength = 0;
    /// The cross length that the content was last given.
    float shapedLength = 0;

    Ref<ListSource> source;
    bool reloadPending = false;
    /// Where each row starts, and then where one more would.
    std::vector<double> rowStarts{0};
    /// The rows from `firstRow` on. A row that the source failed to make is an empty entry.
    std::vector<Ref<ListCell>> activeCells;
    int32_t firstRow = 0;
    std::vector<Ref<ListCell>> spareCells;
    /// To take back if the source throws while drawing it.
    Ref<ListCell> lastTaken;
    bool showingRows = false;
    /// Counts reloads, so that a walk over the rows can tell when the source caused one.
    int32_t revision = 0;
    std::optional<Glide> glide;

    REFLECT(ListView, ScrollView, FIELDS(gap, crossLength), FIELD_AS(direction, "rowDirection"),
            PROPERTY("direction", GetDirection, SetDirection));
};
