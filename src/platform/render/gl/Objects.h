// Owners for OpenGL's objects. All of them need their context to be current, also when they are destroyed.
#pragma once

#include "platform/math/Color.h"

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &_name); }
    Name(Name&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Where in a vertex one shader input lies, and how many floats it has.
struct Attribute {
    std::size_t offset;
    int floats;
};

/// Vertices and the indices of their triangles.
class Geometry {
public:
    /// The attributes take the shader's input locations in their order.
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);

    template <class T>
    void SetVertices(const std::vector<T>& vertices, GLenum usage) {
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(T)), vertices.data(), usage);
    }
    void SetIndices(std::span<const std::uint32_t> indices, GLenum usage);
    std::size_t IndexCount() const { return _indexCount; }

    void Draw(std::size_t firstIndex, std::size_t count) const;
    void Draw() const { Draw(0, _indexCount); }

private:
    VertexArrayName _array;
    BufferName _vertices;
    BufferName _indices;
    std::size_t _indexCount = 0;
};

/// A linked pair of shaders. Uniforms that it does not have are ignored.
class Program {
public:
    /// `defines` is put before both sources. Throws with the compiler's message.
    Program(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    // The names are string literals, which are told apart by their address.
    void Set(const char* name, float value) { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2f(Find(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) { glUniform3f(Find(name), value.x, value.y, value.z); }
    void Set(const char* name, Vec4 value) { glUniform4f(Find(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, Color value) { glUniform4f(Find(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(Find(name), 1, GL_FALSE, &value[0][0]); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0][0]); }

private:
    GLint Find(const char* name);

    GLuint _name;
    std::vector<std::pair<const char*, GLint>> _locations;
};

/// Something to draw on.
struct Surface {
    GLuint framebuffer = 0;
    glm::ivec2 size{1};

    /// Framebuffers of our own hold their rows from the top down, as bitmaps and textures do; the window does not.
    bool IsTopDown() const { return framebuffer != 0; }
    float YSign() const { return IsTopDown() ? -1 : 1; }
};

/// A colour buffer with depth.
class Framebuffer {
public:
    Framebuffer(glm::ivec2 size, int samples);

    Surface GetSurface() const { return {_name, _size}; }

private:
    FramebufferName _name;
    RenderbufferName _color;
    RenderbufferName _depth;
    glm::ivec2 _size;
};

/// Copies the colour of one surface to the middle of another. Samples can be resolved only between our own buffers of
/// one size.
void Copy(const Surface& from, const Surface& to);

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

} // namespace Platform::Gl
