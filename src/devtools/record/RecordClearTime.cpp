/*
 * Writes a CSV line for each zone end while a file is open. Record(true) opens the file and writes
 * the heading, SetZoneStartTime() stores the start, and SetZoneEndTime() writes the line from it.
 * The stream in sw decides whether anything is written, so after a failed opening the zone ends
 * have no effect.
 */
#include "devtools/record/RecordClearTime.h"

#include "engine/os/files/Paths.h"
#include "engine/render/Screen.h"
#include "engine/render/devgui/DevGui.h"

DEFINE_TYPE(RecordClearTime);

namespace {

/// The banner's letters are this high on any screen.
constexpr float kBannerPixels = 50;

} // namespace

void RecordClearTime::Recording(bool value) {
    recording = value;
    if (const Ref<RecordClearTime> recorder = Inst())
        recorder->Record(value);
}

void RecordClearTime::Record(bool record) {
    if (!record) {
        if (sw)
            sw.reset();
        path.clear();
        Log::Info("Stop Record Clear Time");
        return;
    }
    // The old file is closed first, so a failure below leaves no file open and an empty path.
    sw.reset();
    path.clear();
    // MinValue means that no zone has started: a zone already running when recording begins writes
    // no line.
    zoneStartTime = DateTime::MinValue();
    std::string file;
    try {
        file = Format("{0}/ClearTime_{1}.csv", Paths::DeveloperFiles(), Time::LocalNow().ToString("yyMMddHHmmss"));
    } catch (const std::system_error&) {
        return;
    }
    std::ofstream stream(file, std::ios::trunc);
    if (!stream)
        return;
    stream << "StartTime,EndTime,ZoneID,ZoneType,ClearTime,BattleResult\n" << std::flush;
    sw = std::move(stream);
    path = file;
    Log::Info("Start Record Clear Time");
}

void RecordClearTime::SetZoneStartTime() {
    zoneStartTime = Time::LocalNow();
}

void RecordClearTime::SetZoneEndTime(uint32_t zoneId, Zelqor::Enum::eZONETYPE zoneType, float clearTime,
                                     StageManager::BattleResultType battleResult) {
    if (zoneStartTime == DateTime::MinValue() || !sw)
        return;
    *sw << Format("{0},{1},{2},{3},{4},{5}", zoneStartTime.ToString("HHmmss"), Time::LocalNow().ToString("HHmmss"),
                  zoneId, EnumName(zoneType), clearTime, EnumName(battleResult))
        << '\n'
        << std::flush;
}

void RecordClearTime::OnLateUpdate() {
    // Converts screen pixels to the window's units: on a screen twice kWidth wide, 50 becomes 25.
    DevGui::Banner("Recording Clear Time", {0, 0}, kBannerPixels * DevGui::kWidth / Screen::Size().x, Color::White());
}

void RecordClearTime::OnDestroy() {
    sw.reset();
    SingletonBase::OnDestroy();
}
