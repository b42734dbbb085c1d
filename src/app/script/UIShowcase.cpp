/*
 * Drives single pieces of the UI framework from small operations, most of them one call each, and
 * gathers what comes back as words in one journal text. OnCreate() brings up the tables, the
 * localization, the UI manager and the message box, and OnStart() then wires the repeater and the
 * list. Note() is the common end of the callbacks for answers and timeouts.
 */
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/Tooltip.h"
#include "ui/lists/StepScroller.h"
#include "ui/pointer/PressTicEvent.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

/// Lets scenarios work the UI framework on its own, with no log-in and no feature. It keeps a journal of the callbacks
/// that it gets. Its scene is tests/scenarios/resources/scenes/Framework.xml.
class UIShowcase : public Component {
public:
    static bool BadgeGift() { return giftWaiting; }

    void Ask(std::string question) {
        // The answer comes later, so the callback checks that the component is still there before
        // it writes.
        const auto answered = [self = Ref(this), question](bool ok) {
            if (self)
                self->Note(question + (ok ? ":ok" : ":cancel"));
        };
        MessageBox::Set(question, answered, 0, MessageBox::BS_OKCANCEL);
    }
    void Wait() { InterWait::Show(true, true, InterWait::kDefaultTime, Bind(this, &UIShowcase::OnTimeout)); }
    void Notify(std::string text) { InterAttention::Set(text, true); }
    void SetGift(bool waiting) {
        // The flag changes first, so that a check which reads BadgeGift() at once gets the new
        // value.
        giftWaiting = waiting;
        BadgeManager::InstanceCheckMethodName("UIShowcase");
    }
    void ChangeLanguage(int32_t language) { UserSetting::ChangeLanguage(language); }
    void NoteLoaded(std::string type) { Note(type + (UGUIManager::IsLoad(type) ? ":loaded" : ":absent")); }
    void Tooltip(Tooltip::TextArgs& args) { args.text = args.tipTag; }

private:
    static constexpr int32_t kRows = 10'000;

    void OnCreate() override {
        TableManager::instance().TempLoads();
        TableHelper::InitLocalization();
        TableHelper::SetLocalization(UserSetting::kEnglish);
        UGUIManager::LoadManager();
        MessageBox::Inst()->LoadResource();
        // It listens for the back key.
        GameData::Inst();
    }
    void OnStart() override {
        repeater->onPressTic = Bind(this, &UIShowcase::OnTic);
        list->onCount = [] { return kRows; };
        // A cell shows its own row number, which lets a scenario tell from the text how far the
        // list has scrolled.
        list->onDrawRow = [](Ref<StepCellView> cell, int32_t row) { cell->Item<Text>(0)->SetText(FormatValue(row)); };
        list->ReloadData();
    }

    bool OnTic() {
        tics->SetText(FormatValue(repeater->Count()));
        return true;
    }
    void OnTimeout() { Note("timeout"); }
    void Note(std::string entry) {
        // After Ask("Sure") is confirmed and a wait runs out, the journal reads "Sure:ok timeout".
        entries.push_back(std::move(entry));
        journal->SetText(Strings::Join(entries, " "));
    }

    // Static because BadgeGift() is, so the value outlives the component and is shared by its
    // instances.
    static inline bool giftWaiting = false;

    Ref<Text> journal;
    Ref<Text> tics;
    Ref<PressTicEvent> repeater;
    Ref<StepScroller> list;
    std::vector<std::string> entries;

    REFLECT(UIShowcase, Component, FIELDS(journal, tics, repeater, list),
            OPERATIONS(BadgeGift, Ask, Wait, Notify, SetGift, ChangeLanguage, NoteLoaded, Tooltip));
};

DEFINE_TYPE(UIShowcase);
