/*
 * Turns the XML descriptions of an atlas into sprite art made of layers. Adding a file only stores
 * its elements by name; building a sprite gathers it and its bases into a scope, then walks their
 * children and makes each into layers, which groups and uses do by recursion. Attribute values
 * have their parameters filled in from the scope before they are parsed. Faulty values throw
 * std::invalid_argument, which is caught at the element being read and passed on through its
 * `Fail`. Scopes hold plain pointers to stored elements, so the library has to outlive a build.
 */
#include "engine/render/art/ArtLibrary.h"

#include "engine/render/art/ArtSyntax.h"
#include "engine/text/ShapedText.h"

namespace {

/// Bases, uses and parameters that go deeper than this run in a circle.
constexpr int kMaxDepth = 16;
// The side of a square frame when neither the sprite nor its bases give a size.
constexpr float kDefaultSize = 96;
constexpr float kMaxSize = 4096;
// Limits the turns of a repetition and the tips of a star alike. Mirroring comes on top and can
// make four times as many copies.
constexpr int kMaxCopies = 64;
constexpr float kDefaultBevelStrength = 0.5f;

/// A sprite together with its bases and, when it is used inside another, that use. Their attributes are its
/// parameters, and the first to name one decides.
class Scope {
public:
    Scope(const ArtLibrary& library, const XmlElement& sprite) : library(library) { Inherit(sprite); }

    /// `use` has its parameters filled in already. What it leaves open, `outer` may still answer.
    Scope(const ArtLibrary& library, const XmlElement& use, const XmlElement& sprite, const Scope& outer)
        : library(library), use(&use), outer(&outer) {
        Inherit(sprite);
    }

    /// Bases first.
    std::vector<const XmlElement*> Sprites() const { return {chain.rbegin(), chain.rend()}; }

    // Searches from the sprite towards its furthest base, so a sprite overrides what it inherits.
    // The use and the outer scope are left out.
    const std::string* FindOwn(std::string_view name) const {
        for (const XmlElement* sprite : chain) {
            if (const std::string* value = sprite->Find(name))
                return value;
        }
        return nullptr;
    }

    /// Replaces each "{name}".
    std::string Expand(std::string_view text, int depth = 0) const {
        // Values may contain parameters themselves and are expanded in this same scope. With
        // w="{h}" and h="4", "{w} 8" becomes "4 8". A parameter that leads back to itself ends in
        // the exception once the depth passes the limit, as does a brace that is never closed.
        std::string expanded;
        for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
            const size_t close = text.find('}', open);
            const std::string* value = close == text.npos ? nullptr : Find(text.substr(open + 1, close - open - 1));
            if (!value || depth > kMaxDepth)
                throw std::invalid_argument(Format("no value for the parameter in \"{0}\"", text));
            expanded.append(text.substr(0, open)).append(Expand(*value, depth + 1));
            text.remove_prefix(close + 1);
        }
        return expanded.append(text);
    }

    // Only the sprite and its bases are asked for the attribute, so a use that happens to have one
    // of the same name doesn't change it. Parameters inside the value are still looked up
    // everywhere.
    std::vector<float> Numbers(std::string_view name, size_t most, float fallback) const {
        const std::string* value = FindOwn(name);
        return value ? ArtSyntax::Numbers(Expand(*value), 1, most) : std::vector{fallback};
    }

    // A single number makes a square, since front and back are then the same: "128 64" is 128 wide
    // and 64 high, "64" is 64 both ways.
    Rect Frame() const {
        const std::vector<float> size = Numbers("size", 2, kDefaultSize);
        const Rect frame{0, 0, size.front(), size.back()};
        if (frame.IsEmpty() || frame.width > kMaxSize || frame.height > kMaxSize)
            throw std::invalid_argument("the size is out of range");
        return frame;
    }

private:
    // Adds the sprite and then follows its bases, up to 16 of them. Each base name is looked up
    // from the atlas being built, even when the sprite that names it comes from the common
    // library, so the atlas can replace a common base.
    void Inherit(const XmlElement& sprite) {
        chain.push_back(&sprite);
        const std::string* baseName = sprite.Find("base");
        if (!baseName)
            return;
        const XmlElement* base = library.FindBase(*baseName);
        if (!base || chain.size() > kMaxDepth)
            sprite.Fail(Format("the base \"{0}\" is missing or builds on itself", *baseName));
        Inherit(*base);
    }

