#pragma once

#include "engine/Prelude.h"

class ScrollView;

/// What the two recycling containers share: a pool of rows, just enough to cover the view, that follows the scrolling.
/// Lengths and positions are whole design units along the list, from its start.
class ReuseScrollBase : public Component {
public:
    NESTED_ENUM(ScrollDirection, None, Horizontal, Vertical);

    /// Draws one row again if it is in the pool. With -1, draws every slot.
    void UpdateData(int32_t index);
    /// Brings the row to the start of the view, or as near as the list scrolls.
    void ScrollTo(int32_t index);
    /// Of the scroll view, along the list.
    void SetSize(float length);

    int32_t ItemCount() const { return rowCount; }
    Vec2 GetItemPosition(int32_t index) const;
    int32_t GetContentPosition() const;
    /// Scrolls back by `offset`.
    void SetContentOffset(int32_t offset);
    /// The length of the first `index` rows, or in reverse of the last, each with the gap that follows it.
    int32_t GetContentSize(int32_t index, bool skipLastSpace = false, bool reverse = false) const;
    virtual int32_t GetItemSize(int32_t index) const = 0;

    /// A new row object is to show its first row, a frame after the count was set.
    Callback<int32_t /*index*/, Ref<SceneObject>> onResetData;
    /// A row object is to show a row. UpdateData(-1) also passes indexes past the end, and slots with no object yet.
    Callback<int32_t /*index*/, Ref<SceneObject>> onUpdateData;
    /// Unless it is set, the one on this object.
    Ref<ScrollView> scrollRect;
    /// The template of a row: unless it is set, the first child of the content.
    Ref<SceneObject> baseItem;
    int32_t spacing = 0;

protected:
    /// Of `count` rows and their gaps.
    virtual int64_t RowsLength(int32_t count, bool reverse) const = 0;
    virtual int32_t VisibleLength() const = 0;
    /// Whether UpdateData(-1) also hides the objects that have no row.
    virtual bool HidesSpareRows() const = 0;

    /// Takes the direction from the scroll view, and measures and hides the template.
    void SetUp();
    /// Finds the scroll view, unless the template named one.
    void FindScrollView();
    /// A size's part along the list; 0 without a direction.
    int32_t Along(Vec2 size) const;
    void ResizeContent();
    /// Sizes the pool for rows as small as `smallestRow`, and hides the objects that it no longer needs.
    void ResizePool(int32_t smallestRow);
    void BindAll();

    ScrollDirection scrollDirection = ScrollDirection::None;
    Vec2 sizeBaseItem;
    int32_t rowCount = 0;
    /// The row in the first slot.
    int32_t startIndex = 0;
    /// The slots in use, which are the first of `listItem`.
    int32_t showCount = 0;
    std::vector<Ref<SceneObject>> listItem;
    /// Where the content was when the pool was last fitted to it.
    int32_t lastPosition = 0;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    int Axis() const;
    void SetItem(int32_t slot, bool created);

    /// False while a slot in use waits for its object.
    bool loadItems = true;

    REFLECT(ReuseScrollBase, Component, FIELDS(spacing), OPTIONAL_FIELDS(scrollRect, baseItem));
};
