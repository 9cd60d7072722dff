#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/math.h"

/// Owners of OpenGL ES objects. Each needs the context to be current for as long as it lives.
namespace desktop::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint id);

template <Kind kind>
class Name {
public:
    Name() : id(Create(kind)) {}
    ~Name() { Delete(kind, id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }

    GLuint Id() const { return id; }

private:
    GLuint id;
};

class Buffer : public Name<Kind::Buffer> {
public:
    /// Binds it and replaces what it holds.
    template <class Items>
    void Fill(GLenum target, const Items& items, GLenum usage = GL_STATIC_DRAW) {
        FillBytes(target, std::as_bytes(std::span(items)), usage);
    }

private:
    void FillBytes(GLenum target, std::span<const std::byte> bytes, GLenum usage);
};

class VertexArray : public Name<Kind::VertexArray> {
public:
    void Bind() const { glBindVertexArray(Id()); }
};

/// Feeds an attribute of the bound vertex array from the bound buffer. Whole-number types are scaled to 0..1.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor = 0);

class Texture : public Name<Kind::Texture> {
public:
    /// Empty, filtered linearly, and left bound.
    Texture(glm::ivec2 size, GLenum format, int levels = 1, GLenum wrap = GL_CLAMP_TO_EDGE);

    void Bind(int unit = 0) const;
};

class Program : public Name<Kind::Program> {
public:
    /// The sources come without a version line or default precision; `defines` goes before both. Throws when they do
    /// not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const { glUseProgram(Id()); }
    /// These set a uniform of the program in use. One that it does not have is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, engine::Vec2 value) const;
    void Set(const char* name, glm::ivec2 value) const;
    void Set(const char* name, engine::Vec3 value) const;
    void Set(const char* name, engine::Vec4 value) const;
    void Set(const char* name, engine::Color value) const;
    void Set(const char* name, const engine::Mat4& value) const;
};

/// Colour, kept in a texture that can be read, and depth if asked, to draw into.
class RenderTarget {
public:
    enum class Depth { None, Kept };

    explicit RenderTarget(glm::ivec2 pixels, Depth depthKept = Depth::Kept);

    glm::ivec2 Size() const { return size; }
    GLuint Id() const { return framebuffer.Id(); }
    const Texture& ColorTexture() const { return color; }
    /// Also sets the viewport.
    void Bind() const;
    /// Copies the colour to a framebuffer, which is left bound.
    void CopyTo(GLuint otherFramebuffer, glm::ivec2 corner = {}) const;

private:
    glm::ivec2 size;
    Name<Kind::Framebuffer> framebuffer;
    Texture color;
    Name<Kind::Renderbuffer> depth;
};

}  // namespace desktop::gl
