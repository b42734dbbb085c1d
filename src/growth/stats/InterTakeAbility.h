#pragma once

#include "ui/panels/InterBase.h"

class Text;
class UIRect;

/// What a feature gives in total, one line for each ability. The pattern tab, the accessory grade-up, the card
/// collection and others fill it with their sums and name the window it belongs to; it closes with that window.
class InterTakeAbility : public InterBase {
public:
    /// Values by ability id, in the order in which they were first added.
    class Abilities {
    public:
        /// Adds `value` to the ability's sum, which starts at 0.
        void Add(int32_t ability, int64_t value);
        bool empty() const { return entries.empty(); }
        size_t size() const { return entries.size(); }
        auto begin() const { return entries.begin(); }
        auto end() const { return entries.end(); }

    private:
        std::vector<std::pair<int32_t, int64_t>> entries;
    };

    /// Opens the popup over `parent`, which may be empty, and fills it. Nothing without the popup's template.
    static void SetData(const Abilities& dicAbility, std::string_view message, const Ref<InterBase>& parent);
    /// Fills the open popup under the heading `message`, which may be empty.
    void SetData(const Abilities& dicAbility, std::string_view message);

protected:
    void OnCreate() override;

private:
    /// Closes the popup in the frame after its window closed.
    void OnUpdate() override;

    Ref<Text> txtMessage;
    /// The row that the others copy, hidden: an ability's name and its value.
    Ref<SceneObject> goBaseItem;
    Ref<UIRect> trLayoutGroup;
    Ref<Text> txtNoAbility;
    /// The window that the popup belongs to; empty for one that stays until it is closed.
    Ref<InterBase> uiParent;

    REFLECT(InterTakeAbility, InterBase, FIELDS(txtMessage, goBaseItem, trLayoutGroup, txtNoAbility));
};
