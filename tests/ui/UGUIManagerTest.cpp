/*
 * Drives the real panel root through loading, opening, closing, sweeping and removing, with small
 * XML templates written to the file names of registered panels. The panels and their callbacks add
 * entries to one shared journal, and TakeNotes returns and empties it, so an expected string
 * states both what happened and in which order. A template has to be written before its panel is
 * loaded or warmed up, since the file is not read again for a template already built. Destruction
 * and layout may take effect in a later frame, hence the StepFrames between an action and its
 * check.
 */
#include "engine/base/events/Unconnected.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/UserSetting.h"
#include "support/ExpectLog.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UIHooks.h"
#include "ui/UITest.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/popups/InterWait.h"

// A panel that notes its creation and its language changes, and hands its closing to the test. It
// has to stay outside the unnamed namespace below: UITest befriends the global NotingPanel, and
// without that the protected Note could not be called here.
class NotingPanel : public InterBase {
public:
    // The callback runs after the base has closed the panel, so a handler that throws or destroys
    // things cannot cut the base's own work short. Some tests close panels without setting
    // `closed`, and rely on an empty callback doing nothing.
    void OnClose() override {
        InterBase::OnClose();
        closed();
    }
    void UpdateLanguage() override { UITest::Note("language " + UIType()); }

    Callback<> closed;
    // Reflected, so that a template can set it as an attribute. Tests read it back to tell which
    // version of a file a panel was built from, or whether its key was localised.
    std::string caption;

private:
    void OnCreate() override { UITest::Note("created"); }

    REFLECT(NotingPanel, InterBase, FIELDS(caption));
};
DEFINE_TYPE(NotingPanel);

// Adds nothing but the IOldLoad base, which moves OnCreate from the first opening to the loading.
class EagerPanel : public NotingPanel, public IOldLoad {
    REFLECT(EagerPanel, NotingPanel);
};
DEFINE_TYPE(EagerPanel);

