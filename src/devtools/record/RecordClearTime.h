#pragma once

#include "battle/stage/StageManager.h"
#include "core/singletons/SingletonBase.h"
#include "engine/Prelude.h"
#include "protocol/enums/BattleEnums.h"

#include <fstream>

/// Writes one line per zone, start and end time, kind, clear time and outcome, into a table for a spreadsheet. Nothing
/// in the game switches it on: a developer does, from a debugger or a test.
class RecordClearTime : public SingletonBase<RecordClearTime> {
public:
    /// Setting it makes the recorder when needed and opens or closes its file.
    static bool Recording() { return recording; }
    static void Recording(bool value);

    /// True starts a new file under the data folder's developer files, named from the local time alone.
    void Record(bool record);
    void SetZoneStartTime();
    /// A line, if a zone was started and the file is open. The start is kept for the next end.
    void SetZoneEndTime(uint32_t zoneId, Zelqor::Enum::eZONETYPE zoneType, float clearTime,
                        StageManager::BattleResultType battleResult);

    /// Empty while no file is open.
    const std::string& FilePath() const { return path; }

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    static inline bool recording = false;

    DateTime zoneStartTime = DateTime::MinValue();
    std::optional<std::ofstream> sw;
    std::string path;

    REFLECT(RecordClearTime, Component);
};
