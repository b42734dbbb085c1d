#pragma once

#include "ui/lists/StepCellView.h"

class Text;

/// Fills the ListView on its object through callbacks, as a list or a grid. Set `onCount` and the painters that you
/// need, then reload:
///
///     scroller->onCount = [self] { return self->mails.Count(); };
///     scroller->onDrawRow = Bind(this, &InterMail::DrawRow);
///     scroller->ReloadData();
class StepScroller : public Component, public ListSource, public StepCellView::Painters {
public:
    /// Shows the start of the list, or with `lastPosition` its end.
    void ReloadData(bool lastPosition = false);
    void ReloadDataKeepPosition();
    void RefreshActiveCellViews();
    Ref<ListView> GetScroller();

    int32_t GetNumberOfCells(ListView& scroller) override;
    float GetCellViewSize(ListView& scroller, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& scroller, int32_t dataIndex, int32_t cellIndex) override;

    /// The number of items, not of rows.
    Delegate<int32_t()> onCount;
    /// Without it, every row is as large as the template.
    Delegate<float(int32_t row)> onCellSize;
    Ref<StepCellView> baseStep;
    /// Shown while there are no rows.
    Ref<Text> textEmpty;

private:
    void OnCreate() override;
    void ShowWhetherEmpty();

    Ref<ListView> _scroller;
    float _cellSize = 0;

    REFLECT(StepScroller, Component, FIELDS(baseStep), OPTIONAL_FIELDS(textEmpty));
};
