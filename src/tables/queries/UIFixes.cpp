/*
 * Applies table rows that change a loaded scene object through reflection. GetUIFix picks the rows
 * of one file, resolves their targets and either applies them at once or returns them, and Execute
 * applies a returned row later. UpdateMemberInfo turns names into a bound member and its object,
 * which Apply then uses to set a value or call an operation. A row that fails throws, and GetUIFix
 * and Execute log it and carry on.
 */
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/UIRect.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

#include <stdexcept>

namespace {

using Kind = Member::Kind;

/// The one module that a row can name. Its types are the reflected classes.
constexpr std::string_view kModule = "Zelqor";
constexpr int32_t kNever = 0;
constexpr int32_t kOnLoad = 1;

/// The rows are downloaded, so they may only change how things look and lie. A panel's own members are out of reach,
/// since they send requests, save settings and open addresses; a path may still lead through them to a widget.
constexpr std::string_view kPatchableTypes[] = {
    "SceneObject", "Component", "UIRect",    "Graphic",      "Text",   "Image", "RawImage",
    "Control",     "Toggle",    "Slider",    "InputField",   "Layout", "Grid",  "LinearLayout",
    "ScrollView",  "ListView",  "FadeGroup", "AspectFitter", "Canvas"};

// Members are compared by address, so the walk ends at the base that really declares the member
// and not at a class with another member of the same name.
const TypeInfo* DeclaringType(const TypeInfo* type, const Member& member) {
    const auto isIt = [&](const Member& own) { return &own == &member; };
    while (type && std::ranges::none_of(type->OwnMembers(), isIt))
        type = type->Base();
    return type;
}

bool IsPatchable(const TypeInfo& type, const Member& member) {
    // What a panel inherits from Component passes the list, what it declares itself does not. The
    // member has to come from `type` or a base of it, as the result is used without a null check.
    const TypeInfo* declarer = DeclaringType(&type, member);
    if (std::ranges::count(kPatchableTypes, declarer->Name()) == 0)
        return false;
    // A widget's other operations fire its events, and so act for the player.
    return member.kind != Kind::Operation || declarer == &SceneObject::StaticType() ||
           member.name.ends_with("Silently");
}

/// A property comes before a field of its name, since only the property keeps the widget consistent.
BoundMember FindMember(const BoundObject& object, std::string_view name) {
    const BoundMember property = object.Find(name, Kind::Property);
    return property ? property : object.Find(name);
}

void Resolve(UIFixMember& names, const BoundObject& object, std::string_view name, Reflectable* owner) {
    const BoundMember found = FindMember(object, name);
    if (!found || !IsPatchable(*object.type, *found.member))
        return;
    names.memberInfo = found;
    names.obj = Ref<Tracked>(owner);
}

/// The object that a member refers to; null if there is none, and `from` itself if there is no such member.
Reflectable* Follow(Reflectable& from, std::string_view name) {
    const BoundMember step = FindMember(from.Reflection(), name);
    if (!step)
        return &from;
    if (step->kind == Kind::Operation)
        throw std::invalid_argument(Format("'{0}' is neither a field nor a property", name));
    if (step->type->kind != ValueKind::Reference)
        return nullptr;
    return dynamic_cast<Reflectable*>(step->type->target(step.Get().Address()));
}

void ResolvePath(UIFixMember& names, Reflectable* owner) {
    const std::vector<std::string_view> parts = Strings::Split(names.memberName, '.');
    // Every name but the last is a step: for a.b.text, a and b are followed and text is resolved
    // on the object reached. A null step ends the walk and leaves the member unresolved.
    for (size_t i = 0; owner && i + 1 < parts.size(); ++i)
        owner = Follow(*owner, parts[i]);
    if (owner && !parts.empty())
        Resolve(names, owner->Reflection(), parts.back(), owner);
}

/// Empty for a type that rows can't spell: enumerations, colours, vectors, references.
Value ParseText(const ValueType& type, std::string_view text) {
    switch (type.kind) {
    case ValueKind::Bool:
    case ValueKind::Signed:
    case ValueKind::Unsigned:
    case ValueKind::Char16:
    case ValueKind::String: return Value::Parse(type, text);
    case ValueKind::Real: {
        // Commas are dropped, so 1,250.5 reads as 1250.5. A number that is not finite gives an
        // empty Value, which Convert turns into an exception.
        const std::string digits = Strings::Replace(text, ",", "");
        return std::isfinite(Strings::Parse<double>(digits).value_or(0)) ? Value::Parse(type, digits) : Value();
    }
    default: return &type == kValueType<DateTime> ? Value::Parse(type, text) : Value();
    }
}

Value Convert(const ValueType& type, std::string_view text) {
    Value value = ParseText(type, text);
    if (!value)
        throw std::invalid_argument(Format("'{0}' does not convert", text));
    return value;
}

// Also throws for a member that was resolved on its type alone, since no object was stored for it.
Reflectable& OwnerOf(const UIFixMember& names) {
    auto* owner = dynamic_cast<Reflectable*>(names.obj.Get());
    if (!owner)
        throw std::invalid_argument(Format("the object at '{0}' is gone", names.path));
    return *owner;
}

void Assign(Reflectable& owner, const BoundMember& member, const Value& value) {
    if (!member.Set(value))
        throw std::invalid_argument(Format("the value does not fit '{0}'", member->name));
    // Nothing tells a widget that a field has changed.
    if (const auto* widget = dynamic_cast<Widget*>(&owner); widget && member->kind == Kind::Field) {
        widget->Box().InvalidateLayout();
        widget->Box().InvalidatePaint();
    }
}

/// Sets the member that `source` names, on `owner`, to the object of `source`.
void AssignObject(Reflectable& owner, const UIFixMember& source) {
    if (source.memberInfo->kind == Kind::Operation)
        return;
    const BoundMember member = FindMember(owner.Reflection(), source.memberInfo->name);
    // The name has to lead to the very same reflected member on both objects, which rules out an
    // unrelated one that shares the name.
    if (member.member != source.memberInfo.member)
        throw std::invalid_argument(Format("the target has no '{0}'", source.memberInfo->name));
    Assign(owner, member, Value::Of(Ref<Reflectable>(&OwnerOf(source))));
}

void Call(const BoundMember& operation, std::string_view text) {
    const std::span<const ValueType* const> parameters = operation->parameters;
    std::vector<std::string_view> pieces;
    // A single parameter takes the whole text, commas included, while several split it: 3,4,5 for
    // two parameters passes 3 and 4. Empty text passes no arguments.
    if (!text.empty())
        pieces = parameters.size() > 1 ? Strings::Split(text, ',') : std::vector{text};
    std::vector<Value> arguments;
    for (size_t i = 0; i < std::min(pieces.size(), parameters.size()); ++i)
        arguments.push_back(Convert(*parameters[i], pieces[i]));
    operation.Call(arguments);
}

void Apply(const _TABLE_UIFIX& fix) {
    if (!fix.target.IsValid())
        return;
    const BoundMember& member = fix.target.memberInfo;
    // Handled before OwnerOf, which would throw for a static member resolved without an object.
    if (member->isStatic && !fix.valueObject.IsValid())
        return Call(member, fix.valueText);
    Reflectable& owner = OwnerOf(fix.target);
    // A value object takes precedence over text, and a property or field with empty text is left
    // as it is.
    if (fix.valueObject.IsValid())
        AssignObject(owner, fix.valueObject);
    else if (member->kind == Kind::Operation)
        Call(member, fix.valueText);
    else if (!fix.valueText.empty())
        Assign(owner, member, Convert(*member->type, fix.valueText));
}

void LogFailure(const _TABLE_UIFIX& fix, const std::exception& error) {
    Log::Warning("UI fix {0} of {1}: {2}", fix.dwID, fix.file, error.what());
}

} // namespace

