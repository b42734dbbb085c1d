/*
 * Builds a model from its XML definition: nested elements become one list of vertices, triangle
 * indices sorted into layers, and a list of bones. ModelBuilder walks the elements recursively and
 * passes a Context down by value, so transform, joint, palette and shade reach the children but
 * never flow back; only the model is shared. A shape is roughened, transformed, faceted and given
 * normals in that order, as each step works on the result of the one before. Find serves finished
 * models from the catalog, with a placeholder for unknown names.
 */
#include "engine/world/Model.h"

#include "engine/base/Random.h"
#include "engine/math/Color.h"
#include "engine/resources/Catalog.h"
#include "engine/world/Shapes.h"

namespace {

// Counts models within models, by use or as a base, not elements. The sixteenth level still builds
// and the seventeenth fails, which ends a circle of models that refer to each other.
constexpr int kDeepestNesting = 16;
// The space at the end matters, as an element's own attributes are appended directly.
constexpr std::string_view kPlacement = "position rotation scale mirror ";

Catalog<Model>& Models() {
    static Catalog<Model> models("models", "Model");
    return models;
}

using Palette = std::map<std::string, Color, std::less<>>;

/// What an element inherits from those around it.
struct Context {
    /// To the space of the joint.
    Mat4 transform;
    // One more than the bone's index in the model's list, which leaves the root a number of its
    // own.
    int joint = Model::kRootJoint;
    // Points at a palette on the stack of a caller further up, so a Context must not outlive that
    // call.
    const Palette* palette = nullptr;
    float shade = 1;
    bool mirrored = false;
    int depth = 0;
};

/// Takes a `mark` and the number after it off the end of `text`. 1 if there is no such mark.
std::optional<float> TakeFactor(std::string_view& text, char mark) {
    const size_t at = text.rfind(mark);
    if (at == text.npos)
        return 1;
    // The exchange shortens `text` but hands back the old view, from which the number is still
    // read. Empty if that is no number.
    return Strings::Parse<float>(std::exchange(text, text.substr(0, at)).substr(at + 1));
}

/// A literal or a name from the palette, with "*factor" after it to darken or lighten, and then "/share" to fade.
Color ReadColor(const XmlElement& element, std::string_view text, const Palette& palette) {
    std::string_view name = text;
    // The share has to come off first. "skin*1.2/0.5" leaves "skin*1.2" and then "skin"; the other
    // way round, "1.2/0.5" would be read as the factor.
    const std::optional<float> opacity = TakeFactor(name, '/');
    const std::optional<float> shade = TakeFactor(name, '*');
    const auto named = palette.find(name);
    Color color = named == palette.end() ? Color() : named->second;
    // The text is tried as a literal only if the palette lacks the name, so a palette entry wins
    // over a literal spelt the same.
    if (!opacity || !shade || (named == palette.end() && !FromText(name, color)))
        element.Fail(Format("unknown colour \"{0}\"", text));
    return color.Shaded(*shade).WithAlpha(color.a * *opacity);
}

/// `outer` with the element's `colors="skin=#88cc44 belly=skin*1.2"` added.
Palette WithColors(const XmlElement& element, Palette outer, bool replace) {
    const std::string colors = element.Get("colors", std::string());
    for (const std::string_view entry : Strings::Words(colors)) {
        const std::vector<std::string_view> halves = Strings::Split(entry, '=');
        if (halves.size() != 2)
            element.Fail(Format("\"{0}\" is not name=colour", entry));
        // Entries see those before them. If a user has set skin to green, a model's own "skin=...
        // belly=skin*1.2" keeps the green and derives the belly from it. The right side is
        // evaluated first, so "skin=skin*0.8" in a group darkens the inherited skin.
        if (replace || !outer.contains(halves.front()))
            outer[std::string(halves.front())] = ReadColor(element, halves.back(), outer);
    }
    return outer;
}

/// Dents a surface. Points on the same spot move alike, so no seam opens.
void Roughen(Surface& surface, float amount, uint64_t seed) {
    constexpr float kResolution = 1000;
    for (Surface::Point& point : surface.points) {
        uint64_t spot = seed;
        // Each axis feeds the seed of the next, so the dent depends on all three. Rounding to
        // thousandths lets points that differ by a tiny error still count as one spot.
        for (int axis = 0; axis < 3; ++axis)
            spot = RandomStream(spot + RoundToInt(point.position[axis] * kResolution)).Next();
        point.position += RandomStream(spot).InUnitSphere() * amount;
    }
}

void Transform(Surface& surface, const Mat4& transform) {
    for (Surface::Point& point : surface.points)
        point.position = transform.TransformPoint(point.position);
    // A negative determinant means the transform mirrors. Reversing the whole index list turns
    // every triangle's winding round, without which the normals computed from it would point
    // inwards.
    const bool insideOut = Dot(Cross(transform.Column(0), transform.Column(1)), transform.Column(2)) < 0;
    if (insideOut)
        std::ranges::reverse(surface.indices);
}

/// Gives each triangle points of its own.
void Facet(Surface& surface) {
    // Normals are averaged over the triangles that share a point, so unshared points give flat
    // faces. A square of four points and six indices ends up with six points.
    std::vector<Surface::Point> points;
    for (uint32_t& index : surface.indices) {
        points.push_back(surface.points[index]);
        index = static_cast<uint32_t>(points.size() - 1);
    }
    surface.points = std::move(points);
}

std::vector<Vec3> Normals(const Surface& surface) {
    std::vector<Vec3> normals(surface.points.size());
    for (size_t first = 0; first < surface.indices.size(); first += 3) {
        const auto corner = [&](size_t i) { return surface.points[surface.indices[first + i]].position; };
        const Vec3 face = Cross((corner(1) - corner(0)).Normalized(), (corner(2) - corner(0)).Normalized());
        // The face normal has length one, so a large triangle weighs no more at a shared point
        // than a small one.
        for (size_t i = 0; i < 3; ++i)
            normals[surface.indices[first + i]] += face.Normalized();
    }
    for (Vec3& normal : normals)
        normal = normal.Normalized();
    return normals;
}

class ModelBuilder {
public:
    explicit ModelBuilder(Model& model) : model(model) {}