    // The nearest answer wins: the use, then the sprite and its bases, then the surrounding scopes
    // from the inside out. The palette is asked last, by the outermost scope, so any attribute on
    // the way can override a colour of the palette.
    const std::string* Find(std::string_view name) const {
        const std::string* value = use ? use->Find(name) : nullptr;
        if (value || (value = FindOwn(name)))
            return value;
        return outer ? outer->Find(name) : library.FindPaletteValue(name);
    }

    const ArtLibrary& library;
    // The sprite itself first, then its base, then the base of that.
    std::vector<const XmlElement*> chain;
    // This and `outer` are null for a sprite that is built for itself, and are set together for
    // one that is used. Both have to outlive the scope.
    const XmlElement* use = nullptr;
    const Scope* outer = nullptr;
};

/// An element with its parameters filled in, which notices attributes that nobody reads. An empty one counts as absent.
class Attributes {
public:
    // Copies the attributes but neither the name nor the children. The expanded strings belong to
    // this object, and the views that `Text` returns point into them, so they end with it.
    Attributes(const XmlElement& source, const Scope& scope) {
        for (const XmlElement::Attribute& attribute : source.attributes)
            element.attributes.push_back({attribute.name, scope.Expand(attribute.value)});
    }

    const XmlElement& Element() const { return element; }

    // The name is noted even when the attribute is absent, and every other reader goes through
    // here, which is what lets `RejectUnread` know what was asked for.
    std::string_view Text(std::string_view name) {
        read.push_back(name);
        const std::string* value = element.Find(name);
        return value ? std::string_view(*value) : std::string_view();
    }

    /// Empty if absent.
    std::vector<float> Numbers(std::string_view name, size_t least, size_t most) {
        const std::string_view text = Text(name);
        return text.empty() ? std::vector<float>() : ArtSyntax::Numbers(text, least, most);
    }

    float Number(std::string_view name, float fallback = 0) {
        const std::vector<float> numbers = Numbers(name, 1, 1);
        return numbers.empty() ? fallback : numbers[0];
    }

    /// One number stands for both.
    Vec2 Pair(std::string_view name, Vec2 fallback = {}) {
        const std::vector<float> numbers = Numbers(name, 1, 2);
        return numbers.empty() ? fallback : Vec2(numbers.front(), numbers.back());
    }

    /// The place of the value among `choices`; the first if absent.
    size_t Choice(std::string_view name, std::initializer_list<std::string_view> choices) {
        // An empty value has to be told apart from an unknown one, as neither is found among the
        // choices: the first means the default, the second is an error.
        const std::string_view text = Text(name);
        const auto found = std::ranges::find(choices, text);
        if (found == choices.end() && !text.empty())
            throw std::invalid_argument(Format("{0} cannot be \"{1}\"", name, text));
        return text.empty() ? 0 : size_t(found - choices.begin());
    }

    template <class T>
    std::optional<T> Optional(std::string_view name, T (*parse)(std::string_view)) {
        const std::string_view text = Text(name);
        return text.empty() ? std::nullopt : std::optional(parse(text));
    }

    // Has to come after everything that reads attributes, or it would refuse those still waiting
    // to be read.
    void RejectUnread() const {
        for (const XmlElement::Attribute& attribute : element.attributes) {
            if (std::ranges::find(read, attribute.name) == read.end())
                throw std::invalid_argument(Format("unknown attribute \"{0}\"", attribute.name));
        }
    }

private:
    XmlElement element;
    // Views of the names as the callers passed them, which must last as long as this object, as
    // literals do.
    std::vector<std::string_view> read;
};

