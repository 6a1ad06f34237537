/*
 * Wraps OpenGL ES objects so that each is deleted with its owner, while the costly parts wait for
 * their first need: programs link at first use, depth is added when first asked for, and pixels
 * are sent when a texture is bound. A texture's storage is fixed in its constructor; binding it
 * then compares version numbers and sends the pixels with their smaller levels only when they
 * differ. The calls act on the context that is current, destructors included, so that context must
 * outlive the objects. Most calls leave their object bound for the code that follows.
 */
#include "engine/backend/GlObjects.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/World.h"

namespace Vorlen::inline Engine {
namespace {

// The shader is only marked for deletion while it is attached, so it lives as long as the program
// and needs no owner. A failed compile is not noticed here: it makes the link fail, which
// `GlProgram::Use` checks.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// The next level of a mipmap chain: each texel is the mean of the two by two beneath it. A level one texel wide or
/// high has one texel of the two.
template <int Channels>
std::vector<uint8_t> HalfOf(std::span<const uint8_t> level, glm::ivec2 size) {
    // Rounded down as GL sizes its levels, but at least 1: 5 by 1 gives 2 by 1, and the fifth
    // texel enters no mean.
    const glm::ivec2 half = glm::max(size / 2, 1);
    // Steps in bytes to the neighbours. On an axis one texel long the step is 0, so the same texel
    // is counted twice, which keeps the read inside the level and the mean correct.
    const size_t right = size.x > 1 ? Channels : 0;
    const size_t down = size.y > 1 ? size_t(size.x) * Channels : 0;
    std::vector<uint8_t> smaller(size_t(half.x) * half.y * Channels);
    uint8_t* out = smaller.data();
    for (int y = 0; y < half.y; ++y) {
        const uint8_t* texel = &level[size_t(2 * y) * size.x * Channels];
        for (int x = 0; x < half.x; ++x, texel += 2 * Channels) {
            for (size_t channel = 0; channel < Channels; ++channel) {
                // Adding 2 rounds to the nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11
                // where 43 / 4 would give 10.
                const int sum =
                    texel[channel] + texel[right + channel] + texel[down + channel] + texel[down + right + channel];
                *out++ = uint8_t((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

/// Level 0 and the smaller ones, made here: the driver's own would draw each level, which a software renderer does
/// slowly, and only after compiling a program for it.
void Upload(std::span<const uint8_t> pixels, glm::ivec2 size, int levels, bool mask) {
    const GLenum format = mask ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, format, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> level;
    for (int index = 1; index < levels; ++index) {
        // `pixels` may view `level` itself. That works because the new vector is complete before
        // the assignment lets the old one go; halving in place would not.
        level = mask ? HalfOf<1>(pixels, size) : HalfOf<4>(pixels, size);
        pixels = level;
        size = glm::max(size / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, size.x, size.y, format, GL_UNSIGNED_BYTE, pixels.data());
    }
}

}  // namespace

// Keeps the pointers, not copies, so both sources must stay valid until the first `Use`, as string
// literals do. No GL call is made yet.
GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource)
    : vertexSource(vertexSource), fragmentSource(fragmentSource) {}

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

void GlProgram::Use() {
    if (!refusal.empty()) throw std::runtime_error(refusal);
    if (!program) {
        // Held in a local until the link succeeds, so that after a refusal `program` is still 0
        // and the destructor does not delete it a second time.
        const GLuint made = glCreateProgram();
        Attach(made, GL_VERTEX_SHADER, vertexSource);
        Attach(made, GL_FRAGMENT_SHADER, fragmentSource);
        glLinkProgram(made);
        GLint linked = GL_FALSE;
        glGetProgramiv(made, GL_LINK_STATUS, &linked);
        if (!linked) {
            char message[1024] = {};
            glGetProgramInfoLog(made, sizeof message, nullptr, message);
            glDeleteProgram(made);
            refusal = std::string("The graphics driver refused a shader: ") + message;
            World::Current().Quit(EXIT_FAILURE);
            throw std::runtime_error(refusal);
        }
        program = made;
    }
    glUseProgram(program);
}

// The location is looked up in this program, but the value goes to whichever is in use, so the two
// must be the same. A name the linker has dropped as unused gives location -1, which GL ignores
// without an error. The other overloads work alike.
void GlProgram::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(program, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void GlProgram::Set(const char* uniform, Vector2 value) const {
    glUniform2f(glGetUniformLocation(program, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3f(glGetUniformLocation(program, uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(program, uniform), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* uniform, const Matrix4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &value[0].x);
}

GlFramebuffer::GlFramebuffer(glm::ivec2 size, uint32_t texture)
    : size(size), name(glGenFramebuffers, glDeleteFramebuffers) {
    // Attaching and clearing act on the bound framebuffer, so this comes first.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Fresh texture storage has undefined contents, so a target starts as opaque black. The clear
    // colour stays set in the context afterwards.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlFramebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    // The viewport belongs to the context, not to the framebuffer, so each bind has to set it
    // again.
    glViewport(0, 0, size.x, size.y);
}

void GlFramebuffer::BindWithDepth() {
    Bind();
    if (depth) return;
    depth.emplace(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, *depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
}

size_t GlFramebuffer::DepthBytes() const {
    // 24 bits of depth take a word a pixel.
    return depth ? size_t(size.x) * size.y * 4 : 0;
}

// Leaves different framebuffers bound for reading and drawing, and the viewport as it was; the
// next `Bind` sets all three. Equal sizes are copied texel for texel, others are filtered.
void GlFramebuffer::CopyTo(uint32_t otherFramebuffer, glm::ivec2 otherSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT,
                      size == otherSize ? GL_NEAREST : GL_LINEAR);
}

// `levels` reads `size`, which works because `size` is declared before it. At most four levels are
// kept: 256 by 64 has a bit width of 9, cut to 4, while 5 by 3 has 3, for widths of 5, 2 and 1.
GlTexture::GlTexture(const Texture& texture)
    : size(texture.Width(), texture.Height()),
      mask(texture.IsMask()),
      levels(texture.IsShrunkWhenDrawn() ? std::min(int(std::bit_width(unsigned(std::max(size.x, size.y)))), 4) : 1),
      name(glGenTextures, glDeleteTextures) {
    glBindTexture(GL_TEXTURE_2D, name);
    // This storage cannot change its size or level count later; `Bind` only replaces the texels in
    // it.
    glTexStorage2D(GL_TEXTURE_2D, levels, mask ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels == 1 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mask) {
        // White multiplied by alpha is the alpha in every channel.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // No pixels are ever sent for a target, so making its framebuffer now, which clears it, gives
    // it defined contents before anything samples it.
    if (texture.IsTarget()) Framebuffer();
}

void GlTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name);
    // The exchange stores the new version while the old one is compared. An empty `version` equals
    // no number, so the first bind always uploads.
    if (texture.IsTarget() || std::exchange(version, texture.Version()) == texture.Version()) return;

    if (mask) return Upload(texture.Alpha(), size, levels, true);
    std::vector<Pixel> pixels = texture.CopyPixels();
    // Multiplied by alpha, clear pixels lend no colour to their neighbours when filtered.
    if (!texture.IsOpaque()) {
        for (Pixel& pixel : pixels) {
            // The products are worked out as `int`, so they do not overflow a byte: 200 at alpha
            // 128 gives 25600 / 255, cut to 100.
            pixel = {uint8_t(pixel.r * pixel.a / 255), uint8_t(pixel.g * pixel.a / 255),
                     uint8_t(pixel.b * pixel.a / 255), pixel.a};
        }
    }
    Upload({reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * sizeof(Pixel)}, size, levels, false);
}

// For 8 by 2 in colour with four levels, 16 + 4 + 2 + 1 texels make 92 bytes. The framebuffer adds
// only its depth, since its colour is this texture.
size_t GlTexture::Bytes() const {
    size_t bytes = 0;
    for (int level = 0; level < levels; ++level) {
        bytes += size_t(std::max(size.x >> level, 1)) * std::max(size.y >> level, 1) * (mask ? 1 : 4);
    }
    return bytes + (framebuffer ? framebuffer->DepthBytes() : 0);
}

// The first call binds the new framebuffer and clears the texture; later ones only return it.
GlFramebuffer& GlTexture::Framebuffer() {
    return framebuffer ? *framebuffer : framebuffer.emplace(size, name);
}

GlBuffer::GlBuffer() : name(glGenBuffers, glDeleteBuffers) {}

void GlBuffer::Fill(uint32_t target, std::span<const std::byte> bytes, bool everyFrame) {
    glBindBuffer(target, name);
    // The store grows but never shrinks: fills of 600, 400 and 900 bytes allocate at the first and
    // third. `everyFrame` matters only when it is allocated.
    if (bytes.size() > capacity) {
        capacity = bytes.size();
        glBufferData(target, GLsizeiptr(capacity), nullptr, everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    }
    glBufferSubData(target, 0, GLsizeiptr(bytes.size()), bytes.data());
}

// A vertex array remembers its index buffer, so binding that once is enough. It does not remember
// the `GL_ARRAY_BUFFER` binding, which `Bind` therefore repeats.
GlGeometry::GlGeometry() : layout(glGenVertexArrays, glDeleteVertexArrays) {
    Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void GlGeometry::Bind() const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
}

// Filling the indices also sets the index buffer of the bound vertex array, so with another
// geometry bound, that one would be left drawing with these indices.
void GlGeometry::Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indexList, bool everyFrame) {
    vertices.Fill(GL_ARRAY_BUFFER, vertexBytes, everyFrame);
    indices.Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indexList), everyFrame);
}

}  // namespace Vorlen::inline Engine