    void AddModel(const XmlElement& definition, Context context) {
        CheckAttributes(definition, "name base colors");
        if (++context.depth > kDeepestNesting)
            definition.Fail("the model contains itself");
        Palette palette = context.palette ? *context.palette : Palette();
        context.palette = &palette;
        // Colours are settled for the whole chain of bases before any shape is added, because the
        // shapes of the base are built first and must already use the colours of this model.
        AddDefaultColors(definition, palette, 0);
        // The base's bones must exist before this model's children, which may add to them or move
        // them.
        if (definition.Find("base"))
            AddModel(Named(definition, "base"), context);
        AddChildren(definition, context);
    }

private:
    static const XmlElement& Named(const XmlElement& user, std::string_view attribute) {
        const XmlElement* definition = Models().Definition(user.Get(attribute));
        if (!definition)
            user.Fail(Format("there is no model \"{0}\"", user.Get(attribute)));
        return *definition;
    }

    /// A model's colours hold over those of its base, and its user's hold over both.
    static void AddDefaultColors(const XmlElement& definition, Palette& palette, int depth) {
        palette = WithColors(definition, std::move(palette), false);
        // At the limit this just stops; AddModel, which follows the same chain, reports the
        // failure.
        if (definition.Find("base") && depth < kDeepestNesting)
            AddDefaultColors(Named(definition, "base"), palette, depth + 1);
    }

    void AddChildren(const XmlElement& parent, const Context& context) {
        for (const XmlElement& child : parent.children)
            AddWithMirrorImage(child, context);
    }

