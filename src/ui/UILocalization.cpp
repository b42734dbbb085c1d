/*
 * Ties text fields to table keys and writes their words again when the language is applied. Follow
 * records which field goes with which key, KeyedFields gathers the entries that can still be
 * written, and UpdateLocalize or OnCreate finds each field by reflection and sets it.
 * UpdateAllLocalize treats a whole tree, fonts first and words after; only the fonts depend on a
 * UGUIManager being there.
 */
#include "ui/UILocalization.h"

#include "engine/scene/ComponentsBelow.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/TableHelper.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(UILocalization);

namespace {

/// Players' names come in any script, so they keep the base font.
constexpr std::string_view kNameTag = "TextName";
constexpr std::string_view kTextProperty = "text";

void SwitchFont(Text& text, const UGUIManager& root) {
    const bool baseFont = text.Object()->Tag() == kNameTag;
    const Typeface wanted = baseFont ? root.BaseFont() : root.Font();
    // A face that belongs to no language is a choice of the design.
    if (text.GetTypeface() == wanted || !root.IsLanguageFont(text.GetTypeface()))
        return;
    text.SetTypeface(wanted);
    if (text.ShadowColor().a <= 0)
        return;
    // Outlined text takes material 0 and other text material 1. When the root has none for the
    // face, outline and shadow stay as they were.
    if (const FontMaterial* material = root.GetFontMaterial(text.OutlineWidth() > 0 ? 0 : 1, baseFont)) {
        text.SetOutlineWidth(material->outline);
        text.SetShadowOffset(material->shadowOffset);
    }
}

void Localize(const BoundMember& member, std::string_view key) {
    member.Set(Value::Of(TableHelper::GetLocalization(key)));
}

} // namespace

void UILocalization::UpdateAllLocalize(const Ref<SceneObject>& root) {
    Guarded([&] {
        if (const Ref<UGUIManager> manager = UGUIManager::Inst())
            for (const Ref<Text>& text : ComponentsBelow<Text>(*root))
                SwitchFont(*text, *manager);
        for (const Ref<UILocalization>& keys : ComponentsBelow<UILocalization>(*root))
            keys->UpdateLocalize();
    });
}

void UILocalization::Follow(Ref<Component> component, std::string_view field, std::string_view key) {
    if (!component)
        return;
    const Ref<UILocalization> keys = component->Object()->GetOrAddComponent<UILocalization>();
    // The words of the Text have a single slot, so a new key replaces the former one. Other fields
    // are appended, and of two entries for the same field UpdateLocalize writes the later one
    // last.
    if (component.As<Text>() && field == kTextProperty)
        keys->tableKey = key;
    else
        keys->otherFields.push_back({component, std::string(field), std::string(key)});
}

void UILocalization::SetText(const Ref<Text>& text, std::string_view key) {
    if (!text)
        return;
    Follow(text, kTextProperty, key);
    text->SetText(TableHelper::GetLocalization(key));
}

std::string UILocalization::KeyOf(const Ref<Text>& text) {
    const Ref<UILocalization> keys = text ? text->GetComponent<UILocalization>() : nullptr;
    return keys ? keys->tableKey : "";
}

void UILocalization::UpdateLocalize() {
    for (const auto& [component, field, key] : KeyedFields())
        Localize(component->Reflection().Find(field), key);
}

// For copies of templates that the root did not load. What code has written in the meantime stays.
void UILocalization::OnCreate() {
    for (const auto& [component, field, key] : KeyedFields()) {
        const BoundMember member = component->Reflection().Find(field);
        // With the key "Title", the field is filled only while it still reads "@Title". A keyed
        // field has to hold a string, as the result of the cast is dereferenced untested.
        if (*member.Get().As<std::string>() == '@' + key)
            Localize(member, key);
    }
}

std::vector<UILocalization::KeyedField> UILocalization::KeyedFields() const {
    std::vector<KeyedField> fields = otherFields;
    if (!tableKey.empty())
        fields.push_back({GetComponent<Text>(), std::string(kTextProperty), tableKey});
    // Drops entries whose component is gone, the Text's own included, because the callers
    // dereference it without a test.
    std::erase_if(fields, [](const KeyedField& keyed) { return !keyed.component; });
    return fields;
}
