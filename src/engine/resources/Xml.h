#pragma once

#include "engine/reflect/Reflect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An element of one of our XML files, which knows where it was written.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element. Throws ResourceError for text that is not XML.
    static XmlElement Parse(std::string_view text, std::string file);
    /// The same from a resource path with its extension; nothing when the file is missing.
    static std::optional<XmlElement> Load(std::string_view path);

    /// Null when there is no such attribute.
    const std::string* Find(std::string_view attribute) const;
    /// Throws ResourceError with this element's file and line.
    [[noreturn]] void Fail(std::string_view message) const;

    /// An attribute as any type that has a text form. Fails when it is malformed, or missing with no fallback.
    template <class T>
    T Get(std::string_view attribute, T fallback) const {
        ReadAttribute(attribute, *kValueType<T>, &fallback, false);
        return fallback;
    }
    template <class T = std::string>
    T Get(std::string_view attribute) const {
        T value{};
        ReadAttribute(attribute, *kValueType<T>, &value, true);
        return value;
    }

    /// Fills a RECORD. An attribute sets the field of its name; a child element fills the nested record of its name,
    /// or adds one to the list of its name. Fails on any other name and on a malformed value.
    template <class T>
    void Read(T& record) const {
        Read(T::StaticType(), &record);
    }
    void Read(const TypeInfo& type, void* record) const;

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    /// The text directly inside, trimmed.
    std::string text;
    Shared<std::string> file;
    int line = 0;

private:
    void ReadAttribute(std::string_view attribute, const ValueType& type, void* value, bool required) const;
};
