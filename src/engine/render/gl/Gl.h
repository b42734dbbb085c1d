#pragma once

#include "engine/Prelude.h"

#include <span>

struct Color;
struct Mat4;
struct Vec2;
struct Vec3;

// Thin owners of OpenGL ES 3 objects. All can be constructed and destroyed without a context; their other operations
// are for use inside a drawing pass. Sources that need more include <GLES3/gl3.h>.

class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// False when empty, and once the context that made the object has closed.
    explicit operator bool() const;
    unsigned Id() const { return id; }

    /// Called by the display as its context closes.
    static void ForgetAll();

private:
    Kind kind = Kind::Buffer;
    unsigned id = 0;
    unsigned context = 0;
};

/// A program, compiled on first use. The sources leave out the version and default precision lines.
class GlShader {
public:
    GlShader(std::string vertexSource, std::string fragmentSource);

    /// Throws, with the compiler's message, if a source is wrong.
    void Use();

    // These set a uniform of the program in use.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Color& value);
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, std::span<const Mat4> values);

private:
    int Location(const char* name);

    std::string vertexSource;
    std::string fragmentSource;
    GlObject program;
    std::map<std::string, int, std::less<>> locations;
};

/// One field of a vertex. Its location in the shader is its place in the mesh's list.
struct GlAttribute {
    enum class Type { Float, NormalizedByte };

    int count = 0;
    size_t offset = 0;
    Type type = Type::Float;
};

/// Indexed triangles.
class GlMesh {
public:
    GlMesh(size_t vertexSize, std::vector<GlAttribute> attributes);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }
    bool IsUploaded() const { return bool(vertexArray); }

    /// Each of these counts as one draw call.
    void Draw() const { Draw(0, indexCount); }
    void Draw(size_t firstIndex, size_t count, size_t instances = 1) const;

    /// The draw calls of all meshes since the process began.
    static uint64_t TotalDrawCalls();

private:
    void Create();
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    size_t vertexSize;
    std::vector<GlAttribute> attributes;
    size_t indexCount = 0;
    GlObject vertexArray;
    GlObject vertexBuffer;
    GlObject indexBuffer;
};

/// Sets the state for flat, premultiplied things that are drawn back to front.
void UseFlatBlending(bool depthTest);