namespace {

using enum UGUIManager::UIGroup;
using Root = UGUIManager;

/// Stands templates of its own in for those of registered panels.
class UGUIManagerTest : public UITest {
protected:
    // Writes the template where the root will look for this panel. The type has to be a registered
    // one, because the search result is dereferenced as it is. A second call overwrites the file,
    // but leaves a template already built from it as it was.
    void Define(std::string_view type, const std::string& xml = R"(<Stack script="NotingPanel"/>)") {
        const auto panel = std::ranges::find(RegisteredPanels(), type, &RegisteredPanel::type);
        folder.Write(Format("{0}.xml", panel->fileName), xml);
    }
    // Writes the default template before it opens the panel. A test with a template of its own
    // calls Define and Root::Open instead, or this would overwrite its file.
    Ref<NotingPanel> Open(std::string_view type) {
        Define(type);
        return Root::Open(type).As<NotingPanel>();
    }
};

TEST_F(UGUIManagerTest, APanelIsLoadedHiddenKeptAndReplacedOnceRemoved) {
    Define("InterMail");
    const Ref<InterBase> mail = Root::GetUI("InterMail");
    EXPECT_EQ(mail->Object()->Parent(), Layer(Window));
    EXPECT_FALSE(Root::IsOpened("InterMail"));
    // Loading alone does not create the panel: OnCreate waits for the first opening, two lines
    // below.
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(Root::Open("InterMail"), mail);
    EXPECT_EQ(TakeNotes(), "created");

    // The root forgets the panel at once, while its object lives on until a later frame. That
    // overlap is what the sweep of hidden panels below has to cope with: two panels of one type
    // exist, and just the old one may go.
    Root::RemoveUI("InterMail");
    EXPECT_FALSE(Root::IsLoad("InterMail"));
    const Ref<InterBase> second = Root::Open("InterMail");
    EXPECT_NE(second, mail);
    Root::RemoveHideUI();
    EXPECT_TRUE(Root::IsOpened("InterMail")) << "the removed one, not yet gone, took its successor along";

    Root::ReOpen("InterMail");
    StepFrames(2);
    // A Ref turns false when its object is destroyed. ReOpen replaces the instance rather than
    // showing it again, so `second` is gone as well although the type is open.
    EXPECT_FALSE(mail || second);
    EXPECT_TRUE(Root::IsOpened("InterMail"));
}

TEST_F(UGUIManagerTest, AnEagerPanelIsCreatedAsItLoads) {
    Define("InterRaid", R"(<Stack script="EagerPanel"/>)");
    // The object is still inactive, so the "created" noted below comes from the loading and not
    // from an opening.
    EXPECT_FALSE(Root::GetUI("InterRaid")->Object()->ActiveSelf());
    EXPECT_EQ(TakeNotes(), "created");
}

TEST_F(UGUIManagerTest, WhatCannotBeLoadedIsEmpty) {
    // A template without a script has no panel to hand out, so the result is empty although the
    // file exists.
    Define("InterMail", "<Stack/>");
    EXPECT_FALSE(Root::GetUI("InterMail"));
    EXPECT_FALSE(Root::Open("InterNowhere"));
    // An unknown type falls back to the Window group instead of failing.
    EXPECT_EQ(Root::GetUIGroup("InterNowhere"), Window);
    EXPECT_FALSE(Open("InterRank")->LoadUI<Text>("no/such/file"));

    // With the root destroyed, the static entry points still have to answer: those with a result
    // return an empty or false one, and RemoveAll and the message box just have to come back. The
    // frames at the end give deferred work the chance to run without a root.
    Root::Inst()->Object()->DestroyNow();
    EXPECT_FALSE(Root::GetUI<InterWait>());
    EXPECT_FALSE(Root::WarmUp());
    EXPECT_FALSE(Root::CloseLastUI());
    Root::RemoveAll();
    MessageBox::Set("lost");
    StepFrames(2);
}

TEST_F(UGUIManagerTest, WarmingUpBuildsTheListedTemplatesAFrameApartForTheirFirstLoading) {
    const std::span<const std::string_view> warmed = PanelsToWarm();
    ASSERT_GE(warmed.size(), 2U);
    // InterMail is the control: it is not expected in the warmed list, so it shows what happens to
    // a panel without a prepared template.
    for (const std::string_view type : {warmed.front(), warmed[1], std::string_view("InterMail")})
        Define(type, R"(<Stack script="NotingPanel" caption="before"/>)");
    int frames = 0;
    for (const TaskHandle warmUp = Root::WarmUp(); warmUp.IsRunning(); ++frames)
        StepFrames();
    // With one template per frame, n templates have at least n - 1 frames between them: three
    // would take two or more.
    EXPECT_GE(frames, std::ssize(warmed) - 1);
    EXPECT_FALSE(Root::IsLoad(warmed.front())) << "only the templates are built";

    // The files change after the warm-up and before the first loading, so a caption of "before"
    // can come from nothing but a template that was kept.
    for (const std::string_view type : {warmed.front(), warmed[1], std::string_view("InterMail")})
        Define(type, R"(<Stack script="NotingPanel" caption="after"/>)");
    const auto caption = [](std::string_view type) { return Root::GetUI(type).As<NotingPanel>()->caption; };
    EXPECT_EQ(caption(warmed.front()), "before");
    EXPECT_EQ(caption(warmed[1]), "before");
    EXPECT_EQ(caption("InterMail"), "after") << "a panel that is not warmed up reads its file as it loads";
}

// A kept panel needs no template: its own is let go of as it loads, so that one removed and loaded again, or one
// warmed up after it loaded, reads its file anew.
TEST_F(UGUIManagerTest, ALoadedPanelLetsGoOfItsTemplateAndTheWarmUpLeavesItAlone) {
    const std::string_view warmed = PanelsToWarm().front();
    const auto caption = [](std::string_view type) { return Root::GetUI(type).As<NotingPanel>()->caption; };
    for (const std::string_view type : {warmed, std::string_view("InterMail")})
        Define(type, R"(<Stack script="NotingPanel" caption="before"/>)");
    const auto file = std::ranges::find(RegisteredPanels(), "InterMail", &RegisteredPanel::type)->fileName;
    // This Ref points at the template itself and does not keep it alive, so it can show when the
    // template is freed. The assertion after it matters: had nothing been built, the later check
    // for an empty Ref would pass without proving anything.
    const Ref<SceneObject> original = Resources::LoadTemplate(file);
    ASSERT_TRUE(original);
    EXPECT_EQ(caption("InterMail"), "before");
    EXPECT_FALSE(original) << "the template is freed once the panel is made";
    EXPECT_EQ(caption(warmed), "before");
    // Both panels are loaded by now. If the warm-up built a template for `warmed` again, it would
    // hold the old file, and the loop below would read "before".
    for (const TaskHandle warmUp = Root::WarmUp(); warmUp.IsRunning();)
        StepFrames();

    for (const std::string_view type : {warmed, std::string_view("InterMail")}) {
        Define(type, R"(<Stack script="NotingPanel" caption="after"/>)");
        Root::RemoveUI(type);
        EXPECT_EQ(caption(type), "after") << type;
    }
}

TEST_F(UGUIManagerTest, OnlyPanelsWithoutAClassAreListedAsUnconnected) {
    // Counting the lines, rather than looking for one, also catches a panel that is listed twice.
    // The expected number is 0 when a type of the panel's name is found and 1 when it is not.
    const std::vector<std::string> lines = Unconnected::Lines();
    for (const RegisteredPanel& panel : RegisteredPanels())
        EXPECT_EQ(std::ranges::count(lines, Format("panel {0}", panel.type)), TypeInfo::Find(panel.type) ? 0 : 1);
}

TEST_F(UGUIManagerTest, TheBackKeyTakesSubWindowsThenTheLastRaisedOfTheFrontLayer) {
    folder.Write("Sub.xml", R"(<Stack script="NotingPanel"/>)");
    for (const char* type : {"InterMail", "InterRank", "InterShop", "InterGrowth", "InterInGame", "InterWinterEvent"})
        Open(type)->closed = [type] { Note(type); };
    // Opening InterMail again makes it the last raised, although five panels were opened after it.
    const Ref<NotingPanel> sub = Open("InterMail")->LoadUI<NotingPanel>("Sub");
    sub->closed = [] { Note("sub"); };
    sub->OnOpen();
    TakeNotes();
    // CloseLastUI returns false when nothing is left that the key may close, which ends the loop.
    while (Root::CloseLastUI()) {
    }
    // The layer counts before the order of opening: InterGrowth was opened after InterShop and
    // still closes after it. InterInGame and InterWinterEvent are open too, but the back key
    // leaves them alone.
    EXPECT_EQ(TakeNotes(), "sub InterMail InterRank InterShop InterGrowth");
}

/// A sub-window of the kit whose script is no IClose, as most of them are: it closes by its X alone.
class NotingDialog : public Component {
public:
    // Listed under OPERATIONS, so that it can be called by name, without an interface. The
    // object's name goes to the callback first, which tells the dialogs of one template apart.
    void OnClose() {
        closed(Object()->Name());
        Object()->SetActive(false);
    }

