/*
 * Draws views, overlays and full-target copies with OpenGL ES, into textures or the window.
 * Textures and meshes get device copies when first drawn, keyed by the address of their original;
 * `EndFrame` drops those no longer needed and hands over the frame's cost. A null target means the
 * screen, which is the window or, without one, a texture of the screen's size. GL's state is
 * shared by all draws, so the methods depend on what is bound and on the order in which it is
 * bound.
 */
#include "engine/backend/GlDevice.h"

#include <GLES3/gl3.h>

#include <utility>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/backend/Shaders.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"

namespace Vorlen::inline Engine {
namespace {

// From this quality level on, `DrawView` smooths the edges of the picture.
constexpr int SmoothEdgesLevel = 2;
/// In real seconds. A picture that is not drawn for longer, such as one of a window that has closed or of a scene that
/// has been left, gives its copy's memory back, and is read from its file again when it is next drawn. A shorter wait
/// would read the pictures of windows that come and go again and again.
constexpr double IdleSeconds = 10;

// Acts on the vertex array and array buffer bound at the time. Types other than float are
// normalized, so a byte of 255 reaches the shader as 1. With `instancesPerValue` at 0 the value
// moves on per vertex, with 1 per instance.
template <class Record>
void SetAttribute(GLuint location, int length, GLenum type, size_t offset, GLuint instancesPerValue = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, length, type, type != GL_FLOAT, sizeof(Record), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, instancesPerValue);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// A new original can have the address of one that has died.
template <class Copies, class Original>
void ForgetIfStale(Copies& copies, const Original* original) {
    const auto found = copies.find(original);
    // Once the stale entry is gone, the caller's lookup makes a new copy instead of drawing the
    // old picture or shape.
    if (found != copies.end() && found->second.original.expired()) copies.erase(found);
}

}  // namespace

GlDevice::GlDevice(bool intoWindow)
    : intoWindow(intoWindow),
      meshProgram(Shaders::MeshVertex, Shaders::MeshFragment),
      imageProgram(Shaders::ListVertex, Shaders::ImageFragment),
      sectorProgram(Shaders::ListVertex, Shaders::SectorFragment),
      blurProgram(Shaders::BlitVertex, Shaders::BlurFragment),
      smoothProgram(Shaders::BlitVertex, Shaders::SmoothFragment),
      noVertices(glGenVertexArrays, glDeleteVertexArrays) {
    // The attribute calls record whatever is bound, so the geometry must be bound before them. The
    // layout stays the same for all lists, which is why `DrawTriangles` just uploads.
    listGeometry.Bind();
    SetAttribute<DrawVertex>(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
    SetAttribute<DrawVertex>(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    SetAttribute<DrawVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));

    // Used for styles without a texture, so they can go through the same program as pictures.
    const auto pixel = std::make_shared<Texture>("white", 1, 1);
    pixel->EditPixels()[0] = Pixel::From({});
    white = pixel;

    // GL takes counter-clockwise triangles as front faces by default; with culling on, the solids
    // would lose their outer sides.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Pixel rows are packed without gaps; the default of 4 would expect each row to start at a
    // multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GlDevice::Clear(const Image& target, Color color) {
    FramebufferOf(target).Bind();
    // Colors in a target are stored multiplied by their alpha, as the blending in `Apply` expects:
    // red at half alpha is cleared to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Solids go first and fill the depth buffer. What can be seen through follows, tested against that
// depth but not writing to it, so those layers cover each other by the order they are drawn in.
void GlDevice::DrawView(const Image& target, Color background, const View& view) {
    GlFramebuffer& result = FramebufferOf(target);
    const bool smooth = Screen::QualityLevel() >= SmoothEdgesLevel;
    // The window has no depth of its own, so a view of it is drawn aside first, as one with smooth edges is.
    const bool aside = smooth || (!target && intoWindow);
    // Kept from view to view and made anew when the size differs.
    if (aside && (!rough || rough->Width() != result.size.x || rough->Height() != result.size.y)) {
        rough = Texture::Target("rough", result.size.x, result.size.y);
    }
    FramebufferOf(aside ? rough : target).BindWithDepth();

    // `glClear` obeys the depth mask, and the previous view left it off; without this line the old
    // depth would stay.
    glDepthMask(GL_TRUE);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    DrawMeshes(view.solids, view, true);
    glDepthMask(GL_FALSE);
    DrawTriangles(view.shadows, view.viewProjection);
    DrawMeshes(view.markers, view, false);
    DrawTriangles(view.smoke, view.viewProjection);
    DrawTriangles(view.glows, view.viewProjection);
    glDisable(GL_DEPTH_TEST);

    if (!aside) return;
    // Without smoothing, this copy completes the view.
    FramebufferOf(rough).CopyTo(result.name, result.size);
    if (!smooth) return;
    // Four samples a pixel would cost a software renderer nearly half the frame again; smoothing the edges of the
    // finished picture costs far less.
    PrepareCover(rough, target, smoothProgram);
    // The size of one pixel in texture coordinates: 0.005 for a width of 200.
    smoothProgram.Set("texel", Vector2(1.0f / rough->Width(), 1.0f / rough->Height()));
    Cover();
}

void GlDevice::DrawOverlay(const Image& target, const DrawList& list) {
    // A target that is first used here binds its framebuffer as it is made.
    for (const DrawList::Batch& batch : list.Batches()) {
        // Makes any missing copies now, so that `Apply` does not create one and change the
        // framebuffer after the target is bound.
        if (batch.style.texture) CopyOf(batch.style.texture);
    }
    const GlFramebuffer& result = FramebufferOf(target);
    result.Bind();
    // List positions are pixels of the target, with the origin at the lower left.
    DrawTriangles(list, glm::ortho<float>(0, result.size.x, 0, result.size.y));
}

// A null source means what the screen shows now. Without a material the reach is 0 and the tint
// the default color.
void GlDevice::Blit(const Image& source, const Image& target, const Material* blur) {
    const Image& picture = source ? source : ScreenPicture();
    PrepareCover(picture, target, blurProgram);
    const float reach = blur ? blur->GetFloat("_Distance") : 0;
    // The reach is a share of the height, so the horizontal part is scaled to cover as many
    // pixels. For 1600 by 800 and a reach of 0.01 this gives 0.005 and 0.01, which is 8 pixels
    // both ways.
    blurProgram.Set("reach", Vector2(reach * picture->Height() / picture->Width(), reach));
    blurProgram.Set("tint", blur ? blur->GetColor("_Color") : Color());
    Cover();
}

// The order matters: looking up the copy may bind another framebuffer, and looking up the target
// may bind another texture, so each is bound after both exist. The program is in use on return,
// ready for the caller's `Set` calls.
void GlDevice::PrepareCover(const Image& source, const Image& target, GlProgram& program) {
    GlTexture& copy = CopyOf(source);
    FramebufferOf(target).Bind();
    copy.Bind(*source);
    program.Use();
}

void GlDevice::Cover() {
    // The result replaces what the target held, so nothing is blended.
    glDisable(GL_BLEND);
    // An empty vertex array: the three vertices bring no attributes, and none are read from the
    // geometry bound last.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++cost.drawCalls;
}

FrameCost GlDevice::EndFrame() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.original.expired(); });
    const double now = Time::Real();
    std::erase_if(textures, [now](const auto& entry) {
        const TextureCopy& copy = entry.second;
        // A target's picture was drawn on the device and has no file to be read from again, so
        // idleness does not drop it; it goes when its original does.
        return copy.original.expired() || (!copy.target && now - copy.lastUsed > IdleSeconds);
    });
    // Summed after the clearing above, so it counts what stays in memory. The exchange below sets
    // the cost back to zero for the next frame.
    for (const auto& [original, copy] : textures) cost.textureBytes += copy.texture.Bytes();
    return std::exchange(cost, {});
}

