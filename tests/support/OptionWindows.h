#pragma once

#include "engine/widgets/controls/Button.h"
#include "protocol/state/player/ItemData.h"
#include "support/OnlineTest.h"
#include "ui/popups/MessageBox.h"

namespace OptionRows {

/// Rows of the equipment's option group: attack and health.
inline constexpr int32_t kAttackRow = 101;
inline constexpr int32_t kHealthRow = 102;

/// An option line as a test writes it.
struct LineOf {
    int32_t group = kAttackRow;
    int32_t grade = 3;
    int32_t lock = 0;
};

} // namespace OptionRows

/// What the tests of the option windows share: option lines written as the server would, and the requests, buttons
/// and popups of an open window.
class OptionWindowTest : public OnlineTest {
protected:
    using LineOf = OptionRows::LineOf;

    /// The lines with their group, grade and lock; the rest is left at zero.
    static SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>> Lines(const std::vector<LineOf>& lines) {
        auto made = SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>::Make();
        for (const LineOf& line : lines) {
            const auto option = MakeShared<Zelqor::Struct::_RANDOM_ABILITY>();
            option->nGroup = line.group;
            option->nGrade = static_cast<Zelqor::Enum::eITEMGRADE>(line.grade);
            option->nLock = line.lock;
            made.Add(option);
        }
        return made;
    }

    /// Steps until the server has seen that many requests of the kind.
    bool AwaitCount(std::string_view request, int count) const {
        return AwaitServer([&] { return server.Count(request) >= count; });
    }

    /// The button of that name below the window.
    template <class Window>
    static Ref<::Button> ButtonOf(const Ref<Window>& window, std::string_view name) {
        return window->Object()->FindDescendant(name)->template GetComponent<::Button>();
    }

    /// Answers the last popup, as the player would.
    static void AnswerPopup(bool ok) {
        const auto& popups = MessageBox::Inst()->MessageList();
        ASSERT_FALSE(popups.empty());
        popups.back()->callback(ok);
    }
};