    // Shared by all dialogs, because they come out of templates and a test has no instance to set
    // it on beforehand. The handler set below captures nothing, so it stays valid after its test
    // has ended.
    static inline Callback<std::string> closed;

    REFLECT(NotingDialog, Component, OPERATIONS(OnClose));
};
DEFINE_TYPE(NotingDialog);

// Each press of the back key takes one layer, the frontmost, as its X would: an open drop-down's list, then a dialog
// raised over a dialog, then that one, and only then the window. A dialog whose own script is an IClose (here the
// panel's sub-window) is closed by it, once; a dialog without a close button is no layer of its own.
TEST_F(UGUIManagerTest, TheBackKeyClosesOneLayerAtATimeAsItsCloseButtonDoes) {
    folder.Write("Sub.xml", R"(<Dialog script="NotingPanel" title="sub"/>)");
    Define("InterMail", R"(<Window script="NotingPanel" title="mail">
      <DropDown name="sort" options="new,old"/>
      <Dialog script="NotingDialog" name="outer" title="outer" floating="true">
        <DropDown name="filter" options="all,some"/>
        <Dialog slot="overlay" script="NotingDialog" name="inner" title="inner"/>
      </Dialog>
      <Dialog script="NotingDialog" name="plain" title="plain" close="" floating="true"/>
    </Window>)");
    NotingDialog::closed = [](std::string name) { Note(std::move(name)); };
    const Ref<NotingPanel> mail = Root::Open("InterMail").As<NotingPanel>();
    mail->closed = [] { Note("mail"); };
    const Ref<NotingPanel> sub = mail->LoadUI<NotingPanel>("Sub");
    sub->closed = [] { Note("sub"); };
    StepFrames();
    // The open list belongs to the outer dialog, over which the inner one is raised, and it still
    // has to go before both.
    Get<DropDown>("filter")->Open();
    ASSERT_TRUE(Get<DropDown>("filter")->IsOpen());

    // Presses the key once and tells three results apart: "none" when nothing took it, an empty
    // string when something closed without a note, as a drop-down's list does, and otherwise the
    // names of what closed.
    const auto back = [] {
        const bool taken = Root::CloseLastUI();
        StepFrames();
        return taken ? TakeNotes() : std::string("none");
    };
    TakeNotes();
    EXPECT_EQ(back(), "");
    EXPECT_FALSE(Get<DropDown>("filter")->IsOpen());
    EXPECT_EQ(back(), "inner");
    EXPECT_EQ(back(), "outer");

    // The sub-window is opened after the dialogs are gone, so it is the frontmost layer for the
    // next press.
    sub->OnOpen();
    Get<DropDown>("sort")->Open();
    Get<DropDown>("sort")->Close();
    TakeNotes();
    EXPECT_EQ(back(), "sub") << "a list that closed by itself is no layer";
    EXPECT_EQ(back(), "mail");
    EXPECT_EQ(back(), "none");
}

// An overlay that only shows the battle is passed by: the back key closes the window that the player opened, and the
// overlay of the match, which belongs to the battle's own screen, is not drawn while that window is open.
TEST_F(UGUIManagerTest, TheBackKeyPassesByTheBattlesOverlaysWhichHideBelowWindows) {
    // The two templates differ in belowWindows alone, so that attribute accounts for the different
    // alpha once a window is open.
    Define("InterPVPToast",
           R"(<Stack script="NotingPanel" FadeGroup.blocksPointer="false" PassiveOverlay.belowWindows="true"/>)");
    Define("InterRaidToast",
           R"(<Stack script="NotingPanel" FadeGroup.blocksPointer="false" PassiveOverlay.belowWindows="false"/>)");
    const Ref<NotingPanel> match = Root::Open("InterPVPToast").As<NotingPanel>();
    const Ref<NotingPanel> raid = Root::Open("InterRaidToast").As<NotingPanel>();
    // The overlay is hidden through the alpha of its FadeGroup and not by closing it. That is why
    // it still counts as opened while it cannot be seen.
    const auto alpha = [](const Ref<NotingPanel>& panel) { return panel->GetComponent<FadeGroup>()->Alpha(); };
    StepFrames();
    EXPECT_EQ(alpha(match), 1);
    EXPECT_FALSE(Root::IsWindowOpen());

    const Ref<NotingPanel> mine = Open("InterMineMap");
    mine->closed = [] { Note("mine"); };
    // The overlay follows the window a frame later, both here and after the window has closed.
    StepFrames();
    EXPECT_TRUE(Root::IsWindowOpen());
    EXPECT_EQ(alpha(match), 0);
    EXPECT_EQ(alpha(raid), 1) << "the raid's overlay shows over any window";

    TakeNotes();
    EXPECT_TRUE(Root::CloseLastUI());
    EXPECT_EQ(TakeNotes(), "mine");
    EXPECT_TRUE(match->IsOpened() && raid->IsOpened());
    StepFrames();
    EXPECT_EQ(alpha(match), 1);
    EXPECT_FALSE(Root::CloseLastUI()) << "with only the overlays left, the back key is the game's";
}

// The overlay is closable like any panel: the back key lifts it, and the window beneath waits for the next one.
TEST_F(UGUIManagerTest, TheBackKeyLiftsTheWaitOverlayBeforeTheWindowBeneath) {
    const Ref<NotingPanel> growth = Open("InterGrowth");
    growth->closed = [] { Note("growth"); };
    // Shown after InterGrowth was opened, so the overlay lies over it and takes the first press.
    InterWait::Show(true);
    TakeNotes();
    EXPECT_TRUE(Root::CloseLastUI());
    EXPECT_FALSE(IsShown("InterWait"));
    EXPECT_TRUE(growth->IsOpened());

    StepFrames();
    EXPECT_TRUE(Root::CloseLastUI());
    // The journal was not emptied between the two presses, so a single "growth" also shows that
    // the first one did not reach the window.
    EXPECT_EQ(TakeNotes(), "growth");
}

TEST_F(UGUIManagerTest, SweepsSurvivePanelsThatDestroyOpenAndThrow) {
    UIHooks::hubWindowsClosed.Connect([] { Note("hub"); });
    Open("InterInGame");
    const Ref<NotingPanel> mail = Open("InterMail"), rank = Open("InterRank"), growth = Open("InterGrowth");
    // Changes the set of panels while CloseAll is going through it: a sibling is destroyed at
    // once, the panel itself is removed, a new one is opened, and then an exception leaves the
    // handler. The sweep has to finish with the others in spite of all that.
    mail->closed = [&] {
        rank->Object()->DestroyNow();
        Root::RemoveUI("InterMail");
        Open("InterShop");
        throw std::runtime_error("a faulty window");
    };
    InterWait::Show(true);
    {
        // The exception ends up in the log and not in the caller. The block limits the expectation
        // to this one sweep.
        const ExpectLog expected("a faulty window");
        Root::CloseAll();
    }
    // Notes such as the creation of InterShop may come before it, but "hub" has to be last: it
    // tells that the windows are closed, so it must wait for the one opened during the sweep too.
    EXPECT_THAT(TakeNotes(), testing::EndsWith("hub"));
    EXPECT_FALSE(growth->IsOpened() || Root::IsOpened("InterShop") || IsShown("InterWait"));

    Root::RemoveAll();
    StepFrames();
    EXPECT_FALSE(mail || growth);
    // RemoveAll spares InterInGame, which stays open while the closed windows are destroyed.
    EXPECT_TRUE(Root::IsOpened("InterInGame"));
}

TEST_F(UGUIManagerTest, AlwaysOnTopObjectsStayInFrontAndDieWithTheirPanel) {
    // Builds a panel with a child that moves to the Window layer and asks to stay on top there.
    // The child gets its own name, so that it can be found outside its panel.
    const auto withMarker = [](const char* name) {
        return Format(R"(<Stack script="NotingPanel"><Stack name="{0}" UIGroupChange.uiGroupName="Window"
                         alwaysTop="true"/></Stack>)",
                      name);
    };
    Define("InterShop", withMarker("first"));
    Define("InterGrowth", withMarker("second"));
    Root::Open("InterShop");
    Root::Open("InterGrowth");
    StepFrames();
    Root::RemoveUI("InterShop");
    StepFrames();
    // The marker no longer sits below its panel, so it would outlive it if the two were not tied
    // together.
    EXPECT_FALSE(Find("first"));

