#pragma once

#include "engine/Prelude.h"

class Text;

/// Keeps the texts of its object in the player's language. A template gets one wherever it writes `text="@key"`, or
/// "@key" in any other text field.
class UILocalization : public Component {
public:
    /// Gives every text below `root`, shown or not, the font and the words of the player's language.
    static void UpdateAllLocalize(const Ref<SceneObject>& root);
    /// Makes a text field or property of the component follow a key.
    static void Follow(Ref<Component> component, std::string_view field, std::string_view key);
    /// Writes the text of `key` now, and again at each change of language, in place of what the template gave.
    static void SetText(const Ref<Text>& text, std::string_view key);
    /// The key that a text follows; empty for one that follows none.
    static std::string KeyOf(const Ref<Text>& text);

    void UpdateLocalize();

    /// For the Text on this object.
    std::string tableKey;

private:
    struct KeyedField {
        Ref<Component> component;
        std::string field;
        std::string key;
        RECORD(KeyedField, FIELDS(component, field, key));
    };

    void OnCreate() override;
    std::vector<KeyedField> KeyedFields() const;

    std::vector<KeyedField> otherFields;

    REFLECT(UILocalization, Component, FIELDS(tableKey, otherFields), OPERATIONS(UpdateLocalize));
};
