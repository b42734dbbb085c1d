#pragma once

#include "engine/input/Input.h"
#include "engine/math/NumberList.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Canvas.h"
#include "support/Frames.h"
#include "support/ShownScreen.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A canvas of bare widgets, untouched by the game's kit and theme, that is operated through the real input path.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() {
        UseVirtualTime();
        folder.Write("theme.xml", "<Theme/>");
        for (const std::string name : {"Button", "Toggle", "Slider", "DropDown", "InputField", "Grid", "ListView",
                                       "ScrollView", "Text", "Image", "Row", "Column", "Canvas"})
            folder.Write("kit/" + name + ".xml", "<Template><" + name + "/></Template>");
        Resources::AddRoot(folder.Path());
    }
    ~WidgetTest() override {
        screen.Clear();
        StepFrames();
    }

    /// Replaces what is shown.
    void Show(const std::string& xml) { root = screen.Show(xml); }

    Ref<SceneObject> Find(std::string_view name) const { return root->FindDescendant(name); }
    template <class T = UIRect>
    Ref<T> Get(std::string_view name) const {
        return Find(name)->GetComponent<T>();
    }
    Vec2 Centre(std::string_view name) const { return Get(name)->WorldRect().Center(); }
    /// "left top width height" from the top left of the parent, as a designer would say it.
    std::string Placed(std::string_view name) const {
        const Rect own = Get(name)->WorldRect();
        const Rect parent = Get(name)->ParentRect()->WorldRect();
        const auto tidy = [](float length) { return std::round(length * 10) / 10 + 0.0f; };
        return FormatNumberList(
            {tidy(own.x - parent.x), tidy(parent.YMax() - own.YMax()), tidy(own.width), tidy(own.height)});
    }

    static void Send(InputEvent event) {
        Input::Inject(std::move(event));
        StepFrames();
    }
    static void Down(Vec2 at, int pointer = 0) { Send({InputEvent::Type::PointerDown, pointer, at}); }
    static void Move(Vec2 to, int pointer = 0) { Send({InputEvent::Type::PointerMove, pointer, to}); }
    static void Up(Vec2 at, int pointer = 0) { Send({InputEvent::Type::PointerUp, pointer, at}); }
    static void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    void Tap(std::string_view name) const { Tap(Centre(name)); }

    /// What was noted since the last call.
    std::string TakeLog() { return Strings::Join(std::exchange(log, {}), " "); }

    TempFolder folder;
    Ref<SceneObject> root;
    std::vector<std::string> log;

private:
    ShownScreen screen{folder, "screen"};
};
