#pragma once

#include "engine/Prelude.h"
#include "engine/resources/Xml.h"

/// The elements of one kind, by their `name`, in all the XML files below a resource folder. A file's root element only
/// holds them together. The files are read on first use.
class XmlCatalog {
public:
    XmlCatalog(std::string folder, std::string kind) : folder(std::move(folder)), kind(std::move(kind)) {}

    /// Null if there is none.
    const XmlElement* Definition(std::string_view name);
    std::vector<std::string> Names();

protected:
    /// Warns of a missing definition, and logs the error of a broken one.
    void Build(std::string_view name, const std::function<void(const XmlElement&)>& build);

private:
    void ReadFiles();

    std::string folder;
    std::string kind;
    bool read = false;
    std::map<std::string, XmlElement, std::less<>> definitions;
};

/// Things that are built once from their definitions, by `explicit T(const XmlElement&)`.
template <class T>
class Catalog : public XmlCatalog {
public:
    using XmlCatalog::XmlCatalog;

    /// Null for an empty name, and for a missing or broken definition, which is logged the first time.
    Shared<const T> Get(std::string_view name) {
        if (const auto found = built.find(name); found != built.end())
            return found->second;
        // Entered before it is built, so that a definition that builds on itself finds nothing.
        Shared<const T>& entry = built[std::string(name)];
        if (!name.empty())
            Build(name, [&](const XmlElement& definition) { entry = MakeShared<T>(definition); });
        return entry;
    }

    /// What an attribute of another definition names. That one fails if there is no such thing.
    Shared<const T> Require(const XmlElement& user, std::string_view attribute) {
        const std::string name = user.Get(attribute);
        const Shared<const T> found = Definition(name) ? Get(name) : nullptr;
        if (!found)
            user.Fail(Format("\"{0}\" is missing or broken", name));
        return found;
    }

private:
    std::map<std::string, Shared<const T>, std::less<>> built;
};

/// Fails on any attribute that is not among the words of `known`.
void CheckAttributes(const XmlElement& element, std::string_view known);
