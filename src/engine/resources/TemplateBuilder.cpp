/*
 * Turns the expanded nodes of a template into a tree of SceneObjects in three passes. Make creates
 * objects and components and notes ids and scripts, Configure writes values, references and
 * handlers, and RequireBound looks for references left empty. The order matters, because a value
 * may refer to an object further down and an object may bind itself to a script above it. Ids and
 * scripts are kept by scope, so equal names in different scopes stay apart.
 */
#include "engine/resources/TemplateBuilder.h"

#include "engine/base/text/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Theme.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

using Origin = TemplateNode::Origin;

bool ConfiguresParent(const TemplateNode& node) {
    return node.element == "Add"sv || node.element == "Set"sv;
}

const std::string& Required(const TemplateNode& node, std::string_view name) {
    const TemplateNode::Attribute* attribute = node.Find(name);
    if (!attribute)
        node.origin.Fail(Format("<{0}> needs '{1}'", node.element, name));
    return attribute->value;
}

/// "Type.member" as both; no type when there is no dot.
std::pair<std::string_view, std::string_view> SplitQualified(std::string_view name) {
    // Without a dot, npos + 1 wraps to 0, so the whole name becomes the member.
    const size_t dot = name.find('.');
    return {dot == std::string_view::npos ? "" : name.substr(0, dot), name.substr(dot + 1)};
}

// Used until a "name" attribute replaces it. The id comes first unless the bind has the lower
// scope; of several bind targets the first counts, so "title header" gives "title".
std::string DefaultName(const TemplateNode& node) {
    const auto* id = node.Find("id");
    const auto* bind = node.Find("bind");
    // What the user of a kit template calls a part says more than what the kit calls it.
    if (id && !(bind && bind->origin.scope < id->origin.scope))
        return id->value;
    if (bind)
        return bind->value.substr(0, bind->value.find(' '));
    return node.label;
}

bool HoldsReferences(const ValueType& type) {
    return (type.kind == ValueKind::List ? type.element : &type)->kind == ValueKind::Reference;
}

/// Prefers the object itself, then its components in order.
void PointAt(const ValueType& type, void* reference, SceneObject& object, std::string_view field,
             const Origin& origin) {
    // setTarget both tests and stores: it answers false for a target that does not fit, so the
    // search ends at the first that does.
    const auto accept = [&](Tracked* target) { return type.setTarget(reference, target); };
    if (!accept(&object) && std::ranges::none_of(object.ComponentsView(), accept))
        origin.Fail(Format("'{0}' has no component of the type of '{1}'", object.Name(), field));
}

/// Where the next object goes in a list of references: the end, or the first free place of a fixed array.
void* NextReference(const ValueType& type, void* list) {
    if (type.resize)
        return AppendElement(type, list);
    // A fixed array keeps its length, so an empty place counts as free. Null below means that it
    // is full.
    for (ptrdiff_t i = 0; i < type.count(list); ++i)
        if (!type.element->target(ElementAt(type, list, i)))
            return ElementAt(type, list, i);
    return nullptr;
}

/// The name of the first reference in a record that must be bound and is not; empty when there is none.
std::string_view FindUnbound(const TypeInfo& record, const void* address);

// Descends through records and lists. List elements are reported under the name of the list's
// field. Other kinds, Nullable among them, need no binding, whatever they hold.
std::string_view FindUnbound(const ValueType& type, const void* value, std::string_view name) {
    if (type.kind == ValueKind::Reference)
        return type.target(value) ? "" : name;
    if (type.kind == ValueKind::Record)
        return FindUnbound(type.record(), value);
    if (type.kind != ValueKind::List)
        return {};
    for (ptrdiff_t i = 0; i < type.count(value); ++i)
        if (const auto unbound = FindUnbound(*type.element, ElementAt(type, value, i), name); !unbound.empty())
            return unbound;
    // An empty list of references is unbound too, though the loop had nothing to look at.
    return HoldsReferences(type) && type.count(value) <= 0 ? name : "";
}

std::string_view FindUnbound(const TypeInfo& record, const void* address) {
    for (const TypeInfo::Field& field : record.Fields())
        if (!field.member->optional)
            if (const auto unbound = FindUnbound(field.Type(), field.Address(address), field.Name()); !unbound.empty())
                return unbound;
    return {};
}

std::vector<Reflectable*> ObjectAndComponents(SceneObject& object) {
    std::vector<Reflectable*> all{&object};
    all.insert(all.end(), object.ComponentsView().begin(), object.ComponentsView().end());
    return all;
}

} // namespace