    Open("InterMail");
    // The last child is drawn in front. InterMail was opened after the marker came in, and would
    // be last if the marker did not keep its place.
    EXPECT_EQ(Layer(Window)->Children().back()->Name(), "second");
}

TEST_F(UGUIManagerTest, FixesFromTheTableApplyAtLoadOpenAndClose) {
    auto& fixes = TableManager::instance().mTableUIFix;
    // The row's type picks the moment: 1 at loading, 2 at opening, 3 at closing. Each text carries
    // its number, so the label shows which fix was applied last.
    for (const int32_t type : {1, 2, 3})
        fixes.Set(type,
                  MakeShared<_TABLE_UIFIX>(_TABLE_UIFIX{
                      .file = "InterInventory2",
                      .type = type,
                      .target = {.path = "label", .assemblyName = "Zelqor", .typeName = "Text", .memberName = "text"},
                      .valueText = Format("fix {0}", type)}));
    Define("InterInventory", R"(<Stack script="NotingPanel"><Text name="label"/></Stack>)");
    const Ref<InterBase> panel = Root::GetUI("InterInventory");
    EXPECT_EQ(TextOf("label"), "fix 1");
    panel->OnOpen();
    EXPECT_EQ(TextOf("label"), "fix 2");
    panel->OnClose();
    EXPECT_EQ(TextOf("label"), "fix 3");
}