/// One, two or four numbers, repeated to make four.
std::array<float, 4> Fourfold(const std::vector<float>& numbers) {
    // Three numbers are refused because repeating them would not come out even. "8 4" gives 8, 4,
    // 8, 4, and no numbers at all give four zeros.
    if (numbers.size() == 3)
        throw std::invalid_argument("one, two or four numbers are needed");
    std::array<float, 4> four{};
    for (size_t i = 0; i < four.size() && !numbers.empty(); ++i)
        four[i] = numbers[i % numbers.size()];
    return four;
}

// The box is given in the coordinates of the sprite, not relative to the corner of `frame`, which
// only stands in when there is none. The insets then apply to either: "8 4" in a frame of 96 by 96
// leaves 80 by 88, starting at (8, 4). Negative insets enlarge it.
Rect ReadBox(Attributes& attributes, const Rect& frame) {
    const std::vector<float> numbers = attributes.Numbers("box", 4, 4);
    const Rect outer = numbers.empty() ? frame : Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    const auto [left, top, right, bottom] = Fourfold(attributes.Numbers("inset", 1, 4));
    const Rect box = Rect::FromCorners(outer.Min() + Vec2(left, top), outer.Max() - Vec2(right, bottom));
    if (box.IsEmpty())
        throw std::invalid_argument("the box is empty");
    return box;
}

// Goes round the box in 2 * tips steps, starting at the top, with the even points at the full
// radius and the odd ones drawn in by `inner`. Five tips make ten points, 36 degrees apart. From
// an `inner` of 1 on the odd points are left out, so six tips then make a hexagon.
Figure::Pointer ReadStar(Attributes& attributes, const Rect& box) {
    const int tips = Clamp(RoundToInt(attributes.Number("tips", 5)), 2, kMaxCopies);
    const float inner = attributes.Number("inner", 0.5f);
    Figure::Contour contour;
    for (int i = 0; i < 2 * tips; ++i) {
        const float angle = kPi * float(i) / float(tips);
        if (i % 2 == 0 || inner < 1)
            contour.push_back(box.Center() +
                              Vec2(std::sin(angle), -std::cos(angle)) * box.Size() / 2 * (i % 2 ? inner : 1));
    }
    return Figure::Area({contour});
}

/// Null for empty text, so that a base can have layers that its variants need not use.
Figure::Pointer ReadLettering(std::string_view text, const TextStyle& style, const Rect& box, bool fitInk) {
    const ShapedText shaped(text, style);
    return shaped.items.empty() ? nullptr : Figure::Lettering({shaped.items.begin(), shaped.items.end()}, box, fitInk);
}

// Without a name there is no layer, as with empty text, but a name that the font lacks is an
// error.
Figure::Pointer ReadIcon(std::string_view name, const Rect& box) {
    if (name.empty())
        return nullptr;
    const std::optional<char32_t> code = Fonts::FindIcon(name);
    if (!code)
        throw std::invalid_argument(Format("the icon font has no \"{0}\"", name));
    std::vector<ShapedGlyph> glyphs;
    Fonts::Shape(FontId::Icons, {&*code, 1}, 0, 1, glyphs);
    return Figure::Lettering(std::move(glyphs), box, false);
}

// Emptiness is checked before the selector is added, since the text would never be empty
// afterwards.
Figure::Pointer ReadEmoji(std::string_view text, const Rect& box) {
    // The selector asks for the coloured form of a symbol that the text font has too.
    return text.empty() ? nullptr : ReadLettering(std::string(text) + "\uFE0F", {.wrap = false}, box, true);
}