// The passes refer to nodes by address, so the expanded tree has to live until the end. When a
// pass throws, the unfinished root is freed on the way out.
std::unique_ptr<SceneObject> TemplateBuilder::Build(const XmlElement& source, const std::string& defaultName,
                                                    Lookup otherTemplates) {
    const TemplateNode tree = TemplateNode::Expand(source);
    std::unique_ptr<SceneObject> root(new SceneObject(defaultName));
    TemplateBuilder builder;
    builder.otherTemplates = std::move(otherTemplates);
    builder.Make(tree, *root);
    // Make lists parents before their children, which Configure needs to hand down the layer.
    for (const auto& [node, object] : builder.objects)
        builder.Configure(*node, *object);
    for (const auto& [node, object] : builder.objects)
        builder.RequireBound(*object, node->origin);
    return root;
}

void TemplateBuilder::Make(const TemplateNode& node, SceneObject& object) {
    objects.emplace_back(&node, &object);
    // Any element but Object names a component, which becomes the main one: Configure looks there
    // first for members named without a type.
    if (node.element != "Object"sv)
        mainComponents[&node] = &AddComponent(object, node.element, node.origin);
    // An attribute "Type.member" adds its component already here, so that references from any node
    // find it in the next pass. A new id runs on through the later tests without effect, as "id"
    // has no dot.
    for (const auto& [name, value, origin] : node.attributes) {
        if (name == "name"sv)
            object.SetName(value);
        else if (name == "id"sv && !ids.emplace(std::pair(origin.scope, value), &object).second)
            origin.Fail(Format("the id '{0}' is used twice", value));
        else if (name == "script"sv)
            for (const std::string_view script : Strings::Words(value))
                AddScript(object, script, origin);
        else if (const std::string_view type = SplitQualified(name).first; !type.empty())
            AddComponent(object, type, origin);
    }
    for (const TemplateNode& child : node.children) {
        // The added component belongs to this same object, so the node gets no entry in objects;
        // Configure reaches it through its parent node.
        if (child.element == "Add"sv) {
            mainComponents[&child] = &AddScript(object, Required(child, "type"), child.origin);
        } else if (!ConfiguresParent(child)) {
            auto* made = new SceneObject(DefaultName(child));
            made->Link(&object, nullptr);
            Make(child, *made);
        }
    }
}

/// An object has at most one component of a class, however often its template names that class.
Component& TemplateBuilder::AddComponent(SceneObject& object, std::string_view name, const Origin& origin) {
    // A second request for a class returns the component from the first, so Make and FindMember
    // can both ask for it.
    const TypeInfo* type = TypeInfo::Find(name);
    Ref<Component> component = type ? object.GetComponent(*type) : nullptr;
    if (type && !component)
        component = object.AddComponent(*type);
    if (!component)
        origin.Fail(Format("'{0}' is no component and no kit template", name));
    return *component;
}

Component& TemplateBuilder::AddScript(SceneObject& object, std::string_view name, const Origin& origin) {
    Component& component = AddComponent(object, name, origin);
    // One component may be entered under two scopes, when attributes from both name its class.
    // Binds and handlers from either scope can then find it.
    scripts.emplace(&object, Script{&component, origin.scope});
    return component;
}

void TemplateBuilder::Configure(const TemplateNode& node, SceneObject& object) {
    const bool isAdd = node.element == "Add"sv;
    Component* main = mainComponents[&node];
    // Inherited first, so that the node's own attributes can change it. An Add runs after the
    // attributes of its object and would undo a layer set there.
    if (const Ref<SceneObject> parent = object.Parent(); parent && !isAdd)
        object.SetLayer(parent->Layer());
    // Skips what Make has used: id, script, and type on an Add or name elsewhere. So "type" on an
    // object's element is an ordinary member, as is "name" on an Add.
    for (const Attribute& attribute : node.attributes) {
        if (attribute.name == "bind"sv) {
            for (const std::string_view target : Strings::Words(attribute.value))
                Bind(object, target, attribute.origin);
        } else if (attribute.name != "id"sv && attribute.name != "script"sv &&
                   attribute.name != (isAdd ? "type"sv : "name"sv)) {
            SetMember(object, main, attribute);
        }
    }
    for (const TemplateNode& child : node.children) {
        if (child.element == "Set"sv)
            SetCompound(object, main, child);
        else if (child.element == "Add"sv && !isAdd)
            Configure(child, object);
        else if (isAdd)
            child.origin.Fail("<Add> holds only <Set>");
    }
}

