#pragma once

#include "engine/math/Color.h"
#include "engine/widgets/controls/ListView.h"

class ConsoleLog;
class Text;

/// The rows of the log console, each in the colour of its kind, and the detail of the row last tapped.
class ConsoleLogScroller : public Component, public ListSource {
public:
    struct LogData {
        /// The log's level, or UIConsole::kTyped.
        int32_t type = 0;
        std::string text;
        /// The detail: a message's stack trace.
        std::string text2;
        /// Seconds since the game started, when the row was listed.
        float time = 0;
    };

    static constexpr float kRowHeight = 30;

    /// Appends a row, stamped with the present time. The list shows it once reloaded.
    void AddText(int32_t type, std::string_view text, std::string_view text2);
    void Clear();
    /// With `atEnd` it shows the newest rows, otherwise the place that it showed.
    void Reload(bool atEnd);
    /// The detail view over the list, with the kind, the time, the text and the detail of that row.
    void ShowDetail(int32_t index);
    void OnCloseDetail();

    /// "Error" to "Exception" for the log's levels; for the rest, the number.
    static std::string KindName(int32_t type);
    /// What the detail view shows of a row.
    static std::string DetailText(const LogData& log);

    const std::vector<LogData>& Logs() const { return logs; }
    Ref<ListView> Scroller();

    int32_t GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& list, int32_t dataIndex, int32_t cellIndex) override;

    /// By the kind of row: the log's levels, typed lines, and one that no row takes.
    std::array<Color, 7> colors{
        Color{1, 0, 0, 1},          Color{1, 0, 0, 1}, Color{1, 235.0f / 255, 4.0f / 255, 1},
        Color{0.5f, 0.5f, 0.5f, 1}, Color{1, 0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1},
        Color{0.5f, 0.5f, 0.5f, 1},
    };

private:
    void OnCreate() override;
    void SetText(const Ref<Text>& label, int32_t index);

    std::vector<LogData> logs;
    Ref<ConsoleLog> baseConsoleLog;
    Ref<SceneObject> goDetail;
    Ref<Text> textDetail;
    Ref<ListView> scroller;

    REFLECT(ConsoleLogScroller, Component, FIELDS(baseConsoleLog, goDetail, textDetail), OPERATIONS(OnCloseDetail));
};
