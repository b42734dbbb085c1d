/*
 * Finds files in an ordered list of root folders and keeps the templates built from them. Each
 * lookup goes through the roots from front to back, so a file in an earlier root hides one of the
 * same path in a later root. Templates are built on first request and shared from then on.
 * LoadTemplate turns a ResourceError into a log entry, while RequireTemplate lets it through to a
 * template that is being built.
 */
#include "engine/resources/Resources.h"

#include "engine/BuildPaths.h"
#include "engine/base/Log.h"
#include "engine/base/text/Strings.h"
#include "engine/os/files/Files.h"
#include "engine/resources/TemplateBuilder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace Resources {
namespace {

namespace fs = std::filesystem;

/// In the order of searching.
std::vector<std::string>& Roots() {
    static std::vector<std::string> roots{ZELQOR_SOURCE_DIR "/resources", ZELQOR_BINARY_DIR "/resources"};
    return roots;
}

// Owns the templates, and is never freed: clones may refer to them until the very end. Forget() takes out one that
// nothing refers to. Null while being built.
std::map<std::string, SceneObject*, std::less<>>& Templates() {
    static auto* templates = new std::map<std::string, SceneObject*, std::less<>>;
    return *templates;
}

// Whole steps are compared, so "a..b/c" is accepted but "a/../b" is not, although it would end up
// inside. A leading slash is refused because joining an absolute path to a root would drop the
// root.
bool StaysInRoot(std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos)
        return false;
    const std::vector<std::string_view> steps = Strings::Split(path, '/');
    return std::ranges::find(steps, "..") == steps.end();
}

/// Empty when there is no such file.
Ref<SceneObject> FindOrBuild(std::string_view path) {
    if (const auto found = Templates().find(path); found != Templates().end()) {
        if (!found->second)
            throw ResourceError(Format("{0}.xml:1: the template refers to itself", path));
        return found->second;
    }
    const std::optional<XmlElement> source = XmlElement::Load(Format("{0}.xml", path));
    if (!source)
        return {};
    // The null entry marks the path as being built, so a template that reaches itself through
    // others fails above instead of recursing forever. Map iterators stay valid while nested
    // builds insert their own entries.
    const auto entry = Templates().emplace(path, nullptr).first;
    try {
        entry->second = TemplateBuilder::Build(*source, fs::path(path).filename().string()).release();
    } catch (...) {
        // Without this, the next load would take the failed build for a self-reference.
        Templates().erase(entry);
        throw;
    }
    return entry->second;
}

} // namespace

void AddRoot(std::string folder) {
    Roots().insert(Roots().begin(), std::move(folder));
}

std::optional<std::string> Locate(std::string_view path) {
    if (!StaysInRoot(path))
        return std::nullopt;
    std::error_code ignored;
    for (const std::string& root : Roots())
        if (const fs::path file = fs::path(root) / path; fs::is_regular_file(file, ignored))
            return file.string();
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view path) {
    const std::optional<std::string> file = Locate(path);
    return file ? Files::Read(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!StaysInRoot(folder))
        return {};
    // A path found under several roots is listed once. A root without the folder only sets the
    // error code and adds nothing.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const std::string& root : Roots())
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, ignored))
            if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                paths.insert(entry.path().lexically_relative(root).string());
    return {paths.begin(), paths.end()};
}

Ref<SceneObject> LoadTemplate(std::string_view path) {
    try {
        return FindOrBuild(path);
    } catch (const ResourceError& error) {
        Log::Error(error.what());
        return {};
    }
}

Ref<SceneObject> RequireTemplate(std::string_view path) {
    if (const Ref<SceneObject> found = FindOrBuild(path))
        return found;
    throw ResourceError(Format("{0}.xml:0: there is no such template", path));
}

void Forget(std::string_view path) {
    const auto found = Templates().find(path);
    if (found == Templates().end() || !found->second)
        return;
    // Freed on return, after the map has let go of the pointer.
    const std::unique_ptr<SceneObject> freed(found->second);
    Templates().erase(found);
}

Shared<AsyncResult<Ref<SceneObject>>> LoadTemplateAsync(std::string path) {
    const auto load = MakeShared<AsyncResult<Ref<SceneObject>>>();
    AsyncOperation::Schedule(load, [load, path = std::move(path)] { load->result = LoadTemplate(path); });
    return load;
}

} // namespace Resources