// Returns the member with the object that owns it. A qualified name adds the component if needed,
// as can happen for the field of a Set, which Make does not read.
std::pair<Reflectable*, BoundMember> TemplateBuilder::FindMember(SceneObject& object, Component* first,
                                                                 std::string_view name, const Origin& origin) {
    const auto [type, member] = SplitQualified(name);
    std::pair<Reflectable*, BoundMember> found;
    // On the named component, or else on the first of the element's own component, the object and its components.
    const auto tryOn = [&](Reflectable& candidate) {
        if (!found.first)
            if (const BoundMember bound = FindValueMember(candidate, member))
                found = {&candidate, bound};
    };
    if (!type.empty()) {
        tryOn(AddComponent(object, type, origin));
    } else {
        if (first)
            tryOn(*first);
        tryOn(object);
        for (Component* component : object.ComponentsView())
            tryOn(*component);
    }
    if (!found.first)
        origin.Fail(Format("no component of '{0}' has a field '{1}'", object.Name(), name));
    return found;
}

/// A field of that name, or else a property. Elements of a kind set the same names over and over, so the answers are
/// kept for the rest of the build.
BoundMember TemplateBuilder::FindValueMember(Reflectable& candidate, std::string_view name) {
    const BoundObject reflection = candidate.Reflection();
    // A failed search is kept too, as a null member, so each pair of type and name is searched
    // once.
    const auto [entry, isNew] = valueMembers.try_emplace({reflection.type, name});
    auto& [member, offset] = entry->second;
    if (isNew) {
        BoundMember found = reflection.Find(name, Member::Kind::Field);
        if (!found)
            found = reflection.Find(name, Member::Kind::Property);
        member = found.member;
        // The member may belong to a base part of the object. Found at 1016 in an object at 1000,
        // it has the offset 16, so in another object of that type at 2000 it is at 2016.
        offset = found ? static_cast<char*>(found.self) - static_cast<char*>(reflection.address) : 0;
    }
    return member ? BoundMember{member, static_cast<char*>(reflection.address) + offset} : BoundMember{};
}

void TemplateBuilder::SetMember(SceneObject& object, Component* first, const Attribute& attribute) {
    const auto [owner, member] = FindMember(object, first, attribute.name, attribute.origin);
    if (member->kind == Member::Kind::Field) {
        Assign(object, {member->type, member->Address(member.self)}, attribute);
    } else {
        // A property is not written in place: the text goes into a temporary of the setter's
        // parameter type, which Set then passes on.
        const Value value(*member->parameters[0]);
        Assign(object, {value.Type(), value.Address()}, attribute);
        member.Set(value);
    }
    // "@title" is stored as it stands and reports the key "title". "@@title" is the escape: Assign
    // has stored "@title", and no key is reported. The component is null when the SceneObject
    // itself owns the member.
    const std::string_view text = attribute.value;
    if (member->type->kind == ValueKind::String && text.starts_with('@') && !text.starts_with("@@"))
        Resources::textKeyFound(dynamic_cast<Component*>(owner), member->name, text.substr(1));
}

void TemplateBuilder::SetCompound(SceneObject& object, Component* first, const TemplateNode& node) {
    const BoundMember member = FindMember(object, first, Required(node, "field"), node.origin).second;
    if (member->kind != Member::Kind::Field)
        node.origin.Fail("<Set> takes a field, not a property");
    Fill(object, {member->type, member->Address(member.self)}, node);
}

// Follows the type of the place: nullables, lists and records recurse, and anything else takes its
// text from the "value" attribute.
void TemplateBuilder::Fill(SceneObject& object, Place place, const TemplateNode& node) {
    const auto [type, address] = place;
    if (type->kind == ValueKind::Nullable) {
        type->reset(address, 1);
        Fill(object, {type->element, type->data(address)}, node);
    } else if (type->kind == ValueKind::List) {
        type->reset(address, std::ssize(node.children));
        // A fixed array may stay shorter than asked: 3 items for 2 places fail here, before any is
        // written.
        if (type->count(address) < std::ssize(node.children))
            node.origin.Fail("there are more items than the field holds");
        for (size_t i = 0; i < node.children.size(); ++i)
            Fill(object, {type->element, ElementAt(*type, address, i)}, node.children[i]);
    } else if (type->kind == ValueKind::Record) {
        const auto fieldOf = [&](std::string_view name, const Origin& origin) -> Place {
            const BoundMember field = type->record().FindMember(address, name, Member::Kind::Field);
            if (!field)
                origin.Fail(Format("{0} has no field '{1}'", type->record().Name(), name));
            return {field->type, field->Address(field.self)};
        };
        // On a Set, "field" says where the value goes. On a list item with another element name,
        // it can be a field of the record.
        for (const Attribute& attribute : node.attributes)
            if (attribute.name != "field"sv || node.element != "Set"sv)
                Assign(object, fieldOf(attribute.name, attribute.origin), attribute);
        for (const TemplateNode& child : node.children)
            Fill(object, fieldOf(Required(child, "field"), child.origin), child);
    } else {
        Assign(object, place, {"value", Required(node, "value"), node.origin});
    }
}