TEST_F(UGUIManagerTest, AChangeOfLanguageRedoesOpenPanelsAndDropsHiddenOnes) {
    Define("InterMail", R"(<Stack script="NotingPanel" caption="@UI_cancel">
        <Text name="keyed" text="@UI_message_1" active="false"/><Text name="missing" text="@no_such_key"/></Stack>)");
    const Ref<NotingPanel> mail = Root::Open("InterMail").As<NotingPanel>();
    Open("InterRank")->OnClose();
    // A leading @ marks a key, in a reflected field like caption as well as in a text. The
    // inactive text is localised too, and a key that is not in the table shows as its own name.
    EXPECT_EQ(TextOf("keyed") + TextOf("missing") + mail->caption, "Noticeno_such_keyCancel");
    TakeNotes();

    UserSetting::ChangeLanguage(UserSetting::kKorean);
    EXPECT_EQ(TextOf("keyed") + mail->caption, "알림취소");
    // An open panel is told of the change and kept. The closed InterRank is unloaded without a
    // note, so its next loading builds it in the new language.
    EXPECT_EQ(TakeNotes(), "language InterMail");
    EXPECT_FALSE(Root::IsLoad("InterRank"));
}

TEST_F(UGUIManagerTest, AChangeOfLanguageReachesTheWorldsTextsAndWhatAHiddenOverlayShowsNext) {
    folder.Write("overhead.xml", R"(<Stack><Text name="overhead" text="@UI_message_1"/></Stack>)");
    // Instantiated without a parent, so it stands outside the hierarchy of the UI root and is not
    // reached through any panel.
    const Ref<SceneObject> actor = Resources::RequireTemplate("overhead")->Instantiate();
    const Ref<InterLoading> loading = UGUIManager::Open<InterLoading>();
    loading->OnClose();
    // The overlay is closed at this point, so its text is found only when inactive objects are
    // included.
    const auto tip = [&] { return loading->GetComponentInChildren<Text>(Inactive::Include)->GetText(); };
    const std::string englishTip = tip();
    ASSERT_EQ(actor->FindDescendant("overhead")->GetComponent<Text>()->GetText(), "Notice");

    UserSetting::ChangeLanguage(UserSetting::kKorean);
    EXPECT_EQ(actor->FindDescendant("overhead")->GetComponent<Text>()->GetText(), "알림");
    EXPECT_EQ(tip(), TableHelper::GetLocalization("UI_Game_Tip_01"));
    // Guards the line above, which would also hold if the tip had the same words in both
    // languages.
    EXPECT_NE(tip(), englishTip);
}