// Each kind reads only the attributes that it understands. One that belongs to another kind, such
// as tips on a Rect, therefore stays unread and is rejected later.
Figure::Pointer ReadFigure(std::string_view kind, Attributes& attributes, const Rect& box) {
    if (kind == "Rect") {
        const bool cut = attributes.Choice("corners", {"round", "cut"}) == 1;
        return Figure::Box(box, Fourfold(attributes.Numbers("radius", 1, 4)), cut);
    }
    if (kind == "Ellipse")
        return Figure::Ellipse(box);
    if (kind == "Star")
        return ReadStar(attributes, box);
    // Paths carry their own coordinates. For these two kinds the box doesn't place the figure, but
    // its centre is still the pivot of the pose.
    if (kind == "Shape")
        return Figure::Area(ArtSyntax::ReadPath(attributes.Text("path")));
    if (kind == "Line")
        return Figure::Line(ArtSyntax::ReadPath(attributes.Text("path")), attributes.Number("width", 2));
    if (kind == "Icon")
        return ReadIcon(attributes.Text("name"), box);
    if (kind == "Emoji")
        return ReadEmoji(attributes.Text("text"), box);
    if (kind == "Text") {
        // The position among the choices becomes the enum value, so the words must keep the order
        // of the enum.
        const auto typeface = Typeface(attributes.Choice("typeface", {"sans", "serif"}));
        return ReadLettering(attributes.Text("text"), {.typeface = typeface, .bold = true, .wrap = false}, box, false);
    }
    throw std::invalid_argument(Format("unknown layer <{0}>", kind));
}

std::vector<Shadow> ReadShadowsAndGlows(std::string_view shadowText, std::string_view glowText) {
    std::vector<Shadow> shadows = ArtSyntax::ReadShadows(shadowText);
    std::ranges::copy(ArtSyntax::ReadGlows(glowText), std::back_inserter(shadows));
    return shadows;
}

ArtLayer ReadLayer(std::string_view kind, Attributes& attributes, const Rect& box) {
    // Everything is read even if the figure turns out null. Otherwise the attributes of a layer
    // whose text is empty would count as unknown.
    ArtLayer layer{.figure = ReadFigure(kind, attributes, box), .writing = kind == "Text"};
    layer.grow = attributes.Number("grow");
    layer.hollow = attributes.Number("hollow");
    layer.blur = attributes.Number("blur");
    layer.saturation = attributes.Number("saturation", 1);
    layer.fill = attributes.Optional("fill", ArtSyntax::ReadBrush);
    layer.stroke = attributes.Optional("stroke", ArtSyntax::ReadEdging);
    layer.outline = attributes.Optional("outline", ArtSyntax::ReadEdging);
    layer.shadows = ReadShadowsAndGlows(attributes.Text("shadow"), attributes.Text("glow"));
    layer.innerShadows = ReadShadowsAndGlows(attributes.Text("innerShadow"), attributes.Text("innerGlow"));
    if (const std::vector<float> bevel = attributes.Numbers("bevel", 1, 2); !bevel.empty()) {
        layer.bevelWidth = bevel[0];
        // A bevel of one number sets just the width.
        layer.bevelStrength = bevel.size() > 1 ? bevel[1] : kDefaultBevelStrength;
    }
    if (const std::vector<float> grain = attributes.Numbers("grain", 2, 2); !grain.empty()) {
        layer.grainStrength = grain[0];
        layer.grainSize = std::max(grain[1], 0.1f);
    }
    return layer;
}

Affine ReadPose(Attributes& attributes, Vec2 pivot) {
    const Vec2 scale = attributes.Pair("scale", Vec2::One());
    if (scale.x == 0 || scale.y == 0)
        throw std::invalid_argument("the scale is 0");
    // The rightmost applies first: the element is scaled, then turned, both about the pivot, and
    // moved last, so that the move is neither scaled nor turned.
    return Affine{.shift = attributes.Pair("move")} * Affine::RotateAbout(pivot, attributes.Number("rotate")) *
           Affine::ScaleAbout(pivot, scale);
}