// Writes text into the place given. A list of references is emptied and filled anew, while event
// handlers are added to those already there.
void TemplateBuilder::Assign(SceneObject& object, Place place, const Attribute& attribute) {
    const auto [type, address] = place;
    const auto& [name, text, origin] = attribute;
    if (type->kind == ValueKind::Reference) {
        PointAt(*type, address, Resolve(object, text, origin), name, origin);
    } else if (HoldsReferences(*type)) {
        type->reset(address, 0);
        for (const std::string_view reference : Strings::Split(text, ',')) {
            void* next = NextReference(*type, address);
            if (!next)
                origin.Fail(Format("'{0}' is full", name));
            PointAt(*type->element, next, Resolve(object, Strings::Trim(reference), origin), name, origin);
        }
    } else if (type->kind == ValueKind::Event) {
        for (const std::string_view handler : Strings::Split(text, ';'))
            if (!Strings::Trim(handler).empty())
                type->event(address)->handlers.push_back(MakeHandler(object, Strings::Trim(handler), origin));
    } else if (type->kind == ValueKind::String) {
        *static_cast<std::string*>(address) =
            Strings::Replace(text.substr(text.starts_with("@@") ? 1 : 0), "\\n", "\n");
    } else if (!Theme::ParseValue(*type, address, text)) {
        origin.Fail(Format("'{0}' is no value for '{1}'", text, name));
    }
}

// The reverse of an ordinary reference: the object pointed at names the field that shall hold it,
// by a path such as "Type.rows[2].icon".
void TemplateBuilder::Bind(SceneObject& object, std::string_view target, const Origin& origin) {
    std::vector<std::string_view> steps = Strings::Split(target, '.');
    std::string_view script;
    // The first step is a class only if a type has that name and more steps follow; a lone step is
    // a field.
    if (steps.size() > 1 && TypeInfo::Find(steps[0])) {
        script = steps[0];
        steps.erase(steps.begin());
    }

    // While the type is null, the scripts here and above are searched. Each later step needs a
    // record to look in, or it fails.
    Place place{};
    for (const std::string_view step : steps) {
        const std::string_view name = step.substr(0, step.find('['));
        BoundMember field;
        if (!place.type)
            field = FindInScripts(object, script, name, Member::Kind::Field, origin).second;
        else if (place.type->kind == ValueKind::Record)
            field = place.type->record().FindMember(place.address, name, Member::Kind::Field);
        if (!field)
            origin.Fail(Format("'{0}' names no field", target));
        place = {field->type, field->Address(field.self)};
        if (name.size() == step.size())
            continue;

        // In "rows[2]" the name has 4 characters of 7, so this takes 1 character from position 5.
        // Parsing as uint8_t limits the index to 255.
        const auto index = Strings::Parse<uint8_t>(step.substr(name.size() + 1, step.size() - name.size() - 2));
        const ValueType& list = *place.type;
        // Binds may come in any order: index 2 in a list of 1 grows it to 3. RequireBound later
        // reports places still empty, unless the field is optional.
        if (index && list.resize && list.count(place.address) <= *index)
            list.resize(place.address, *index + 1);
        if (!index || list.kind != ValueKind::List || list.count(place.address) <= *index)
            origin.Fail(Format("'{0}' names no element of a list", target));
        place = {list.element, ElementAt(list, place.address, *index)};
    }

    if (!HoldsReferences(*place.type))
        origin.Fail(Format("'{0}' is no reference", target));
    if (place.type->kind == ValueKind::List)
        place = {place.type->element, NextReference(*place.type, place.address)};
    // A null address means a full array. A target already set is an error, so a second object
    // never silently replaces the first.
    if (!place.address || place.type->target(place.address))
        origin.Fail(Format("'{0}' is already bound", target));
    PointAt(*place.type, place.address, object, target, origin);
}