void GlDevice::WaitUntilDrawn() {
    // Blocks until the device has carried out every command given so far.
    glFinish();
}

Texture GlDevice::ReadScreen() {
    const GlFramebuffer& framebuffer = FramebufferOf(nullptr);
    framebuffer.Bind();
    Texture picture("screen", framebuffer.size.x, framebuffer.size.y);
    // GL delivers the rows from the bottom up. At four bytes a pixel each row fits the default
    // pack alignment.
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.EditPixels().data());
    return picture;
}

// A change of the screen's size remakes the window's framebuffer here, so ask again for each draw
// instead of keeping the reference over frames.
GlFramebuffer& GlDevice::FramebufferOf(const Image& target) {
    if (target || !intoWindow) return CopyOf(target ? target : ScreenTexture()).Framebuffer();
    const glm::ivec2 size(Screen::Width(), Screen::Height());
    if (!window || window->size != size) window.emplace(size);
    return *window;
}

const GlDevice::Image& GlDevice::ScreenTexture() {
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
        // Replacing the pointer lets go of the old texture; if nobody else holds it, `EndFrame`
        // drops its copy.
        screen = Texture::Target("screen", Screen::Width(), Screen::Height());
    }
    return screen;
}

// A window's framebuffer cannot be sampled as a texture, so its present content is first copied
// into one.
const GlDevice::Image& GlDevice::ScreenPicture() {
    if (!intoWindow) return ScreenTexture();
    const GlFramebuffer& shown = FramebufferOf(nullptr);
    const GlFramebuffer& copy = FramebufferOf(ScreenTexture());
    shown.CopyTo(copy.name, copy.size);
    return screen;
}

