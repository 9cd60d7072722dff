/*
 * Makes and deletes OpenGL ES objects and, on top of that, fills buffers, allocates textures,
 * builds shader programs and sets up framebuffers to draw into. The base class Name creates the
 * object before a derived constructor's body runs, and deletes it if that body throws. Most calls
 * act on whatever is bound at the time and leave their own bindings behind, so the order of
 * binding and use matters.
 */
#include "desktop/gl/gl.h"

#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace desktop::gl {

namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version has to be the very first line. The #line directive makes the compiler count from
    // the start of the source, however many defines come before it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Filled with zeros, so the message is a valid empty string if the driver writes nothing; a
    // longer log is cut off.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

GLuint Create(Kind kind) {
    // Except for a program, this only reserves a name, and the object itself comes into being when
    // it is first bound.
    GLuint id = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

// OpenGL ignores the name 0 here, which is what a Name that was moved from holds.
void Delete(Kind kind, GLuint id) {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

void Buffer::FillBytes(GLenum target, std::span<const std::byte> bytes, GLenum usage) {
    // For an index buffer this binding is stored in the vertex array bound at the time, so the
    // right one must be bound first.
    glBindBuffer(target, Id());
    glBufferData(target, std::ssize(bytes), bytes.data(), usage);
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // The comparison sets the flag for scaling: an unsigned byte of 255 reaches the shader as 1.0,
    // while floats pass unchanged. The last argument is a byte offset into the bound buffer,
    // though its type is a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // 0 moves on with each vertex, and 1 with each instance.
    glVertexAttribDivisor(location, divisor);
}

Texture::Texture(glm::ivec2 size, GLenum format, int levels, GLenum wrap) {
    Bind();
    // This storage is fixed: the pixels can be replaced later, but not the size, format or number
    // of levels.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

void Texture::Bind(int unit) const {
    // The unit stays active, so later texture calls without a unit of their own act on this
    // texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    // If a stage fails, the exception makes the base class delete the program, and the attached
    // shader goes with it.
    AttachShader(Id(), GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(Id(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(Id(), log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
}

void Program::Set(const char* name, int value) const {
    // The location is looked up in this program on each call, but the value goes to the program in
    // use, so Use must come first. An unknown name gives -1, which OpenGL skips.
    glUniform1i(glGetUniformLocation(Id(), name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(Id(), name), value);
}

void Program::Set(const char* name, engine::Vec2 value) const {
    glUniform2f(glGetUniformLocation(Id(), name), value.x, value.y);
}

void Program::Set(const char* name, glm::ivec2 value) const {
    glUniform2i(glGetUniformLocation(Id(), name), value.x, value.y);
}

void Program::Set(const char* name, engine::Vec3 value) const {
    glUniform3f(glGetUniformLocation(Id(), name), value.x, value.y, value.z);
}

void Program::Set(const char* name, engine::Vec4 value) const {
    glUniform4f(glGetUniformLocation(Id(), name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, engine::Color value) const {
    Set(name, engine::Vec4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* name, const engine::Mat4& value) const {
    // GL_FALSE means no transposing, as glm already stores matrices column by column.
    glUniformMatrix4fv(glGetUniformLocation(Id(), name), 1, GL_FALSE, glm::value_ptr(value));
}

// The depth renderbuffer gets its name even when no depth is kept, but then has no storage and is
// not attached. The new framebuffer is left bound, without its viewport set.
RenderTarget::RenderTarget(glm::ivec2 pixels, Depth depthKept) : size(pixels), color(pixels, GL_RGBA8) {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    if (depthKept == Depth::Kept) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {}x{} pixels", size.x, size.y));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    // The viewport does not belong to a framebuffer, so it has to be set again at each switch.
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(GLuint otherFramebuffer, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    // Both rectangles have the same size, so pixels are copied one to one without scaling.
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the other framebuffer for reading as well, so that later reads do not still come from
    // this one.
    glBindFramebuffer(GL_FRAMEBUFFER, otherFramebuffer);
}

}  // namespace desktop::gl