    void AddWithMirrorImage(const XmlElement& element, Context context) {
        Add(element, context);
        if (element.Get("mirror", false)) {
            // The flip goes before the element's own placement, so it mirrors across the parent's
            // x = 0: an element at x = 0.3 appears again at -0.3.
            context.transform = context.transform * Mat4::Scale({-1, 1, 1});
            // Toggled, not set, so that a mirror image within a mirror image counts as unmirrored.
            context.mirrored = !context.mirrored;
            Add(element, context);
        }
    }

    void Add(const XmlElement& element, Context context) {
        context.transform =
            context.transform * Mat4::Trs(element.Get("position", Vec3()), element.Get("rotation", Quat()),
                                          element.Get("scale", Vec3::One()));
        if (element.name == "Bone")
            AddBone(element, context);
        else if (element.name == "Group" || element.name == "Use")
            AddGroup(element, context);
        else if (element.name == "Scatter")
            AddScatter(element, context);
        else
            AddShape(element, context);
    }

    static void Check(const XmlElement& element, std::string_view ownAttributes) {
        CheckAttributes(element, std::string(kPlacement).append(ownAttributes));
    }

    void AddBone(const XmlElement& element, Context context) {
        Check(element, "name");
        std::string name = element.Get("name");
        // The right side is the one written down: "ArmR" in a mirror image becomes "ArmL", a bone
        // of its own.
        if (context.mirrored && name.ends_with('R'))
            name.back() = 'L';
        // A name that is already there, as from the base, means the same bone. Its shapes are
        // added to that bone, which moves only if a position is given and keeps its parent joint.
        auto bone = std::ranges::find(model.bones, name, &Model::Bone::name);
        if (bone == model.bones.end())
            bone = model.bones.insert(bone, {name, context.joint, context.transform.Position()});
        else if (element.Find("position"))
            bone->position = context.transform.Position();
        context.joint = static_cast<int>(bone - model.bones.begin()) + 1;
        // Takes out the translation and keeps rotation and scale, as what lies within is measured
        // from the joint. Under a bone at height 1, a box at height 0.5 is stored at 0.5.
        context.transform = Mat4::Translate(-context.transform.Position()) * context.transform;
        AddChildren(element, context);
    }

    void AddGroup(const XmlElement& element, Context context) {
        Check(element, "model colors");
        // Here the element's colours replace inherited ones. A used model then fills in only the
        // names still missing.
        const Palette palette = WithColors(element, *context.palette, true);
        context.palette = &palette;
        if (element.name == "Use")
            AddModel(Named(element, "model"), context);
        AddChildren(element, context);
    }

    void AddScatter(const XmlElement& element, const Context& context) {
        Check(element, "count seed radius arc scales shades even");
        if (element.children.empty())
            element.Fail("nothing to scatter");
        // A fixed seed gives the same scatter on each build. The draws below share one stream, so
        // adding, removing or reordering one changes the look of existing models.
        RandomStream random(element.Get<uint32_t>("seed", 0));
        const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
        const Vec2 radius = element.Get<Vec2>("radius");
        const Vec2 arc = element.Get("arc", Vec2(0, 360));
        const int count = element.Get<int>("count");
        const bool even = element.Get("even", false);
        for (int i = 0; i < count; ++i) {
            // Dividing by the count leaves out the end of the arc: four over 0 to 360 stand at 0,
            // 90, 180 and 270, so the first and last don't coincide.
            const Quat bearing = Quat::Euler(0, even ? arc.x + (arc.y - arc.x) * i / count : within(arc), 0);
            // Drawing the square of the distance spreads things evenly over the area. For radii 0
            // to 10, half land beyond 7.07; a plain draw would crowd the middle.
            const Vec3 position = bearing * Vec3(0, 0, std::sqrt(within(radius * radius)));
            const Quat facing = even ? bearing : Quat::Euler(0, within({0, 360}), 0);
            const float scale = within(element.Get("scales", Vec2::One()));
            Context copy = context;
            copy.transform = context.transform * Mat4::Trs(position, facing, Vec3::One() * scale);
            copy.shade *= within(element.Get("shades", Vec2::One()));
            AddWithMirrorImage(element.children[random.Range(0, static_cast<int>(element.children.size()))], copy);
        }
    }

