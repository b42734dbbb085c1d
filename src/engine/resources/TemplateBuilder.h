#pragma once

#include "engine/resources/TemplateNode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

/// Turns a template's XML into scene objects; docs/templates.md describes the language.
class TemplateBuilder {
public:
    /// Finds the templates that are not among the resources.
    using Lookup = Delegate<Ref<SceneObject>(std::string_view path)>;

    /// The subtree is in no scene, so it never comes to life. Throws ResourceError.
    static std::unique_ptr<SceneObject> Build(const XmlElement& source, const std::string& defaultName,
                                              Lookup otherTemplates = {});

private:
    using Attribute = TemplateNode::Attribute;
    using Origin = TemplateNode::Origin;

    struct Script {
        Component* component;
        int scope;
    };

    /// A value somewhere inside a component.
    struct Place {
        const ValueType* type;
        void* address;
    };

    // The first pass makes objects and components, so that the second can refer to any of them.
    void Make(const TemplateNode& node, SceneObject& object);
    Component& AddComponent(SceneObject& object, std::string_view name, const Origin& origin);
    Component& AddScript(SceneObject& object, std::string_view name, const Origin& origin);

    void Configure(const TemplateNode& node, SceneObject& object);
    void SetMember(SceneObject& object, Component* first, const Attribute& attribute);
    void SetCompound(SceneObject& object, Component* first, const TemplateNode& node);
    void Fill(SceneObject& object, Place place, const TemplateNode& node);
    void Assign(SceneObject& object, Place place, const Attribute& attribute);
    void Bind(SceneObject& object, std::string_view target, const Origin& origin);
    EventBase::Handler MakeHandler(SceneObject& object, std::string_view text, const Origin& origin);

    std::pair<Reflectable*, BoundMember> FindMember(SceneObject& object, Component* first, std::string_view name,
                                                    const Origin& origin);
    BoundMember FindValueMember(Reflectable& candidate, std::string_view name);
    std::pair<Reflectable*, BoundMember> FindInScripts(SceneObject& object, std::string_view script,
                                                       std::string_view name, Member::Kind kind,
                                                       const Origin& origin) const;
    SceneObject& Resolve(SceneObject& from, std::string_view reference, const Origin& origin) const;
    void RequireBound(const SceneObject& object, const Origin& origin) const;

    Lookup otherTemplates;
    std::vector<std::pair<const TemplateNode*, SceneObject*>> objects;
    /// The component that an element stands for.
    std::map<const TemplateNode*, Component*> mainComponents;
    std::multimap<const SceneObject*, Script> scripts;
    std::map<std::pair<int, std::string>, SceneObject*> ids;

    struct MemberKey {
        const TypeInfo* type;
        std::string_view name;
        bool operator==(const MemberKey&) const = default;
    };
    struct MemberKeyHash {
        size_t operator()(const MemberKey& key) const {
            return std::hash<std::string_view>()(key.name) ^ std::hash<const void*>()(key.type);
        }
    };
    /// What FindValueMember() found: the member, and its distance from the start of the object, or null.
    std::unordered_map<MemberKey, std::pair<const Member*, ptrdiff_t>, MemberKeyHash> valueMembers;
};
