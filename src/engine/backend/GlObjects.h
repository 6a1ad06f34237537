#pragma once

#include "engine/render/Mesh.h"

namespace Vorlen::inline Engine {

/// Owns the name of one GL object.
class GlName {
public:
    using Generate = void (*)(int, uint32_t*);
    using Delete = void (*)(int, const uint32_t*);

    GlName(Generate generate, Delete destroy) : destroy(destroy) { generate(1, &name); }
    /// Name 0, which GL has made itself, such as the window's framebuffer.
    GlName() = default;
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() {
        if (destroy) destroy(1, &name);
    }

    operator uint32_t() const { return name; }

private:
    uint32_t name = 0;
    Delete destroy = nullptr;
};

/// Compiled when first put in use, so that a start compiles only what its first screens draw with. The game cannot be
/// shown without a program that the driver refuses, so the refusal ends it.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Throws `std::runtime_error` with the compiler's message, and again at each later use, without compiling again.
    void Use();

    /// The program must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Matrix4& value) const;

private:
    const char* vertexSource;
    const char* fragmentSource;
    uint32_t program = 0;
    std::string refusal;
};

/// Colour, and depth where a view is drawn, to draw into.
class GlFramebuffer {
public:
    /// Draws into the texture.
    GlFramebuffer(glm::ivec2 size, uint32_t texture);
    /// Draws into the window, which has no depth.
    explicit GlFramebuffer(glm::ivec2 size) : size(size) {}

    void Bind() const;
    /// Only views need depth; a target that never holds one is spared the memory.
    void BindWithDepth();
    size_t DepthBytes() const;
    /// With 0, to the window.
    void CopyTo(uint32_t otherFramebuffer, glm::ivec2 otherSize) const;

    const glm::ivec2 size;
    const GlName name;

private:
    std::optional<GlName> depth;
};

/// The device's copy of a texture.
class GlTexture {
public:
    explicit GlTexture(const Texture& texture);

    /// Brings the copy up to date first.
    void Bind(const Texture& texture);
    GlFramebuffer& Framebuffer();
    /// What the copy takes on the device, with its smaller copies and depth.
    size_t Bytes() const;

private:
    glm::ivec2 size;
    bool mask;
    int levels;
    GlName name;
    std::optional<uint32_t> version;
    std::optional<GlFramebuffer> framebuffer;
};

/// A buffer on the device whose store holds the most that it has been given. Filled again with less, it keeps its
/// store: the software renderer would free it and make one of the new size, megabytes a frame for the lists that
/// change with every frame.
class GlBuffer {
public:
    GlBuffer();

    /// Binds it to `target` and puts the bytes at its start.
    void Fill(uint32_t target, std::span<const std::byte> bytes, bool everyFrame);

    operator uint32_t() const { return name; }

private:
    GlName name;
    size_t capacity = 0;
};

/// Vertices and indices on the device.
class GlGeometry {
public:
    GlGeometry();

    void Bind() const;
    /// It must be bound.
    void Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indexList, bool everyFrame);

private:
    GlName layout;
    GlBuffer vertices, indices;
};

}  // namespace Vorlen::inline Engine