    void AddShape(const XmlElement& element, const Context& context) {
        Surface surface = MakeShape(element);
        Check(element, "color color2 glow shadow flat rough sides top hole points seed");
        // The number of vertices so far is the seed, so equal shapes within a model get different
        // dents, yet each build gives the same ones. As this precedes the transform, the amount
        // scales with the shape.
        if (const float roughness = element.Get("rough", 0.0f); roughness > 0)
            Roughen(surface, roughness, model.vertices.size());
        Transform(surface, context.transform);
        if (element.Get("flat", surface.faceted))
            Facet(surface);

        const std::string colorText = element.Get("color");
        const Color first = ReadColor(element, colorText, *context.palette).Shaded(context.shade);
        const Color second =
            ReadColor(element, element.Get("color2", colorText), *context.palette).Shaded(context.shade);
        const bool isLevel = element.name == "Ground" || element.name == "Disc";
        // Translucency is decided first, so the "shadow" attribute has no effect on a see-through
        // shape. One translucent colour of the two is enough.
        const Model::Layer layer = first.a < 1 || second.a < 1       ? Model::kTranslucent
                                   : element.Get("shadow", !isLevel) ? Model::kCastsShadow
                                                                     : Model::kSolid;
        // Must run before the vertices are added, as their present number is the offset of this
        // shape's indices.
        for (const uint32_t index : surface.indices)
            model.indices[layer].push_back(static_cast<uint32_t>(model.vertices.size()) + index);
        const std::vector<Vec3> normals = Normals(surface);
        const float glow = element.Get("glow", 0.0f);
        for (size_t i = 0; i < normals.size(); ++i) {
            const Surface::Point& point = surface.points[i];
            model.vertices.push_back({point.position, normals[i], Lerp(first, second, point.blend).Packed(),
                                      static_cast<float>(context.joint), glow});
        }
    }

    Model& model;
};

Bounds BoundsAtRest(const Model& model) {
    // Entry 0 is the root, at the origin. Bones follow in order, each adding its offset to its
    // parent's place, which has to be known by then.
    std::vector<Vec3> joints(1);
    for (const Model::Bone& bone : model.bones)
        joints.push_back(joints[bone.parentJoint] + bone.position);
    // Both corners start at the origin, so the bounds contain it even if no vertex is near.
    Vec3 min;
    Vec3 max;
    for (const Model::Vertex& vertex : model.vertices) {
        const Vec3 position = joints[static_cast<size_t>(vertex.joint)] + vertex.position;
        min = Min(min, position);
        max = Max(max, position);
    }
    return Bounds::FromCorners(min, max);
}

} // namespace

Model::Model(const XmlElement& definition) : name(definition.Get("name")) {
    ModelBuilder(*this).AddModel(definition, {});
    // Needs the finished vertices and bones, so it comes after the build.
    bounds = BoundsAtRest(*this);
}

Shared<const Model> Model::Find(std::string_view name) {
    // An empty name means that no model is wanted and gets the catalog's answer as it is. An
    // unknown name falls through to the magenta box, which makes the mistake visible in the world.
    if (const Shared<const Model> model = Models().Get(name); model || name.empty())
        return model;
    static const Shared<const Model> placeholder = MakeShared<Model>(XmlElement::Parse(
        R"(<Model name="Placeholder"><Box position="0 0.5 0" color="magenta"/></Model>)", "placeholder"));
    return placeholder;
}

std::vector<std::string> Model::Names() {
    return Models().Names();
}