// Takes "Name", "Type.Name" or "#id.Name", with or without arguments. The first two search the
// scripts here and above, the last the object of that id and then its components.
EventBase::Handler TemplateBuilder::MakeHandler(SceneObject& object, std::string_view text, const Origin& origin) {
    const std::string_view head = text.substr(0, text.find('('));
    const auto [qualifier, name] = SplitQualified(head);
    std::pair<Reflectable*, BoundMember> found;
    if (!qualifier.starts_with('#'))
        found = FindInScripts(object, qualifier, name, Member::Kind::Operation, origin);
    else
        for (Reflectable* candidate : ObjectAndComponents(Resolve(object, qualifier, origin)))
            if (!found.second)
                found = {candidate, candidate->Reflection().FindOperation(name)};
    const auto [target, operation] = found;
    if (!operation)
        origin.Fail(Format("'{0}' has no operation '{1}'", qualifier, name));

    EventBase::Handler handler{target, operation->name, {}};
    // A bare "Name" leaves fixedArguments empty, even if the operation has parameters. "Name()"
    // must leave here too, since below its empty text would count as one argument.
    if (head.size() == text.size() || (operation->parameters.empty() && text.substr(head.size()) == "()"))
        return handler;
    const std::string_view inside = text.substr(head.size() + 1, text.size() - head.size() - 2);
    // A single parameter takes all the text between the brackets: "Show(a, b)" passes "a, b". With
    // two parameters it is split into "a" and "b".
    const auto arguments = operation->parameters.size() > 1 ? Strings::Split(inside, ',') : std::vector{inside};
    if (!text.ends_with(')') || arguments.size() != operation->parameters.size())
        origin.Fail(Format("'{0}' takes {1} arguments", name, operation->parameters.size()));
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Value& value = handler.fixedArguments.emplace_back(*operation->parameters[i]);
        if (!value || value.Type()->kind == ValueKind::Reference)
            origin.Fail(Format("argument {0} of '{1}' can't be written as text", i + 1, name));
        Assign(object, {value.Type(), value.Address()},
               {std::string(name), std::string(Strings::Trim(arguments[i])), origin});
    }
    return handler;
}

/// An empty `script` is any.
std::pair<Reflectable*, BoundMember> TemplateBuilder::FindInScripts(SceneObject& object, std::string_view script,
                                                                    std::string_view name, Member::Kind kind,
                                                                    const Origin& origin) const {
    // Goes from the object up to the root, so the nearest script wins.
    for (Ref<SceneObject> level = &object; level; level = level->Parent()) {
        for (auto [it, end] = scripts.equal_range(level.Get()); it != end; ++it) {
            const auto [component, scope] = it->second;
            // A bind or handler sees only scripts named in its own scope, even when another script
            // on the same object has a fitting member.
            if (scope != origin.scope || !(script.empty() || component->Type().Name() == script))
                continue;
            if (const BoundMember member = component->Reflection().Find(name, kind))
                return {component, member};
        }
    }
    origin.Fail(Format("no script here or above has {0} '{1}'",
                       kind == Member::Kind::Field ? "a field" : "an operation", name));
}

// The first character picks an id or a relative path. Other text means a template file if one
// exists, and otherwise goes to the lookup given to Build.
SceneObject& TemplateBuilder::Resolve(SceneObject& from, std::string_view reference, const Origin& origin) const {
    Ref<SceneObject> found;
    if (reference.starts_with('#')) {
        const std::string_view id = reference.substr(0, reference.find('/'));
        // "#ok/icon" looks for "icon" from position 4. For "#ok" alone, min stops at 3, the end of
        // the text, because substr throws for a start beyond it.
        if (const auto entry = ids.find({origin.scope, std::string(id.substr(1))}); entry != ids.end())
            found = entry->second->Find(reference.substr(std::min(id.size() + 1, reference.size())));
    } else if (reference.starts_with('.')) {
        found = from.Find(reference);
    } else if (Resources::Locate(Format("{0}.xml", reference))) {
        found = Resources::RequireTemplate(reference);
    } else {
        found = otherTemplates(reference);
    }
    if (!found)
        origin.Fail(Format("'{0}' refers to nothing", reference));
    return *found;
}

// Looks at the components only, and fails at the first one with an unbound field.
void TemplateBuilder::RequireBound(const SceneObject& object, const Origin& origin) const {
    for (Component* component : object.ComponentsView()) {
        const auto [type, address] = component->Reflection();
        if (const std::string_view field = FindUnbound(*type, address); !field.empty())
            origin.Fail(Format("'{0}' of {1} is not bound", field, type->Name()));
    }
}
