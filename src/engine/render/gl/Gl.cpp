/*
 * Owns OpenGL objects in a way that outlasts the loss of their context. Each object remembers the
 * number of the context it was made in, and `ForgetAll` raises the current number, so that older
 * objects test as false. A shader then links again from its kept sources at its next use, and a
 * mesh makes its objects when vertices are uploaded. Uniforms go to the program in use, so `Use`
 * has to come before `Set`.
 */
#include "engine/render/gl/Gl.h"

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

#include <GLES3/gl3.h>

namespace {

unsigned currentContext = 1;
uint64_t drawCalls = 0;

void AttachShader(GLuint program, GLenum type, const std::string& source) {
    // The version has to come first in a shader. The line directive restarts the count, so that
    // messages refer to the caller's source and not to this prefix.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n#line 1\n", source.c_str()};
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, GLsizei(std::size(parts)), parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program. Done before the
    // throw, so a failed one goes away with its program.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

// When either step throws, `program` is destroyed on the way out and deletes what was made so far.
GlObject LinkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    GlObject program(GlObject::Kind::Program);
    AttachShader(program.Id(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Id());
    GLint linked = 0;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = "";
        glGetProgramInfoLog(program.Id(), sizeof message, nullptr, message);
        throw std::runtime_error(std::string("A shader does not link: ") + message);
    }
    return program;
}

/// OpenGL takes offsets into buffers as pointers.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

GlObject::GlObject(Kind kind) : kind(kind), context(currentContext) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
    }
}

// The source is left with id 0, for which the destructor does nothing.
GlObject::GlObject(GlObject&& other) noexcept
    : kind(other.kind), id(std::exchange(other.id, 0)), context(other.context) {}

// Swaps, so the object held before passes to `other` and is deleted with it. For a temporary, as
// in `GlMesh::Create`, that is at the end of the statement.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(context, other.context);
    return *this;
}

GlObject::~GlObject() {
    // Also skips objects of a forgotten context. Their ids may have been given out again, and
    // deleting number 5 of the old context would hit number 5 of the new one.
    if (!*this)
        return;
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

GlObject::operator bool() const {
    return id != 0 && context == currentContext;
}

// Deletes nothing, since the objects went with their context.
void GlObject::ForgetAll() {
    ++currentContext;
}

GlShader::GlShader(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void GlShader::Use() {
    if (!program) {
        program = LinkProgram(vertexSource, fragmentSource);
        // Locations belong to one linked program and may differ in the next.
        locations.clear();
    }
    glUseProgram(program.Id());
}

// Asks OpenGL once for each name and program. An unknown name is kept as -1, which OpenGL ignores
// when a uniform is set.
int GlShader::Location(const char* name) {
    const auto found = locations.find(std::string_view(name));
    return found != locations.end() ? found->second : locations[name] = glGetUniformLocation(program.Id(), name);
}

void GlShader::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

void GlShader::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void GlShader::Set(const char* name, const Vec2& value) {
    glUniform2f(Location(name), value.x, value.y);
}

void GlShader::Set(const char* name, const Vec3& value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void GlShader::Set(const char* name, const Color& value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void GlShader::Set(const char* name, const Mat4& value) {
    Set(name, std::span(&value, 1));
}

void GlShader::Set(const char* name, std::span<const Mat4> values) {
    // An empty span has no front to take the address of.
    if (!values.empty())
        glUniformMatrix4fv(Location(name), GLsizei(values.size()), GL_FALSE, values.front().m);
}

// Makes no OpenGL objects yet; that waits for the first upload.
GlMesh::GlMesh(size_t vertexSize, std::vector<GlAttribute> attributes)
    : vertexSize(vertexSize), attributes(std::move(attributes)) {}

void GlMesh::Create() {
    vertexArray = GlObject(GlObject::Kind::VertexArray);
    vertexBuffer = GlObject(GlObject::Kind::Buffer);
    indexBuffer = GlObject(GlObject::Kind::Buffer);
    // Bound first, because the vertex array records the index buffer and the attribute pointers
    // set after it. Each pointer also refers to the vertex buffer bound at that moment.
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const GlAttribute& attribute = attributes[location];
        const bool bytes = attribute.type == GlAttribute::Type::NormalizedByte;
        glEnableVertexAttribArray(location);
        // `bytes` serves as the flag for normalizing too, so a byte of 255 reads as 1 and floats
        // pass unchanged.
        glVertexAttribPointer(location, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              GLsizei(vertexSize), BufferOffset(attribute.offset));
    }
}

void GlMesh::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    // Decided before `Create`: a first upload is taken to last, while a mesh that is uploaded
    // again is likely to change often.
    const GLenum usage = IsUploaded() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (!IsUploaded())
        Create();
    // The index buffer is bound through the vertex array, so without this line the indices would
    // go into the buffer of whichever mesh was bound last.
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    indexCount = indices.size();
}

// `firstIndex` counts indices, not bytes: 6 becomes an offset of 24. A draw that is skipped does
// not count towards the total.
void GlMesh::Draw(size_t firstIndex, size_t count, size_t instances) const {
    if (count == 0 || !IsUploaded())
        return;
    glBindVertexArray(vertexArray.Id());
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)),
                            GLsizei(instances));
    ++drawCalls;
}

uint64_t GlMesh::TotalDrawCalls() {
    return drawCalls;
}

// Expects colours already multiplied by alpha: half-transparent red, (0.5, 0, 0, 0.5), over white
// gives (1, 0.5, 0.5). The state stays set after the call, and depth is not written even when it
// is tested.
void UseFlatBlending(bool depthTest) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}