/// Where the element and its repetitions go.
std::vector<Affine> ReadCopies(Attributes& attributes, Vec2 center) {
    std::vector<Affine> copies;
    // One turn is the element itself at 0 degrees; four stand at 0, 90, 180 and 270.
    const int around = Clamp(RoundToInt(attributes.Number("around", 1)), 1, kMaxCopies);
    for (int i = 0; i < around; ++i)
        copies.push_back(Affine::RotateAbout(center, 360 * float(i) / float(around)));

    const size_t axes = attributes.Choice("mirror", {"none", "x", "y", "xy"});
    // The place of the choice serves as a set of bits: 1 for x, 2 for y, and 3 for both. The
    // second flip also repeats what the first one added, so three turns with "xy" become 6 and
    // then 12 copies. The count is taken before the loop because the list grows inside it.
    for (const auto& [axis, flip] : {std::pair(1u, Vec2(-1, 1)), std::pair(2u, Vec2(1, -1))}) {
        for (size_t i = 0, count = axes & axis ? copies.size() : 0; i < count; ++i)
            copies.push_back(Affine::ScaleAbout(center, flip) * copies[i]);
    }
    return copies;
}

class Builder {
public:
    explicit Builder(const ArtLibrary& library) : library(library) {}

    std::vector<ArtLayer> SpriteLayers(const Scope& scope) {
        std::vector<ArtLayer> layers;
        // The children of the bases are laid out in the frame of the sprite that builds on them,
        // not in their own, so that one base can serve sprites of different sizes.
        for (const XmlElement* sprite : scope.Sprites())
            AddChildren(*sprite, scope, scope.Frame(), layers);
        return layers;
    }

private:
    // Appends the layers in the order of the children. Errors are caught for each child, so that
    // the message is tied to the element that has the faulty value.
    void AddChildren(const XmlElement& parent, const Scope& scope, const Rect& frame, std::vector<ArtLayer>& layers) {
        for (const XmlElement& child : parent.children) {
            try {
                AddElement(child, scope, frame, layers);
            } catch (const std::invalid_argument& error) {
                child.Fail(error.what());
            }
        }
    }

    void AddElement(const XmlElement& element, const Scope& scope, const Rect& frame, std::vector<ArtLayer>& layers) {
        Attributes attributes(element, scope);
        const Rect box = ReadBox(attributes, frame);
        // The layers of this element alone, collected apart so that the pose, opacity, blend and
        // copies below apply to them and not to those already in `layers`.
        std::vector<ArtLayer> own;
        if (element.name == "Use")
            own = UsedLayers(attributes, scope, box);
        else if (element.name == "Group")
            AddChildren(element, scope, box, own);
        else if (ArtLayer layer = ReadLayer(element.name, attributes, box); layer.figure)
            own.push_back(std::move(layer));

        // The pose turns about the centre of the element's own box, the copies about the centre of
        // the frame around it. An element near the top edge can thus be tilted in place and then
        // repeated in a ring.
        const Affine pose = ReadPose(attributes, box.Center());
        const float opacity = attributes.Number("opacity", 1);
        // As with the typeface, the order of the words has to match that of the enum.
        const auto blend = ArtLayer::Blend(attributes.Choice("blend", {"over", "add", "inside", "erase"}));
        for (const Affine& copy : ReadCopies(attributes, frame.Center())) {
            // Taken by value, as each copy changes its layers. For a group or a use the settings
            // combine with those inside: opacities of 0.5 and 0.5 give 0.25, while any blend but
            // "over" replaces the inner one.
            for (ArtLayer layer : own) {
                layer.placement = copy * pose * layer.placement;
                layer.opacity *= opacity;
                layer.blend = blend == ArtLayer::Blend::Over ? layer.blend : blend;
                layers.push_back(std::move(layer));
            }
        }
        // The other attributes of a use are parameters.
        if (element.name != "Use")
            attributes.RejectUnread();
    }