GlTexture& GlDevice::CopyOf(const Image& image) {
    ForgetIfStale(textures, image.get());
    TextureCopy& copy = textures.try_emplace(image.get(), image).first->second;
    // Restarts the wait of `IdleSeconds` at each use.
    copy.lastUsed = Time::Real();
    return copy.texture;
}

void GlDevice::BindMesh(const std::shared_ptr<const Mesh>& mesh) {
    ForgetIfStale(meshes, mesh.get());
    MeshCopy& copy = meshes[mesh.get()];
    copy.geometry.Bind();
    // Stores the new version and compares the old one in a single step. An unchanged mesh is ready
    // once its geometry is bound; otherwise the vertices and the attribute layout are set again.
    if (std::exchange(copy.version, mesh->Version()) == mesh->Version()) return;

    copy.original = mesh;
    copy.geometry.Upload(std::as_bytes(std::span(mesh->Vertices())), mesh->Indices(), false);
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    SetAttribute<MeshVertex>(3, 2, GL_FLOAT, offsetof(MeshVertex, uv));
    // Attributes recorded from here on read from the instance buffer, while 0 to 3 keep reading
    // the mesh's own. All meshes share this one buffer, so it must be filled anew before each
    // draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int column = 0; column < 4; ++column) {
        // A matrix takes one location per column: column 2 goes to location 6 and starts two
        // `Vector3` into the record.
        SetAttribute<MeshInstance>(4 + column, 3, GL_FLOAT, column * sizeof(Vector3), 1);
    }
    SetAttribute<MeshInstance>(8, 4, GL_FLOAT, offsetof(MeshInstance, color), 1);
    SetAttribute<MeshInstance>(9, 4, GL_FLOAT, offsetof(MeshInstance, teamAndHeat), 1);
}

