#pragma once

#include "engine/base/DateTime.h"
#include "protocol/Forward.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Toggle;
class UIDiceBoard;
class UIExchangeBoard;
class UIRaffleBoard;

/// The window of the time-limited events: a tab for each event still open, each showing the board of its kind (the
/// exchange, the raffle or the dice). Its class-wide part is what the boards and the red dots read: each kind's two
/// deadlines, and whether the event record has been fetched in this run.
///
/// Its creation runs as the root loads it, so that a window made again starts a new registry before its first opening
/// fills it from the record that the hub has just fetched.
class InterEvent : public InterBase, public IOldLoad {
public:
    /// One kind of event's deadlines, as the server's wall clock reads them.
    class InGameEvent {
    public:
        InGameEvent(int32_t eventType, DateTime endTime, DateTime exitTime)
            : _eventType(eventType), _endTime(endTime), _exitTime(exitTime) {}

        /// The event's coin still drops.
        bool isEvent() const;
        /// The event has not ended.
        bool isExitEvent() const;
        /// To the end of the drop, and to the end of the event; negative once past.
        TimeSpan remainTime() const;
        TimeSpan remainEndTime() const;

        int32_t _eventType = 0;
        DateTime _endTime;
        DateTime _exitTime;
    };

    /// The kinds of event that the schedule rows name, one for each board.
    static constexpr int32_t kExchange = 1;
    static constexpr int32_t kRaffle = 2;
    static constexpr int32_t kDice = 3;

    /// The event kind of a schedule row, 0 without one.
    static int32_t tblEventType(int32_t id);
    /// The item that an event's coin is, 0 without a schedule row.
    static int32_t tblEventIcon(int32_t id);
    /// The record's events of kind `type`, in its order; none before the record is fetched.
    static std::vector<Shared<Zelqor::Struct::_EventGacha>> EventsOfType(int32_t type);
    /// Takes the deadlines from the event record, the first event of each kind winning. Once it holds any, it is kept
    /// until the window is made again, even what the red dots took from the record of the log-in.
    static void SetTime();
    /// Fetches the event record, and asks the red dot of board `nType` (1-3) again when it comes.
    static void GetEventData(int32_t nType);
    /// The kind's deadlines, if the event record had that kind.
    static const InGameEvent* Find(int32_t eventType);

    /// The red dots of the exchange, the raffle and the dice. Before the record is fetched, holding enough of the
    /// board's coin fetches it and answers false.
    static bool BadgeCheckEventBoard1(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckEventBoard2(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckEventBoard3(const BadgeManager::Arguments& arguments);

    /// Shows a tab for each event still open; without one it says so and stays closed. No board opens before a tab
    /// is chosen.
    void OnOpen() override;
    void OnClose() override;
    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    /// Closes every board and opens the one of `tab` (0 exchange, 1 raffle, 2 dice).
    void OnTab(int32_t tab);
    /// Closes the exchange's quantity popup, whose limits a new day has changed.
    void CloseBuyQuantity();

    /// By event kind.
    static inline std::map<int32_t, InGameEvent> _dicEvent;
    /// The window has opened or the record has been fetched in this run.
    static inline bool _open = false;

protected:
    void OnCreate() override;

private:
    Ref<UIExchangeBoard> uiExchangeBoard;
    Ref<UIRaffleBoard> uiRaffleBoard;
    Ref<UIDiceBoard> uiDiceBoard;
    /// Element `type - 1` is the tab of event kind `type`.
    std::vector<Ref<Toggle>> toggle;
    /// Under the exchange and the raffle.
    Ref<SceneObject> goBaseBox;
    Ref<SceneObject> goDiceBox;
    /// Hidden at each tab change, and shown by nothing.
    Ref<SceneObject> goDiceText;

    REFLECT(InterEvent, InterBase,
            FIELDS(uiExchangeBoard, uiRaffleBoard, uiDiceBoard, toggle, goBaseBox, goDiceBox, goDiceText),
            OPERATIONS(OnTab0, OnTab1, OnTab2, OnTab, CloseBuyQuantity, BadgeCheckEventBoard1, BadgeCheckEventBoard2,
                       BadgeCheckEventBoard3));
};