    // Builds the named sprite in a scope of its own and fits the result into the box. No name
    // means no layers, so a base can leave the choice of sprite to a parameter that may be empty.
    std::vector<ArtLayer> UsedLayers(Attributes& attributes, const Scope& outer, const Rect& box) {
        const std::string_view name = attributes.Text("sprite");
        if (name.empty())
            return {};
        const XmlElement* sprite = library.FindBase(name);
        // The depth is counted only once the sprite is found, and taken back after its layers are
        // made, so uses side by side don't add up. The seventeenth inside one another fails.
        if (!sprite || ++depth > kMaxDepth)
            throw std::invalid_argument(Format("the sprite \"{0}\" is missing or uses itself", name));
        // The use is passed with its parameters already expanded in the outer scope. A value like
        // "{color}" therefore means the colour outside, and can't refer to itself inside. The
        // scope keeps a pointer to it, which `attributes` keeps alive.
        const Scope scope(library, attributes.Element(), *sprite, outer);
        std::vector<ArtLayer> layers = SpriteLayers(scope);
        --depth;
        // A sprite of 96 by 96 used in a box of 48 by 48 comes out at half its size. This goes on
        // the left, after whatever placement the layers have inside the sprite.
        const Affine intoBox = Affine::Between(scope.Frame(), box);
        for (ArtLayer& layer : layers)
            layer.placement = intoBox * layer.placement;
        return layers;
    }

    const ArtLibrary& library;
    int depth = 0;
};

} // namespace

// Takes the file over and moves its sprites out of it. What was added before an error stays in the
// library.
void ArtLibrary::Add(XmlElement file) {
    for (XmlElement& element : file.children) {
        if (element.name == "Palette") {
            for (const XmlElement::Attribute& entry : element.attributes) {
                if (!palette.emplace(entry.name, entry.value).second)
                    element.Fail(Format("the palette already has \"{0}\"", entry.name));
            }
        } else if (element.name == "Sprite" || element.name == "Base") {
            // A copy, because the element is moved from below. Sprites and bases share one set of
            // names. Only this library is checked, so an atlas may reuse a name of the common one
            // and hides it that way.
            const std::string name = element.Get("name");
            if (sprites.contains(name))
                element.Fail(Format("the atlas already has \"{0}\"", name));
            sprites.emplace(name, std::move(element));
        } else {
            element.Fail(Format("unknown element <{0}>", element.name));
        }
    }
}

// The pointer stays valid through later calls of `Add`, since a map doesn't move its elements.
const XmlElement* ArtLibrary::FindSprite(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

const XmlElement* ArtLibrary::FindBase(std::string_view name) const {
    const XmlElement* own = FindSprite(name);
    return own || !common ? own : common->FindBase(name);
}

const std::string* ArtLibrary::FindPaletteValue(std::string_view name) const {
    const auto found = palette.find(name);
    if (found != palette.end())
        return &found->second;
    return common ? common->FindPaletteValue(name) : nullptr;
}

// The names come out sorted, in the order of the map.
std::vector<std::string> ArtLibrary::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, element] : sprites) {
        if (element.name == "Sprite")
            names.push_back(name);
    }
    return names;
}

SpriteArt ArtLibrary::Build(const XmlElement& sprite) const {
    try {
        const Scope scope(*this, sprite);
        // `Fourfold` gives the sides in the order of the description: left, top, right, bottom.
        // The border below lists them differently, so they are assigned by name. Like the size,
        // the border may come from a base.
        const auto [left, top, right, bottom] = Fourfold(scope.Numbers("border", 4, 0));
        const Vec2 size = scope.Frame().Size();
        // Borders may meet but not overlap: 40 and 56 fit a width of 96, 40 and 60 don't.
        if (left + right > size.x || top + bottom > size.y)
            throw std::invalid_argument("the borders are larger than the sprite");
        return {.size = size,
                .border = {.left = left, .bottom = bottom, .right = right, .top = top},
                .bleed = Clamp(scope.Numbers("bleed", 1, 0)[0], 0, kMaxSize),
                .layers = Builder(*this).SpriteLayers(scope)};
    } catch (const std::invalid_argument& error) {
        // Reports what belongs to the sprite as a whole, such as its size, border or bleed; faults
        // in its children have gone through their own `Fail` by then.
        sprite.Fail(error.what());
    }
}