TEST_F(UGUIManagerTest, ACopyThatTheRootDidNotLoadLocalisesWhatCodeLeftAlone) {
    // Shown inactive, so that code can write one of the texts before they wake. Waking then
    // localises the untouched one and must not overwrite "mine".
    const Ref<SceneObject> row =
        Show(R"(<Stack active="false"><Text name="kept" text="@UI_ok"/><Text name="written" text="@UI_ok"/></Stack>)");
    Get<Text>("written")->SetText("mine");
    row->SetActive(true);
    EXPECT_EQ(TextOf("kept") + TextOf("written"), "OKmine");
}

TEST_F(UGUIManagerTest, FontsFollowTheLanguageExceptForNames) {
    const Ref<UGUIManager> root = Root::Inst();
    const FontInfo korean{.font = Typeface::Serif, .materials = {{.outline = 3}, {.shadowOffset = {0, -5}}}};
    // The entry's position is the index of the language's set: 0 is the default and 1 serves
    // Korean here.
    root->Reflection().Find("fontInfo").Set(Value::Of(std::vector{FontInfo(), korean}));
    Show(R"(<Stack><Text name="name" tag="TextName"/><Text name="plain" outline="1"/>
        <Text name="both" style="raised" outline="1"/><Text name="shadowed" style="raised"/></Stack>)");
    UserSetting::ChangeLanguage(UserSetting::kKorean);
    EXPECT_EQ(Get<Text>("name")->GetTypeface(), Typeface::Sans);
    EXPECT_EQ(Get<Text>("plain")->GetTypeface(), Typeface::Serif);
    EXPECT_EQ(Get<Text>("plain")->OutlineWidth(), 1);
    // A raised text takes a material from the Korean set: the first, with an outline of 3, when it
    // is outlined itself, and otherwise the second, with its shadow at -5. The plain text is not
    // raised and keeps its own outline of 1.
    EXPECT_EQ(Get<Text>("both")->OutlineWidth(), 3);
    EXPECT_EQ(Get<Text>("shadowed")->ShadowOffset().y, -5);
    EXPECT_EQ(root->GetFontIndex(22), 0) << "there is no Japanese set";
}

} // namespace
