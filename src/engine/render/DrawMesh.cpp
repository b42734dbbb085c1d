/*
 * Turns draw items into textured triangles, keeps them while the view and the picture cache's
 * generation stay the same, and sends them to OpenGL. A short-lived builder handles each item: it
 * picks a picture, opens a new batch if the texture changes, and appends vertices that carry their
 * own colour, saturation and clip distances. While a `Gathering` is alive, meshes are merged into
 * shared buffers, each vertex naming the transform of its list, so that many lists can share a
 * draw call. The first mesh waits on its own, and if no other joins it, it is drawn from its own
 * buffers. The order of drawing is kept throughout, since items are painted back to front.
 */
#include "engine/render/DrawMesh.h"

#include "engine/render/sprites/Sprite.h"

#include <GLES3/gl3.h>

namespace {

/// Gathered, each vertex takes its list's transform from a texture, column by column.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float saturation;
layout(location = 4) in vec4 clearance;
#if GATHERED
layout(location = 5) in float list;
uniform highp sampler2D transforms;
#else
uniform mat4 listToClip;
#endif
uniform vec2 uvScale;
out vec2 vUv;
out vec4 vColor;
flat out float vSaturation;
out vec4 vClearance;
#if GATHERED
vec4 Column(int index) {
    int at = int(list) * 4 + index;
    return texelFetch(transforms, ivec2(at & (TEXTURE_WIDTH - 1), at / TEXTURE_WIDTH), 0);
}
#endif
void main() {
#if GATHERED
    mat4 listToClip = mat4(Column(0), Column(1), Column(2), Column(3));
#endif
    gl_Position = listToClip * vec4(position, 1.0);
    vUv = uv * uvScale;
    vColor = color;
    vSaturation = saturation;
    vClearance = clearance;
})";

// `vClearance` holds the distances to the four edges of the clip, and a pixel with a negative one
// comes out as transparent black. Clipping thus needs no OpenGL state, and items with different
// clips can share a draw call. With the clip's right edge at 100, vertices at 80 and 120 carry 20
// and -20, which pass zero at 100.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
flat in float vSaturation;
in vec4 vClearance;
out vec4 result;
void main() {
    vec4 color = texture(picture, vUv) * vColor;
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, vSaturation);
    result = all(greaterThanEqual(vClearance, vec4(0.0))) ? color : vec4(0.0);
})";

// Glyph sizes in pixels. Small upright text is painted at its very size and set on the pixel grid; the rest is painted
// at one of a few sizes and scaled.
constexpr float kLargestFittedGlyph = 48;
// Anything larger is painted at this size and scaled up.
constexpr float kLargestGlyph = 256;
constexpr float kFittedSizeStep = 0.5f;
constexpr float kScaledSizesPerDoubling = 4;
constexpr float kOutlineStep = 0.25f;
// A fitted glyph is painted at one of a few offsets within a pixel, in thirds, which keeps its
// spacing close without a picture for each position.
constexpr float kShiftsPerPixel = 3;
/// Glyph gradients run from the baseline to this height, in ems.
constexpr float kGradientHeight = 0.75f;

/// Of the texture that holds the transforms of gathered meshes, in texels.
constexpr int kTransformTextureWidth = 1024;
constexpr int kTransformsUnit = 1;

// For example, 13.3 in steps of 0.5 gives 13.5.
float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

Vec2 Share(const Rect& rect, Vec2 point) {
    return {InverseLerp(rect.x, rect.XMax(), point.x), InverseLerp(rect.y, rect.YMax(), point.y)};
}

} // namespace

/// Turns one item into quads.
class DrawMesh::Builder {
public:
    Builder(DrawMesh& target, const DrawItem& item, const DrawState& state, const View& view)
        : target(target), item(item), state(state), view(view) {
        const Mat4& transform = state.transform;
        // The lengths of the columns are the item's scale along its own axes, whatever the
        // rotation. Scaled by 2 in a view of 1.5 pixels to the unit, an item gets a density of 3.
        density = Vec2(transform.Column(0).Length(), transform.Column(1).Length()) * view.density.y;
        // Needs a screen, since only there is the pixel grid known. `ToPixels` and `Snapped` read
        // `view.screen` unchecked and are reached only when this is true. Mirrored items count as
        // upright too.
        upright = view.screen && std::abs(transform.At(0, 1)) + std::abs(transform.At(1, 0)) < kVectorEpsilon;
    }

