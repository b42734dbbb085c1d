#pragma once

#include "engine/Prelude.h"

class Text;

/// The round trips of the option rerolls, drawn as bars inside the option window while logging is on. The samples
/// are shared by every graph and outlive them.
class PingGraph : public Component {
public:
    static constexpr size_t kPings = 12;

    /// Logging is on; the chat's developer panel flips it.
    static inline bool bLog = false;

    /// Just before a reroll is sent.
    static void Send();
    /// The statistics afresh, as after a long pause between rerolls.
    static void Reset();
    /// First thing in its reply's handler, whatever the answer.
    static void Response();
    /// The log text into a file under the data folder's developer files.
    void WriteLog();
    /// Where WriteLog() would write now: named from the local time alone.
    static std::string LogPath();

    // What the graph shows.
    static const std::array<float, kPings>& Pings() { return pings; }
    static float Min() { return fMin; }
    static float Max() { return fMax; }
    static int32_t Count() { return count; }
    static bool Sending() { return bSend; }
    static const std::string& LogText() { return sb; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    static inline std::array<float, kPings> pings{};
    static inline DateTime start;
    static inline float fMin = 99;
    static inline float fMax = -99;
    static inline int32_t count = 0;
    static inline std::string sb;
    static inline bool bSend = false;

    Ref<SceneObject> group;
    std::vector<Ref<SceneObject>> bar;
    Ref<SceneObject> max;
    Ref<Text> textAverage;
    Ref<Text> textMinMax;
    float height = 50;
    int32_t lastCount = -1;

    REFLECT(PingGraph, Component, FIELDS(group, bar, max, textAverage, textMinMax), OPERATIONS(WriteLog));
};