// `lit` chooses more than the shading: lit meshes are opaque and lose their back faces, unlit ones
// are blended and seen from both sides.
void GlDevice::DrawMeshes(const std::vector<MeshBatch>& batches, const View& view, bool lit) {
    meshProgram.Use();
    meshProgram.Set("viewProjection", view.viewProjection);
    meshProgram.Set("eye", view.eye);
    meshProgram.Set("lit", int{lit});
    meshProgram.Set("toSun", Normalized(view.lighting.toSun));
    meshProgram.Set("sunColor", Rgb(view.lighting.sunColor));
    meshProgram.Set("skyColor", Rgb(view.lighting.skyColor));
    meshProgram.Set("groundColor", Rgb(view.lighting.groundColor));
    // 0 means no fog, whatever mode is set.
    meshProgram.Set("fogMode", view.fog.enabled ? int(view.fog.mode) : 0);
    meshProgram.Set("fogColor", Rgb(view.fog.color));
    meshProgram.Set("fogRange", Vector3(view.fog.start, view.fog.end, view.fog.density));
    Switch(GL_CULL_FACE, lit);
    Switch(GL_BLEND, !lit);
    // Mesh colors are not yet multiplied by alpha, so the blending does it here, unlike in
    // `Apply`. Alpha has its own factors, which keep the target's alpha right for later blending.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const auto& [mesh, instances] : batches) {
        BindMesh(mesh);
        instanceBuffer.Fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(instances)), true);
        glDrawElementsInstanced(GL_TRIANGLES, mesh->Indices().size(), GL_UNSIGNED_INT, nullptr, instances.size());
        ++cost.drawCalls;
        // 36 indices in 10 instances count as 120 triangles.
        cost.triangles += int(mesh->Indices().size() / 3 * instances.size());
    }
    // Lists and covers are drawn without culling, and they do not switch it off themselves.
    glDisable(GL_CULL_FACE);
}

void GlDevice::DrawTriangles(const DrawList& list, const Matrix4& viewProjection) {
    if (list.Batches().empty()) return;
    listGeometry.Bind();
    // All batches share one upload and differ in their range of indices.
    listGeometry.Upload(std::as_bytes(std::span(list.Vertices())), list.Indices(), true);
    glEnable(GL_BLEND);
    for (const DrawList::Batch& batch : list.Batches()) {
        Apply(batch.style, viewProjection);
        // GL wants the offset in bytes: a first index of 6 becomes 24.
        const auto* offset = reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t));
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, offset);
        ++cost.drawCalls;
        cost.triangles += batch.indexCount / 3;
    }
    // The last batch may have left its clip on, and `glClear` and later draws would be cut to it.
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Apply(const DrawStyle& style, const Matrix4& viewProjection) {
    if (const Material* material = style.material.get(); material && material->GetShader() == Shader::Sector) {
        // Kept in double until after the sine, so the pulse stays smooth when the program has run
        // for long. At a rate of 1 the pulse below is 1 after a quarter of a second and 0 after
        // three quarters.
        const double phase = Time::Unscaled() * material->GetFloat("_FlashRate", 1) * 2 * Pi;
        sectorProgram.Use();
        sectorProgram.Set("viewProjection", viewProjection);
        sectorProgram.Set("fillColor", material->GetColor("_Color"));
        sectorProgram.Set("lineColor", material->GetColor("_LineColor"));
        // A material without a flash color gets one with alpha 0.
        sectorProgram.Set("flashColor", material->GetColor("_FlashColor", Color().WithAlpha(0)));
        sectorProgram.Set("lineWidth", material->GetFloat("_LineWidth"));
        sectorProgram.Set("pulse", float(std::sin(phase) / 2 + 0.5));
    } else {
        const Image& image = style.texture ? style.texture : white;
        CopyOf(image).Bind(*image);
        imageProgram.Use();
        imageProgram.Set("viewProjection", viewProjection);
        imageProgram.Set("gray", style.gray);
    }
    // List colors count as already multiplied by alpha, hence the factor of 1 for the source.
    // Additive styles leave the target's color at full strength and add to it.
    glBlendFuncSeparate(GL_ONE, style.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Also switches off the clip of the batch before when this one has none.
    Switch(GL_SCISSOR_TEST, style.clip.has_value());
    if (!style.clip) return;
    const glm::ivec2 min(glm::round(style.clip->Min()));
    // Rounding the edges, not the size, lets clips that share an edge meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, 11 wide. GL rejects a negative size and would keep the previous box,
    // so an inverted clip becomes empty.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(style.clip->Max())) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace Vorlen::inline Engine