    void Add() {
        // Written as a negation so that NaN is turned away along with zero; the steps below divide
        // by the density.
        if (!(density.x > 0 && density.y > 0))
            return;
        switch (item.kind) {
        case DrawItem::Kind::Stretched: return AddStretched();
        case DrawItem::Kind::Sliced: return AddSliced();
        case DrawItem::Kind::Radial: return AddRadial();
        case DrawItem::Kind::Texture: return AddTexture();
        case DrawItem::Kind::Glyph: return AddGlyph();
        }
    }

private:
    bool IsVisible(const Rect& rect) const {
        // Leaving out what is off the screen is sound because the view is part of what a mesh was
        // built for, and a new one rebuilds it. In the world only the clip counts, as the mesh is
        // kept while the camera moves.
        return state.BoundsOf(rect).Overlaps(view.screen ? state.clip.Intersection(*view.screen) : state.clip);
    }

    /// Makes `uvArea` the picture, with its bottom-left corner first.
    void Use(const PictureCache::Picture& picture) {
        const Rect& area = picture.area;
        // Places on the shared page are in pixels, with v running the other way: an area at (100,
        // 40) of 32 by 16 becomes a start of (100, 56) and a size of (32, -16). A picture with a
        // texture of its own uses shares from 0 to 1. `DrawRuns` sets the scale to suit.
        uvArea = picture.texture ? Rect{0, 0, 1, 1} : Rect{area.x, area.YMax(), area.width, -area.height};
        // The batch starts at the current count of indices, so `Use` has to come before the item's
        // first index.
        if (target.batches.empty() || target.batches.back().texture != picture.texture)
            target.batches.push_back({picture.texture, target.indices.size()});
    }

    /// For a sprite that is stretched over the item. Gives the rectangle that it covers, or nothing if it is hidden.
    std::optional<Rect> UseStretched() {
        const Sprite* sprite = item.sprite;
        const Vec2 size = sprite ? sprite->Size() : Vec2::One();
        const Vec2 stretch{item.rect.width / size.x, item.rect.height / size.y};
        // The bleed is a margin around the sprite's picture. It grows with the stretch, so that
        // the sprite proper still fills the item's rectangle exactly.
        const Vec2 bleed = stretch * (sprite ? sprite->Bleed() : 0);
        const Rect outer = Rect::FromCorners(item.rect.Min() - bleed, item.rect.Max() + bleed);
        if (!IsVisible(outer))
            return std::nullopt;
        // A strip that is pulled long needs no more pixels for it.
        const Vec2 scale = stretch * density;
        // A sprite of 10 by 10 drawn at 200 by 10 pixels has scales of 20 and 1, and asks for 2
        // rather than 20.
        const float needed = std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
        Use(sprite ? pictures.Get(*sprite, needed) : pictures.Solid());
        snapped = upright && sprite;
        return outer;
    }

    void AddStretched() {
        if (const std::optional<Rect> outer = UseStretched())
            AddQuad(*outer, {0, 0, 1, 1});
    }

    void AddSliced() {
        const Sprite& sprite = *item.sprite;
        const SpriteBorder border = sprite.Border();
        const float bleed = sprite.Bleed();
        const Vec2 lower{border.left, border.bottom};
        const Vec2 upper{border.right, border.top};
        // Both axes shrink alike, so that round corners stay round.
        const Vec2 borders = Max(lower + upper, {kVectorEpsilon, kVectorEpsilon});
        // Borders of 10 and 10 in a rectangle 15 wide give a scale of 0.75, and the middle column
        // closes to nothing. The lower limit on `borders` avoids a division by zero on an axis
        // without any.
        const float scale = std::min({item.borderScale, item.rect.width / borders.x, item.rect.height / borders.y});
        const Rect outer = item.rect.Expanded(bleed * scale);
        if (!(scale > 0) || !IsVisible(outer))
            return;
        // The picture is sized for the corners, which keep their proportions; the middle is merely
        // stretched.
        Use(pictures.Get(sprite, scale * std::max(density.x, density.y)));
        snapped = upright;

        const Rect source = Rect{0, 0, sprite.Size().x, sprite.Size().y}.Expanded(bleed);
        const Vec2 cuts[] = {outer.Min(), item.rect.Min() + lower * scale, item.rect.Max() - upper * scale,
                             outer.Max()};
        // The same cuts as shares of the picture, bleed included. A left border of 8 on a sprite
        // 32 wide with a bleed of 1 ends at 9/34 of it.
        const Vec2 shares[] = {{0, 0}, Share(source, lower), Share(source, sprite.Size() - upper), {1, 1}};
        const auto cell = [](const Vec2* lines, int column, int row) {
            return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                AddQuad(cell(cuts, column, row), cell(shares, column, row));
        }
    }

