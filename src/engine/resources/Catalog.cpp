/*
 * Gathers XML definitions by name on first use and hands them out or builds from them. A
 * ResourceError met while reading or building is logged here and goes no further, while
 * CheckAttributes throws its own to whoever is building.
 */
#include "engine/resources/Catalog.h"

#include "engine/resources/Resources.h"

namespace {

void LogResourceErrors(const std::function<void()>& read) {
    try {
        read();
    } catch (const ResourceError& error) {
        Log::Error(error.what());
    }
}

} // namespace

const XmlElement* XmlCatalog::Definition(std::string_view name) {
    ReadFiles();
    const auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : &found->second;
}

std::vector<std::string> XmlCatalog::Names() {
    ReadFiles();
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions)
        names.push_back(name);
    return names;
}

void XmlCatalog::Build(std::string_view name, const std::function<void(const XmlElement&)>& build) {
    if (const XmlElement* definition = Definition(name))
        LogResourceErrors([&] { build(*definition); });
    else
        Log::Warning("There is no {0} \"{1}\" in {2}/", kind, name, folder);
}

void XmlCatalog::ReadFiles() {
    // The flag is set before the reading, so a failed read is not tried again.
    if (std::exchange(read, true))
        return;
    for (const std::string& path : Resources::List(folder, ".xml")) {
        // Each file has its own guard: an error skips the rest of that file, keeps what was
        // already entered and goes on with the next. Of two equal names, the first stays.
        LogResourceErrors([&] {
            const XmlElement root = XmlElement::Load(path).value_or(XmlElement());
            for (const XmlElement& element : root.children)
                if (element.name == kind && !definitions.emplace(element.Get("name"), element).second)
                    element.Fail(Format("a second {0} \"{1}\"", kind, element.Get("name")));
        });
    }
}

void CheckAttributes(const XmlElement& element, std::string_view known) {
    const std::vector<std::string_view> names = Strings::Words(known);
    for (const XmlElement::Attribute& attribute : element.attributes)
        if (std::ranges::find(names, attribute.name) == names.end())
            element.Fail(Format("<{0}> has no attribute \"{1}\"", element.name, attribute.name));
}
