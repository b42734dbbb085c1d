#pragma once

#include "engine/resources/Xml.h"

#include <string>
#include <vector>

/// An element of a template after kit templates, includes, parameters, slots and styles have been worked in.
struct TemplateNode {
    /// Where something was written.
    struct Origin {
        [[noreturn]] void Fail(std::string_view message) const { element->Fail(message); }

        const XmlElement* element = nullptr;
        /// Numbers one use of one file. Ids and scripts are visible within their own scope only.
        int scope = 0;
    };

    struct Attribute {
        std::string name;
        std::string value;
        Origin origin;
    };

    /// Throws ResourceError. The result points into `source`.
    static TemplateNode Expand(const XmlElement& source);
    /// Throws ResourceError if the style, used on such an element, builds on itself or on one that does not exist.
    static void CheckStyle(const XmlElement& style, std::string_view element);

    /// The last of that name, which is the one that counts; null when there is none.
    const Attribute* Find(std::string_view name) const;

    /// A component, "Object", "Add", "Set" or "Item".
    std::string element;
    /// The outermost kit template that this node is the root of, or else `element`.
    std::string label;
    Origin origin;
    std::vector<Attribute> attributes;
    std::vector<TemplateNode> children;
};
