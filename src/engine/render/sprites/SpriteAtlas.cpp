/*
 * Turns folders of XML files into atlases, and their descriptions into sprites. Resolve splits a
 * reference into atlas and sprite name, Find loads an atlas once, and GetSprite builds a sprite
 * when it is first asked for; both keep their results. A sprite that is unknown or cannot be built
 * is logged and gets placeholder art, so GetSprite returns null only for an empty name.
 */
#include "engine/render/sprites/SpriteAtlas.h"

#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/SpriteArt.h"
#include "engine/resources/Resources.h"

namespace {

constexpr std::string_view kFolder = "atlases";

constexpr std::string_view kPlaceholder = R"(
<Sprite size="64">
  <Rect inset="2" radius="10" fill="#30203099" stroke="2 #ff4fd8"/>
  <Line path="M 22 22 L 42 42 M 42 22 L 22 42" width="5" fill="#ff4fd8"/>
</Sprite>)";

std::shared_ptr<const SpriteArt> PlaceholderArt() {
    // Built on first need and shared by all sprites that lack art of their own.
    static const auto art =
        std::make_shared<const SpriteArt>(ArtLibrary().Build(XmlElement::Parse(kPlaceholder, "placeholder")));
    return art;
}

} // namespace

Shared<SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    const std::vector<std::string> files = Resources::List(Format("{0}/{1}", kFolder, name), ".xml");
    if (name.empty() || files.empty())
        return nullptr;
    // The library of the default atlas is handed to every other one. The default atlas must not
    // look itself up: it is not stored until Load returns, so Find would load it without end.
    const Shared<SpriteAtlas> common = name == kDefaultName ? nullptr : Find(kDefaultName);
    const auto library = std::make_shared<ArtLibrary>(common ? common->library : nullptr);
    for (const std::string& path : files) {
        try {
            if (std::optional<XmlElement> file = XmlElement::Load(path))
                library->Add(std::move(*file));
        } catch (const ResourceError& error) {
            // A faulty file costs only its own content; the remaining files are still added.
            Log::Error(error.what());
        }
    }
    return MakeShared<SpriteAtlas>(std::string(name), library);
}

Shared<SpriteAtlas> SpriteAtlas::Find(std::string_view name) {
    static std::map<std::string, Shared<SpriteAtlas>, std::less<>> atlases;
    name = name.substr(name.rfind('/') + 1);
    const auto found = atlases.find(name);
    // Null is stored as well, so a missing atlas is searched for only once. Load may itself add
    // the default atlas to this map.
    return found != atlases.end() ? found->second : atlases[std::string(name)] = Load(name);
}

Shared<Sprite> SpriteAtlas::Resolve(std::string_view reference) {
    static SpriteAtlas missingAtlas("missing", std::make_shared<ArtLibrary>());
    // "ui/button" means "button" in the atlas "ui". Without a slash, npos + 1 wraps round to 0,
    // and the whole reference is the sprite's name.
    const size_t slash = reference.rfind('/');
    const Shared<SpriteAtlas> atlas = Find(slash == reference.npos ? kDefaultName : reference.substr(0, slash));
    return atlas ? atlas->GetSprite(reference.substr(slash + 1)) : missingAtlas.GetSprite(reference);
}

std::vector<std::string> SpriteAtlas::Names() {
    std::set<std::string> names;
    for (const std::string& path : Resources::List(kFolder, ".xml")) {
        const size_t begin = kFolder.size() + 1;
        // "atlases/ui/icons.xml" yields "ui", and the set keeps it single however many files the
        // folder has.
        names.insert(path.substr(begin, path.find('/', begin) - begin));
    }
    return {names.begin(), names.end()};
}

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<const ArtLibrary> library)
    : name(std::move(name)), library(std::move(library)) {}

Shared<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) {
    if (spriteName.empty())
        return nullptr;
    if (const auto found = sprites.find(spriteName); found != sprites.end())
        return found->second;

    std::shared_ptr<const SpriteArt> art;
    try {
        if (const XmlElement* description = library->FindSprite(spriteName))
            art = std::make_shared<const SpriteArt>(library->Build(*description));
        else
            Log::Warning("No sprite \"{0}\" in the atlas {1}", spriteName, name);
    } catch (const ResourceError& error) {
        Log::Error("{0} (in the sprite \"{1}\")", std::string_view(error.what()), spriteName);
    }
    // Storing the placeholder too means that a problem is logged once per name. The same name
    // keeps yielding the same object, whose address PictureCache uses as a key.
    return sprites[std::string(spriteName)] = MakeShared<Sprite>(std::string(spriteName), art ? art : PlaceholderArt());
}

bool SpriteAtlas::Contains(std::string_view spriteName) const {
    return library->FindSprite(spriteName) != nullptr;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    return library->SpriteNames();
}
