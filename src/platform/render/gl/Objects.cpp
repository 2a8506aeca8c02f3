/*
 * Wraps the OpenGL calls for geometry, shader programs and framebuffers. Geometry records its
 * layout in a vertex array once, so that drawing only has to bind that. Program compiles both
 * stages, links them and remembers uniform locations; Use must come before Set, which writes to
 * the program in use. Shader and framebuffer failures are thrown as exceptions. These functions
 * leave their objects bound.
 */
#include "platform/render/gl/Objects.h"

namespace Platform::Gl {
namespace {

using Message = std::array<char, 1024>;

/// OpenGL takes offsets into buffers as pointers.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void AttachShader(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    // The version directive has to come first in a shader, so the defines follow it. Without
    // lengths, each part is read up to its terminating zero.
    const std::array<const char*, 3> parts{"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so its status and log can still be read
    // below. It goes when the program does.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers the index buffer from this binding, but the vertex buffer only
    // through the attribute pointers set below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              AsPointer(attribute.offset));
    }
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array. Without this line the data would go
    // to whichever geometry was bound last.
    glBindVertexArray(_array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    _indexCount = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(_array);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(std::uint32_t)));
}

Program::Program(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    Message message{};
    glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("Shaders do not link: ") + message.data());
}

GLint Program::Find(const char* name) {
    for (const auto& [known, location] : _locations)
        if (known == name) return location;
    // A missing uniform gives -1, which is remembered too, so it is looked up only once. The
    // name's pointer is stored, not its text, and must stay valid as long as the program.
    return _locations.emplace_back(name, glGetUniformLocation(_name, name)).second;
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _name);
    AttachStorage(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    AttachStorage(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    // Completeness can only be checked once both attachments have their storage.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The GPU cannot draw a picture of this size");
}

void Copy(const Surface& from, const Surface& to) {
    // When only one of the surfaces is stored top down, swapping the target's low and high y turns
    // the picture upright.
    const bool flips = from.IsTopDown() != to.IsTopDown();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    // A picture of 800 by 600 on a surface of 1000 by 700 lands from (100, 50) to (900, 650). A
    // larger picture gets a negative low corner, and what lies outside the surface is cut off.
    const glm::ivec2 low = (to.size - from.size) / 2;
    const glm::ivec2 high = low + from.size;
    glBlitFramebuffer(0, 0, from.size.x, from.size.y, low.x, flips ? high.y : low.y, high.x, flips ? low.y : high.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Platform::Gl