    void AddRadial() {
        // With eight sectors, the corners of the rectangle fall on the bounds between sectors, so
        // no triangle cuts one off.
        constexpr int kSectors = 8;
        const std::optional<Rect> outer = UseStretched();
        if (!outer)
            return;
        // Snapped, the moving end would jump from pixel to pixel.
        snapped = false;
        const auto add = [&](Vec2 share) { AddVertex(outer->Min() + share * outer->Size(), share); };
        const auto addOnEdge = [&](float turn) {
            const Vec2 ray{std::sin(2 * kPi * turn) * Sign(item.turn), std::cos(2 * kPi * turn)};
            // Lengthens the ray until it meets the edge of the unit square. An eighth of a turn
            // clockwise gives the share (1, 1), the top right corner.
            add(Vec2(0.5f, 0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        const float end = std::abs(item.turn);
        // An end of 0.3 takes three triangles, up to 0.125, 0.25 and 0.3. An end of 0 takes none.
        for (int sector = 0; float(sector) / kSectors < end; ++sector) {
            AddIndices({0, 1, 2});
            add({0.5f, 0.5f});
            addOnEdge(float(sector) / kSectors);
            addOnEdge(std::min(end, float(sector + 1) / kSectors));
        }
    }

    void AddTexture() {
        if (!IsVisible(item.rect))
            return;
        Use({.texture = item.texture});
        AddQuad(item.rect, item.uv);
    }

    void AddGlyph() {
        const float fontSize = item.rect.height;
        const float exactSize = fontSize * density.y;
        // The rectangle is only the origin and the font size, and the shape may reach beyond it,
        // hence the margin of half the size plus the outline.
        if (exactSize < 1 || !IsVisible(item.rect.Expanded(fontSize / 2 + item.outline)))
            return;

        // Fitting assumes that a pixel of the picture is a pixel of the screen. A glyph that is
        // turned, mirrored sideways or stretched unevenly has to be scaled instead.
        const bool fitted = upright && exactSize <= kLargestFittedGlyph && state.transform.At(0, 0) > 0 &&
                            Approximately(density.x, density.y);
        // Rounds up to the next quarter of a doubling: 50 pixels are painted at about 53.8 and
        // scaled down. Text that grows smoothly thus needs only four pictures per doubling.
        const float doublings = std::ceil(std::log2(exactSize) * kScaledSizesPerDoubling) / kScaledSizesPerDoubling;
        GlyphRequest request{item.glyph};
        request.pixelSize =
            fitted ? RoundTo(exactSize, kFittedSizeStep) : std::min(std::exp2(doublings), kLargestGlyph);
        const float unitsPerPixel = fitted ? 1 / density.y : fontSize / request.pixelSize;
        request.outline = RoundTo(std::min(item.outline / unitsPerPixel, request.pixelSize), kOutlineStep);

        Vec2 origin = item.rect.Min();
        if (fitted) {
            // An origin at pixel 10.4 rounds to 10.333, which gives a shift of 0.333. The origin
            // moves back by as much, to 10.067, and the nudge below sets it on 10; the picture
            // itself holds the shift.
            const float x = RoundTo(ToPixels(state.transform.TransformPoint(Vec3(origin)).Xy()).x, 1 / kShiftsPerPixel);
            // The second rounding removes the error left by subtracting the whole pixels, so equal
            // shifts make equal requests.
            request.shift = std::round((x - std::floor(x)) * kShiftsPerPixel) / kShiftsPerPixel;
            origin.x -= request.shift * unitsPerPixel;
        }
        const PictureCache::Picture picture = pictures.Get(request);
        if (picture.area.IsEmpty())
            return;
        Use(picture);

        const Vec2 size = picture.area.Size() * unitsPerPixel;
        const Vec2 topLeft = origin + picture.corner * unitsPerPixel;
        // `picture.corner` leads to the top left, while y points up, so the height is taken off to
        // get the lower edge.
        const Rect quad{topLeft.x, topLeft.y - size.y, size.x, size.y};
        colorArea = {quad.x, origin.y, quad.width, fontSize * kGradientHeight};
        if (fitted) {
            const Vec2 placed = state.transform.TransformPoint(Vec3(origin)).Xy();
            // One offset for all four corners keeps the quad at the size of its picture. Snapping
            // each by itself could resize it by a pixel and blur the glyph.
            nudge = Snapped(placed) - placed;
        }
        AddQuad(quad, {0, 0, 1, 1});
    }

    Vec2 ToPixels(Vec2 point) const { return (point - view.screen->Min()) * view.density; }

    Vec2 Snapped(Vec2 point) const {
        const Vec2 pixels = ToPixels(point);
        return view.screen->Min() + Vec2(std::round(pixels.x) / view.density.x, std::round(pixels.y) / view.density.y);
    }

    /// `part` is in shares of the picture.
    void AddQuad(const Rect& rect, const Rect& part) {
        // Drops the cells of a nine-slice that have no width or height, such as those of a missing
        // border.
        if (rect.IsEmpty())
            return;
        // The corners are lower left, lower right, upper left, upper right. The indices go first
        // because they count from the next vertex.
        AddIndices({0, 1, 2, 2, 1, 3});
        AddVertex(rect.Min(), part.Min());
        AddVertex({rect.XMax(), rect.y}, {part.XMax(), part.y});
        AddVertex({rect.x, rect.YMax()}, {part.x, part.YMax()});
        AddVertex(rect.Max(), part.Max());
    }

    /// Counting from the next vertex.
    void AddIndices(std::initializer_list<uint32_t> corners) {
        for (const uint32_t corner : corners)
            target.indices.push_back(uint32_t(target.vertices.size()) + corner);
    }

    void AddVertex(Vec2 point, Vec2 part) {
        const Vec3 placed = state.transform.TransformPoint(Vec3(point));
        const Vec2 at = snapped ? Snapped(placed.Xy()) : placed.Xy() + nudge;
        // The colour is taken by place in the whole item, so the nine parts of a sliced sprite
        // share one gradient.
        const Vec2 share = Share(colorArea, point);
        const Color color = item.colors.At(share.x, share.y);
        const float alpha = Clamp01(color.a * state.opacity);
        const Rect& clip = state.clip;
        // An additive vertex keeps its colour shaded by the real alpha but writes an alpha of 0,
        // and so adds light without covering. Being vertex data, this lets additive and usual
        // items share a batch.
        target.vertices.push_back(
            {.position = Vec3(at, placed.z),
             .uv = uvArea.Min() + part * uvArea.Size(),
             .color = color.Shaded(alpha).WithAlpha(state.additive ? 0 : alpha).Packed(),
             .saturation = state.grayscale ? 0.0f : 1.0f,
             .clearance = {at.x - clip.x, at.y - clip.y, clip.XMax() - at.x, clip.YMax() - at.y}});
    }

    DrawMesh& target;
    const DrawItem& item;
    const DrawState& state;
    const View& view;
    PictureCache& pictures = PictureCache::Instance();

    /// Pixels to a unit of the item.
    Vec2 density;
    /// Whether the item's axes are those of the screen's pixels.
    bool upright = false;

    // How the next vertices are made.
    Rect uvArea;
    Rect colorArea = item.rect;
    bool snapped = false;
    Vec2 nudge;
};

namespace {

/// Each run of triangles with its picture, up to where the next begins.
template <class Run>
void DrawRuns(GlShader& shader, const GlMesh& mesh, const std::vector<Run>& runs, size_t indexCount) {
    PictureCache& pictures = PictureCache::Instance();
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        // Only gathered runs carry a depth test of their own. For a single mesh, `DrawNow` has set
        // the blending already.
        if constexpr (requires { run.depthTest; })
            UseFlatBlending(run.depthTest);
        if (run.texture)
            run.texture->Bind();
        else
            pictures.Bind();
        shader.Set("uvScale", run.texture ? Vec2::One() : pictures.PixelSize());
        const size_t end = i + 1 < runs.size() ? runs[i + 1].firstIndex : indexCount;
        mesh.Draw(run.firstIndex, end - run.firstIndex);
    }
}

} // namespace

struct DrawMesh::Gathered {
    struct Vertex {
        DrawMesh::Vertex vertex;
        /// Its list's place among the transforms.
        float list;
    };

    /// Of one picture.
    struct Run {
        // Null stands for the shared page of pictures.
        Shared<Texture> texture;
        bool depthTest = false;
        size_t firstIndex = 0;
    };

    /// A mesh alone so far goes out from its own buffers.
    struct Waiting {
        // Not owned. The mesh's destructor and its next `Draw` both call `StopWaiting` first, so
        // the pointer neither dangles nor meets rebuilt triangles.
        DrawMesh* mesh = nullptr;
        Mat4 listToClip;
        bool depthTest = false;
    };

    // The order of the attributes has to match the locations in the vertex shader, with the list's
    // number last.
    Gathered()
        : mesh(sizeof(Vertex), {{3, offsetof(Vertex, vertex.position)},
                                {2, offsetof(Vertex, vertex.uv)},
                                {4, offsetof(Vertex, vertex.color), GlAttribute::Type::NormalizedByte},
                                {1, offsetof(Vertex, vertex.saturation)},
                                {4, offsetof(Vertex, vertex.clearance)},
                                {1, offsetof(Vertex, list)}}),
          shader(Format("#define GATHERED 1\n#define TEXTURE_WIDTH {0}\n", kTransformTextureWidth) + kVertexShader,
                 kFragmentShader) {}

    /// Never destroyed: lists may outlive the statics.
    static Gathered& Instance() {
        static Gathered& gathered = *new Gathered;
        return gathered;
    }

    /// Puts the one that waits with the others.
    void StopWaiting() {
        // `waiting` is emptied before the mesh is added, so a waiting mesh and gathered runs never
        // exist side by side.
        if (const std::optional<Waiting> alone = std::exchange(waiting, std::nullopt))
            alone->mesh->AddTo(*this, alone->listToClip, alone->depthTest);
    }

    void UploadTransforms() {
        if (!transformTexture)
            transformTexture = GlObject(GlObject::Kind::Texture);
        // The shader finds the column by masking with the width less one, so the width must be a
        // power of two. Column 2 of list 300 is texel 1202, at column 178 of row 1.
        const int width = kTransformTextureWidth;
        // There must be at least one transform, or the subtraction would wrap; `Draw` sees to it
        // by returning when there are no runs. 300 lists make 1200 texels and so 2 rows.
        const int rows = static_cast<int>(transforms.size() - 1) / width + 1;
        // Padded to whole rows, as `glTexImage2D` reads the full rectangle.
        transforms.resize(static_cast<size_t>(rows) * width);
        glActiveTexture(GL_TEXTURE0 + kTransformsUnit);
        glBindTexture(GL_TEXTURE_2D, transformTexture.Id());
        // The default filter expects mipmaps, without which the texture would be incomplete, and
        // OpenGL ES 3 does not promise filtering for 32-bit floats.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, rows, 0, GL_RGBA, GL_FLOAT, transforms.data());
        // Back to the first unit, where the pictures are bound next.
        glActiveTexture(GL_TEXTURE0);
    }

    void Draw() {
        if (const std::optional<Waiting> alone = std::exchange(waiting, std::nullopt))
            return alone->mesh->DrawNow(alone->listToClip, alone->depthTest);
        if (runs.empty())
            return;
        mesh.Upload(vertices, indices);
        UploadTransforms();
        shader.Use();
        shader.Set("transforms", kTransformsUnit);
        DrawRuns(shader, mesh, runs, indices.size());
        vertices.clear();
        indices.clear();
        runs.clear();
        transforms.clear();
    }

    // How many `Gathering` scopes are open, one inside another.
    int depth = 0;
    std::optional<Waiting> waiting;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    /// Column by column.
    std::vector<std::array<float, 4>> transforms;
    GlMesh mesh;
    GlShader shader;
    GlObject transformTexture;
};

DrawMesh::DrawMesh()
    : mesh(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                            {2, offsetof(Vertex, uv)},
                            {4, offsetof(Vertex, color), GlAttribute::Type::NormalizedByte},
                            {1, offsetof(Vertex, saturation)},
                            {4, offsetof(Vertex, clearance)}}) {}

DrawMesh::~DrawMesh() {
    Gathered& gathered = Gathered::Instance();
    // The triangles are copied while they still exist, so a list destroyed before the gathering
    // ends is drawn all the same.
    if (gathered.waiting && gathered.waiting->mesh == this)
        gathered.StopWaiting();
}

void DrawMesh::Build(std::span<const DrawItem> items, std::span<const DrawState> states, const View& view) {
    vertices.clear();
    indices.clear();
    batches.clear();
    builtFor = view;
    // Noted before any item asks for a picture. If the page starts afresh during the build, the
    // numbers differ afterwards and `Draw` builds again.
    pictureGeneration = PictureCache::Instance().Generation();
    for (const DrawItem& item : items)
        Builder(*this, item, states[item.state], view).Add();
    // Gathered, the triangles go out with the others' instead.
    uploaded = false;
}

// Rebuilds only for a new view or generation; the items and states are not compared, so whoever
// changes them has to invalidate the mesh. Outside a gathering it draws at once, inside it waits
// or joins the others.
void DrawMesh::Draw(std::span<const DrawItem> items, std::span<const DrawState> states, const View& view,
                    const Mat4& listToClip, bool depthTest) {
    Gathered& gathered = Gathered::Instance();
    // What waits must not change under it.
    if (gathered.waiting && gathered.waiting->mesh == this)
        gathered.StopWaiting();
    PictureCache& pictures = PictureCache::Instance();
    // The page may fill up and start afresh halfway through the first attempt.
    for (int attempt = 0; attempt < 2 && (builtFor != view || pictureGeneration != pictures.Generation()); ++attempt)
        Build(items, states, view);

    if (gathered.depth == 0)
        DrawNow(listToClip, depthTest);
    else if (batches.empty())
        return;
    else if (gathered.runs.empty() && !gathered.waiting)
        gathered.waiting = Gathered::Waiting{this, listToClip, depthTest};
    else {
        // The waiting mesh was drawn first, so it has to enter the shared buffers before this one.
        gathered.StopWaiting();
        AddTo(gathered, listToClip, depthTest);
    }
}

void DrawMesh::DrawNow(const Mat4& listToClip, bool depthTest) {
    // An unchanged mesh skips the upload, unless its buffers are no longer there.
    if (!uploaded || !mesh.IsUploaded()) {
        mesh.Upload(vertices, indices);
        uploaded = true;
    }
    UseFlatBlending(depthTest);
    static GlShader shader(std::string("#define GATHERED 0\n") + kVertexShader, kFragmentShader);
    shader.Use();
    shader.Set("listToClip", listToClip);
    DrawRuns(shader, mesh, batches, indices.size());
}

void DrawMesh::AddTo(Gathered& gathered, const Mat4& listToClip, bool depthTest) const {
    // The transform takes four texels, so the count divided by four is this list's number.
    const float list = static_cast<float>(gathered.transforms.size() / 4);
    for (int column = 0; column < 4; ++column)
        gathered.transforms.push_back({listToClip.m[column * 4], listToClip.m[column * 4 + 1],
                                       listToClip.m[column * 4 + 2], listToClip.m[column * 4 + 3]});
    const auto base = static_cast<uint32_t>(gathered.vertices.size());
    for (const Vertex& vertex : vertices)
        gathered.vertices.push_back({vertex, list});
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        std::vector<Gathered::Run>& runs = gathered.runs;
        // Joins the last run if picture and depth test agree, even across lists. It looks no
        // further back, as that would change the order of painting.
        if (runs.empty() || runs.back().texture != batch.texture || runs.back().depthTest != depthTest)
            runs.push_back({batch.texture, depthTest, gathered.indices.size()});
        const size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        // Indices count from the mesh's own first vertex: with 8 vertices gathered before it, 3
        // becomes 11.
        for (size_t index = batch.firstIndex; index < end; ++index)
            gathered.indices.push_back(base + indices[index]);
    }
}

DrawMesh::Gathering::Gathering() {
    ++Gathered::Instance().depth;
}

DrawMesh::Gathering::~Gathering() {
    Gathered& gathered = Gathered::Instance();
    // Only the outermost scope draws; an inner one leaves its meshes for it.
    if (--gathered.depth == 0)
        gathered.Draw();
}

// Sends out what has been gathered while the scope stays open, for a caller about to touch the
// target directly, as the clear in `DrawList` does.
void DrawMesh::DrawGathered() {
    Gathered::Instance().Draw();
}