SharedList<Shared<_TABLE_UIFIX>> TableHelper::GetUIFix(std::string_view filePath, const Ref<SceneObject>& go) {
    // Rows name files without folder or extension: ui/Shop.prefab matches Shop.
    const std::string file = std::filesystem::path(filePath).stem();
    SharedList<Shared<_TABLE_UIFIX>> later;
    for (const auto& fix : TableManager::instance().mTableUIFix.Values()) {
        if (fix->type == kNever || fix->file != file)
            continue;
        // Caught for each row, so one bad row doesn't keep the rest from being applied.
        try {
            // The result is stored in the table's own row, so resolving the same file again
            // replaces it, also for rows already returned.
            UpdateMemberInfo(fix->target, go);
            if (!fix->target.IsValid())
                continue;
            UpdateMemberInfo(fix->valueObject, go);
            if (fix->type == kOnLoad)
                Apply(*fix);
            else
                later.Add(fix);
        } catch (const std::exception& error) {
            LogFailure(*fix, error);
        }
    }
    return later;
}

void TableHelper::UpdateMemberInfo(UIFixMember& typeData, const Ref<SceneObject>& go) {
    // Cleared first, so that an early return or an exception can't leave the binding of an earlier
    // load.
    typeData.memberInfo = {};
    typeData.obj = {};
    if (typeData.assemblyName.empty())
        return;
    if (typeData.assemblyName != kModule)
        throw std::invalid_argument(Format("there is no module '{0}'", typeData.assemblyName));
    const TypeInfo* type = TypeInfo::Find(typeData.typeName);
    if (!type)
        return;

    const Ref<SceneObject> child = go->Find(typeData.path);
    // A scene object is resolved directly instead of through GetComponent, and its member name is
    // taken whole, without following dots.
    if (child && type == &SceneObject::StaticType())
        return Resolve(typeData, child->Reflection(), typeData.memberName, child.Get());
    if (child && !type->DerivesFrom(Component::StaticType()))
        return;
    // Without the child or the component, the type alone is searched and no object is stored,
    // which is enough for static members.
    if (const Ref<Component> component = child ? child->GetComponent(*type) : nullptr)
        ResolvePath(typeData, component.Get());
    else
        Resolve(typeData, {.type = type}, typeData.memberName, nullptr);
}

void TableHelper::Execute(const Shared<_TABLE_UIFIX>& tbl, const Ref<SceneObject>& /*go*/) {
    try {
        if (tbl)
            Apply(*tbl);
    } catch (const std::exception& error) {
        LogFailure(*tbl, error);
    }
}
