/*
 * Draws small scenes into an offscreen window and reads single pixels back, which covers meshes,
 * overlays, canvases, particles and textures down to the graphics driver. The helpers add objects
 * from JSON or quads through the overlay event, and a capture then draws the scene as it stands.
 * Expected colours follow from simple light and half-transparent layers, so they can be worked out
 * by hand. Other tests look at the cost of a frame, in draw calls, triangles and texture bytes, to
 * see that copies are shared and unused pictures let go.
 */
#include <gmock/gmock.h>

#include "engine/backend/GlObjects.h"
#include "engine/backend/Window.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

// The tolerance is a distance of 0.03 in colour space, about 8 steps of 255 in one channel. It
// absorbs rounding: a half written as 0x80 is 0.502 and still matches 0.5. Alpha is not compared.
MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << arg.ToString();
    return glm::distance(Vector3(arg.r, arg.g, arg.b), Vector3(r, g, b)) < 0.03f;
}

/// A black picture of 100 by 100 pixels, seen from 50 m above: a metre is a pixel, and the origin is at the bottom
/// left. The sun lights level ground fully.
class PictureTest : public SceneTest {
protected:
    SceneObject& Add(const std::string& components, Vector3 position = {}) {
        return *ReadTemplate(R"({"name": "Thing", "components": {)" + components + "}}").Clone(position, {});
    }

    MeshRenderer& AddMesh(const std::string& shape, Vector3 position, const std::string& material = "{}") {
        return *Add(R"("MeshRenderer": {"mesh": [{)" + shape + R"(}], "materials": [)" + material + "]}", position)
                    .GetComponent<MeshRenderer>();
    }

    // Without a camera the quad lies over the finished screen; with one it belongs to that
    // camera's picture. The handler runs again for each picture drawn, long after this call, so it
    // keeps copies of its arguments. A texture or material is shared, though, and later changes to
    // it show.
    void AddOverlay(const DrawStyle& style, Rect rect, Color color, const Camera* over = nullptr) {
        Graphics::Current().OnOverlay.Add(this, [=](const Camera* camera, DrawList* list) {
            // Texture coordinate (0, 0) goes to the rectangle's lower left corner, so a texture's
            // first row appears at the bottom.
            const auto corner = [&](float u, float v) {
                return DrawVertex{Vector3(rect.Min() + rect.Size() * Vector2(u, v), 0), {u, v}, Pixel::From(color)};
            };
            if (camera == over) list->AddQuad(style, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        });
    }

    // Takes a new picture on each call, so a change made just before shows without a RunFrame().
    // Tests that read many points of one picture capture it once instead.
    Color At(int x, int y) { return window.Capture().GetPixel(x, y); }

    /// Runs and draws a long frame, and answers what the device's copies of textures take at its end.
    size_t DrawnBytes() {
        RunFrame(0.25);
        Graphics::Current().Render();
        return window.Present().textureBytes;
    }

    Window window{"Test", 100, 100, Window::Kind::Offscreen};
    // The camera looks straight down, so world x and z become pixel x and y. An orthographic size
    // of 50 is half the height, which gives 100 metres for 100 pixels. Sun and sky each add about
    // a half, and together they make level white ground 1.
    Camera& camera = *ReadTemplate(R"({"name": "Eye", "position": [50, 50, 50], "rotation": [90, 0, 0], "components": {
        "Camera": {"orthographic": true, "orthographicSize": 50},
        "Sun": {"toSun": [0, 1, 0], "sunColor": "#808080", "skyColor": "#808080", "groundColor": "#808080"}}})")
                          .Clone()
                          ->GetComponent<Camera>();
};

TEST_F(PictureTest, MeshesAreLitColouredAndHiddenByWhatIsNearer) {
    // Only the part marked `team` takes the team colour; the wide box below has the same material
    // and stays green. The blue box is 10 wide and lies above the 30 wide one, so x = 20 shows
    // blue and x = 30 green.
    AddMesh(R"("box": 10, "team": true)", {20, 10, 80}, R"({"colors": {"_TeamColor": "#0000ff"}})");
    AddMesh(R"("box": [30, 1, 30], "color": "#00ff00")", {20, 0, 80}, R"({"colors": {"_TeamColor": "#0000ff"}})");
    // The slope rises 17.32 over 10, which is 60 degrees. The sun then gives cos 60° = 0.5 of its
    // half, or 0.25, and the even light from sky and ground adds 0.5: 0.75 in all.
    AddMesh(R"("wedge": [10, 17.32, 10])", {80, 0, 20});
    AddMesh(R"("box": 10, "glow": true)", {80, 0, 80}, R"({"floats": {"_HeatValue": 0}})");
    for (const int level : {0, 2}) {
        Screen::SetQualityLevel(level);
        EXPECT_THAT(At(20, 80), IsRgb(0, 0, 1));
        EXPECT_THAT(At(30, 80), IsRgb(0, 1, 0));
        EXPECT_THAT(At(80, 20), IsRgb(0.75, 0.75, 0.75));
        EXPECT_THAT(At(80, 80), IsRgb(0.3, 0.3, 0.3));
        EXPECT_THAT(At(20, 20), IsRgb(0, 0, 0));
    }
}

TEST_F(PictureTest, TheHighestQualitySoftensSlantedEdgesAndLeavesTheRestAlone) {
    AddMesh(R"("box": [40, 1, 40])", {30, 0, 50}).GetObject().SetLocalRotation(Rotation::Euler({0, 30, 0}));
    AddMesh(R"("box": [20, 1, 60])", {80, 0, 50});
    AddOverlay({}, {40, 90, 20, 10}, {0, 0, 1});
    // Counts the pixels whose red lies between 0.1 and 0.9. The shapes are white on black, so
    // these are the softened ones.
    const auto between = [&](int left, int right, int bottom, int top) {
        const Texture picture = window.Capture();
        int count = 0;
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) count += std::abs(picture.GetPixel(x, y).r - 0.5f) < 0.4f;
        }
        return count;
    };
    for (const auto& [level, softened] : {std::pair{0, false}, {1, false}, {2, true}}) {
        Screen::SetQualityLevel(level);
        EXPECT_EQ(between(0, 60, 20, 80) > 40, softened) << level;
        // The region holds only the two upright edges of the second box, at x = 70 and 90, and not
        // its ends.
        EXPECT_EQ(between(65, 95, 30, 70), 0) << level << ": an upright edge stays sharp";
        EXPECT_THAT(At(30, 50), IsRgb(1, 1, 1));
        EXPECT_THAT(At(50, 95), IsRgb(0, 0, 1)) << "the overlay is drawn after";
        // One pixel left of the overlay the picture stays black, so the smoothing does not touch
        // overlays.
        EXPECT_THAT(At(39, 90), IsRgb(0, 0, 0));
    }
}

TEST_F(PictureTest, CopiesOfAMeshShareADrawCallAndThoseOutOfSightCostNothing) {
    // The box at 103 reaches from 98 to 108 and is partly in the picture, so it must be drawn
    // though its centre is outside. The one at 200 must not be.
    for (const float x : {10, 30, 103, 200}) AddMesh(R"("box": 10)", {x, 0, 50});
    AddMesh(R"("box": 10)", {50, 0, 50}, R"({"colors": {"_Color": "#ff0000"}})");
    AddMesh(R"("box": 10)", {70, 0, 50}).GetObject().SetActive(false);
    Screen::SetQualityLevel(1);  // Smooth edges would add a pass over the whole picture.
    EXPECT_THAT(At(99, 50), IsRgb(1, 1, 1));
    const FrameCost cost = window.Present();
    EXPECT_EQ(cost.drawCalls, 1);
    // Three white boxes in sight and the red one, with 12 triangles each. The red one differs only
    // in its colour and joins the same draw call; the inactive one costs nothing.
    EXPECT_EQ(cost.triangles, 4 * 12);
}

// The second picture has fewer meshes and fewer quads than the first. Anything left over from the
// longer lists of the frame before would show at x = 80 or x = 55.
TEST_F(PictureTest, AFrameThatDrawsLessThanTheOneBeforeShowsNoneOfTheRest) {
    SceneObject& gone = AddMesh(R"("box": 10)", {80, 0, 50}).GetObject();
    AddMesh(R"("box": 10)", {20, 0, 50});
    bool both = true;
    Graphics::Current().OnOverlay.Add(this, [&both](const Camera* camera, DrawList* list) {
        const auto quad = [list](float left) {
            const auto corner = [left](float x, float y) {
                return DrawVertex{{left + x, 90 + y, 0}, {}, Pixel::From({0, 0, 1})};
            };
            list->AddQuad({}, {corner(0, 0), corner(0, 10), corner(10, 10), corner(10, 0)});
        };
        // The handler is called for the camera's picture as well; the quads belong only to the
        // call without a camera, which is the screen.
        if (camera) return;
        quad(0);
        if (both) quad(50);
    });
    EXPECT_THAT(At(80, 50), IsRgb(1, 1, 1));
    EXPECT_THAT(At(55, 95), IsRgb(0, 0, 1));

    gone.SetActive(false);
    both = false;
    EXPECT_THAT(At(80, 50), IsRgb(0, 0, 0));
    EXPECT_THAT(At(55, 95), IsRgb(0, 0, 0));
    EXPECT_THAT(At(20, 50), IsRgb(1, 1, 1));
    EXPECT_THAT(At(5, 95), IsRgb(0, 0, 1));
}

TEST_F(PictureTest, AMeshThatIsChangedIsDrawnAnew) {
    const auto mesh = std::make_shared<Mesh>();
    // The renderer gets the mesh while it is still empty, and the loop then fills the same mesh
    // twice. The second round fails if the device keeps the vertices of the first.
    AddMesh("", {}, R"({"shader": "Marker"})").SetMesh(mesh);
    for (const Color color : {Color{1, 0, 0}, Color{0, 1, 0}}) {
        const auto corner = [&](float x, float z) { return MeshVertex{{x, 0, z}, {}, Pixel::From(color)}; };
        mesh->Set({corner(0, 0), corner(50, 0), corner(0, 50)}, {0, 1, 2});
        EXPECT_THAT(At(10, 10), IsRgb(color.r, color.g, 0));
    }
}

TEST_F(PictureTest, FogThickensWithDistance) {
    AddMesh(R"("box": 10)", {50, -5, 50});
    for (const auto& [mode, clear] : {std::pair{FogMode::Linear, 0.75},
                                      {FogMode::Exponential, std::exp(-0.5)},
                                      {FogMode::ExponentialSquared, std::exp(-0.25)}}) {
        // The box's top is at height 0, 50 metres below the camera. Linear fog from 25 to 125
        // leaves (125 - 50) / 100 = 0.75 of the white. With density 0.01 the exponent is 0.5, or
        // 0.25 when squared. The fog is red, so the red channel stays 1 and the other two show
        // what is left.
        Fog::OfScene() = {true, mode, {1, 0, 0}, 25, 125, 0.01f};
        EXPECT_THAT(At(50, 50), IsRgb(1, clear, clear)) << EnumName(mode);
    }
}

TEST_F(PictureTest, ShadowsMarkersParticlesAndTrailsBlendOverTheGround) {
    AddMesh(R"("box": [100, 2, 100], "color": "#00ff00")", {50, -1, 50});
    Add(R"("BlobShadow": {"size": 20, "color": "#00000080"})", {20, 9, 20});
    AddMesh(R"("disc": 20)", {50, 1, 20}, R"({"shader": "Marker", "colors": {"_Color": "#ff000080"}})");
    Add(R"("ParticleSystem": {"burst": 1, "size": 20, "speck": "Puff", "additive": true, "color": [[0, "#0000ff"]]})",
        {80, 1, 20});
    SceneObject& trail = Add(R"("TrailRenderer": {"width": 10, "seconds": 1})", {10, 1, 50});
    // The trail needs a frame at each end to have a stretch between x = 10 and x = 40, where x =
    // 25 is looked at.
    RunFrame();
    trail.SetPosition({40, 1, 50});
    RunFrame();
    // Half-transparent black halves the green ground, half-transparent red mixes with it evenly,
    // and the additive blue leaves the green whole and adds to it.
    EXPECT_THAT(At(20, 20), IsRgb(0, 0.5, 0));
    EXPECT_THAT(At(50, 20), IsRgb(0.5, 0.5, 0));
    EXPECT_THAT(At(80, 20), IsRgb(0, 1, 1));
    EXPECT_THAT(At(25, 50), IsRgb(1, 1, 1));
    // Longer than the second that a piece of trail lasts, so the bare ground shows again.
    RunFor(1.1);
    EXPECT_THAT(At(25, 50), IsRgb(0, 1, 0));
}

TEST_F(PictureTest, ParticlesOnACanvasAreClippedAndFadedWithItAndNotSeenByCameras) {
    AddMesh(R"("box": [100, 2, 100], "color": "#00ff00")", {50, -1, 50});
    // The canvas is as large as the picture, so a unit is a pixel. The mask covers x 50 to 100 and
    // y 0 to 50, and the particle is 40 wide around the mask's upper left corner at (50, 50). Only
    // its lower right quarter may show, at half strength. The two other points lie within the
    // particle but outside the mask.
    ReadTemplate(R"({"name": "Canvas", "components": {"Canvas": {"referenceResolution": [100, 100]}}, "children": [
        {"name": "Faded", "components": {"RectTransform": {"left": 50, "bottom": 0, "size": 50},
            "CanvasGroup": {"alpha": 0.5}, "RectMask": {}}, "children": [
            {"name": "Chips", "components": {"RectTransform": {"left": 0, "top": 0, "size": 0},
                "ParticleSystem": {"burst": 1, "size": 40, "speck": "Chip", "color": [[0, "#ff0000"]]}}}]}]})")
        .Clone();
    RunFrame();
    EXPECT_THAT(At(56, 44), IsRgb(0.5, 0.5, 0));
    EXPECT_THAT(At(44, 44), IsRgb(0, 1, 0));
    EXPECT_THAT(At(56, 56), IsRgb(0, 1, 0));
}

TEST_F(PictureTest, ACanvasDrawsSiblingsInOrderWithNestedFadesClipsFillsAndLocksInTwoCalls) {
    ReadTemplate(R"({"name": "Canvas", "components": {"Canvas": {"referenceResolution": [100, 100]}}, "children": [
        {"name": "Back", "components": {"RectTransform": {"left": 0, "bottom": 0, "size": [40, 20]}, "Panel": {}}},
        {"name": "Front", "components": {"RectTransform": {"left": 20, "bottom": 0, "size": [40, 20]},
            "Panel": {"color": "#ff0000"}}},
        {"name": "Label", "components": {"RectTransform": {"left": 20, "bottom": 80, "size": [80, 20]},
            "Text": {"text": "Mixed", "fontSize": 16}}},
        {"name": "Outer", "components": {"RectTransform": {"left": 0, "bottom": 40, "size": 40},
            "CanvasGroup": {"alpha": 0.5}}, "children": [
            {"name": "Inner", "components": {"CanvasGroup": {"alpha": 0.5}, "Panel": {}}}]},
        {"name": "Bar", "components": {"RectTransform": {"left": 60, "bottom": 0, "size": [40, 20]},
            "Panel": {"color": "#0000ff", "fillAmount": 0.5}}},
        {"name": "Locked", "components": {"RectTransform": {"left": 0, "bottom": 80, "size": 20},
            "CanvasGroup": {"interactable": false}}, "children": [
            {"name": "Key", "components": {"Button": {"disabledTint": "#808080"}, "Panel": {}}}]},
        {"name": "Window", "components": {"RectTransform": {"left": 60, "bottom": 40, "size": 20}, "RectMask": {}},
            "children": [{"name": "Wide", "components": {"RectTransform": {"size": 40}, "Panel": {"color": "#00ff00"}}}]}
    ]})")
        .Clone();
    // Nested fades multiply: 0.5 times 0.5 gives 0.25. The bar is filled for half of its 40
    // pixels, so x = 70 is blue and x = 90 empty. The key takes its disabled tint from the locked
    // group above it. The wide panel would reach from 50 to 90 across and 30 to 70 up, but its
    // window cuts it to 60 to 80 and 40 to 60.
    const std::pair<Vector2, Color> expected[] = {
        {{10, 10}, {1, 1, 1}}, {{30, 10}, {1, 0, 0}}, {{50, 10}, {1, 0, 0}},          {{20, 60}, {0.25f, 0.25f, 0.25f}},
        {{70, 10}, {0, 0, 1}}, {{90, 10}, {0, 0, 0}}, {{10, 90}, {0.5f, 0.5f, 0.5f}}, {{70, 50}, {0, 1, 0}},
        {{55, 50}, {0, 0, 0}}, {{85, 50}, {0, 0, 0}}, {{70, 65}, {0, 0, 0}},
    };
    Screen::SetQualityLevel(1);  // Smooth edges would add a pass over the whole picture.
    const Texture picture = window.Capture();
    for (const auto& [point, color] : expected) {
        EXPECT_THAT(picture.GetPixel(int(point.x), int(point.y)), IsRgb(color.r, color.g, color.b))
            << point.x << ", " << point.y;
    }
    // Panels and text share the glyph atlas; only the clipped panel needs a call of its own.
    EXPECT_EQ(window.Present().drawCalls, 2);
}

TEST_F(PictureTest, APanelWithAHoleTintsOnlyAroundASoftRoundedWindow) {
    ReadTemplate(R"({"name": "Canvas", "components": {"Canvas": {"referenceResolution": [100, 100]}}, "children": [
        {"name": "Frame", "components": {"RectTransform": {"left": 10, "bottom": 10, "size": 80},
            "Panel": {"color": "#ff0000", "radius": 20, "hole": 10}}}]})")
        .Clone();
    Screen::SetQualityLevel(1);
    const Texture picture = window.Capture();
    const auto red = [&picture](int x, int y) { return picture.GetPixel(x, y).r; };
    EXPECT_GT(red(11, 11), 0.99f) << "the square corner";
    // The corner's circle has its centre at (30, 30) and radius 20. The point (14, 14) is about
    // 22.6 away, so it lies outside the window and keeps the tint.
    EXPECT_GT(red(14, 14), 0.99f) << "outside the rounded corner";
    EXPECT_GT(red(50, 10), 0.9f) << "the edge";
    EXPECT_EQ(red(50, 50), 0) << "the window";
    EXPECT_EQ(red(50, 25), 0) << "past the fade";
    // The tint fades inwards over the 10 pixels of `hole`. Five pixels in it is somewhere in the
    // middle, so only a range is checked.
    EXPECT_GT(red(50, 15), 0.2f) << "the fade";
    EXPECT_LT(red(50, 15), 0.8f) << "the fade";
}

TEST_F(PictureTest, OverlaysAreTexturedClippedAndGreyed) {
    const auto texture = std::make_shared<Texture>("rows", 1, 2);
    // Only the first of the two rows is coloured, and it fills the lower half of the quad, up to y
    // = 20.
    texture->EditPixels()[0] = {255, 0, 0, 255};
    AddOverlay({.texture = texture}, {0, 0, 20, 40}, {});
    // The clip ends at x = 50, in the middle of the quad: pixel 49 is the last one drawn.
    AddOverlay({.clip = Rect{40, 0, 10, 20}}, {40, 0, 20, 20}, {0, 1, 0, 0.5f});
    // Greyed green becomes 0.587, the usual weight of green in brightness.
    AddOverlay({.gray = 1}, {80, 0, 20, 20}, {0, 1, 0});
    // Added last, but it belongs to the camera's picture, which lies beneath the screen's
    // overlays. The grey quad therefore hides its lower half.
    AddOverlay({}, {80, 0, 20, 40}, {0, 0, 1}, &camera);
    EXPECT_THAT(At(10, 5), IsRgb(1, 0, 0));
    EXPECT_THAT(At(10, 35), IsRgb(0, 0, 0));
    EXPECT_THAT(At(49, 10), IsRgb(0, 0.5, 0));
    EXPECT_THAT(At(50, 10), IsRgb(0, 0, 0));
    EXPECT_THAT(At(90, 10), IsRgb(0.587, 0.587, 0.587));
    EXPECT_THAT(At(90, 30), IsRgb(0, 0, 1));

    // The texture has been drawn before, so this change has to reach the device's copy as well.
    texture->EditPixels()[1] = {0, 0, 255, 255};
    EXPECT_THAT(At(10, 35), IsRgb(0, 0, 1));
}

TEST_F(PictureTest, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    // Black and white checks of one pixel each, at about a third of their size, side by side.
    for (const int side : {64, 63}) {
        const auto checks = std::make_shared<Texture>("checks", side, side);
        std::span<Pixel> pixels = checks->EditPixels();
        for (int index = 0; index < side * side; ++index) {
            const bool white = (index % side + index / side) % 2 == 0;
            pixels[index] = white ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
        }
        AddOverlay({.texture = checks}, {side == 64 ? 0.0f : 50.0f, 0, 20, 20}, {});
    }
    for (const int x : {3, 10, 17, 53, 60, 67}) EXPECT_THAT(At(x, 7), IsRgb(0.5, 0.5, 0.5)) << "at " << x;
}

TEST_F(PictureTest, ASectorHasALineAlongItsFrontierAndFlashes) {
    const auto material = std::make_shared<Material>(Shader::Sector);
    material->SetColor("_Color", {0, 0, 1});
    material->SetColor("_LineColor", {1, 0, 0});
    material->SetFloat("_LineWidth", 0.2f);
    // The second texture coordinate reaches the frontier's value 70 pixels up.
    AddOverlay({.material = material}, {0, 0, 100, 100}, {});
    // At half the height the point is inside the sector and clear of the line; at 62 it is on the
    // line, which the frontier at 70 carries.
    EXPECT_THAT(At(50, 50), IsRgb(0, 0, 1));
    EXPECT_THAT(At(50, 62), IsRgb(1, 0, 0));

    // The overlay holds the same material, so a colour set now shows in the next picture without
    // adding it again.
    material->SetColor("_FlashColor", {0, 1, 0});
    RunFor(0.25);
    EXPECT_THAT(At(50, 50), IsRgb(0, 1, 0));
}

TEST_F(PictureTest, AHookCopiesItsCamerasPictureEvenInAFrameThatIsNotDrawn) {
    MeshRenderer& leftHalf = AddMesh(R"("box": [50, 1, 100])", {25, 0, 50});
    const auto still = Texture::Target("still", 100, 100);
    const auto blurred = Texture::Target("blurred", 100, 100);
    // The hook copies what the camera has just drawn. No capture is made before the camera goes,
    // so this copy must come from the RunFrame() below alone.
    camera.OnAfterRender.Add(this, [&] { Graphics::Current().Blit(camera.TargetTexture(), still); });
    RunFrame();
    // With mesh and camera switched off, whatever white appears later can only come from the copy.
    leftHalf.SetEnabled(false);
    camera.SetEnabled(false);

    Material blur(Shader::Blur);
    blur.SetFloat("_Distance", 0.05f);
    Graphics::Current().Blit(still, blurred, &blur);
    AddOverlay({.texture = blurred}, {0, 0, 100, 100}, {});
    // The white half ended at x = 50. The blur softens the edge around it, while the points at 40
    // and 60 lie beyond its reach and keep their colours.
    EXPECT_THAT(At(40, 50), IsRgb(1, 1, 1));
    EXPECT_THAT(At(52, 50), IsRgb(0.5, 0.5, 0.5));
    EXPECT_THAT(At(60, 50), IsRgb(0, 0, 0));
}

TEST_F(PictureTest, APictureFromAFileIsKeptOnlyByTheDeviceOnceDrawn) {
    Texture red("red", 8, 8);
    std::ranges::fill(red.EditPixels(), Pixel{255, 0, 0, 255});
    const std::shared_ptr<const Texture> picture = Texture::FromPng("red", red.ToPng());
    AddOverlay({.texture = picture}, {0, 0, 50, 50}, {});
    EXPECT_THAT(At(25, 25), IsRgb(1, 0, 0));
    EXPECT_FALSE(picture->HoldsPixels());
    // Drawn again after the processor's pixels are gone, so this picture comes from the device's
    // copy.
    EXPECT_THAT(At(25, 25), IsRgb(1, 0, 0));
    // Asking for a pixel must still work, although the texture no longer held any a moment ago.
    EXPECT_THAT(picture->GetPixel(4, 4), IsRgb(1, 0, 0));

    // Pixels that the processor has asked for stay while the picture lives, though the device copies it again.
    const std::shared_ptr<const Texture> other = Texture::FromPng("other", red.ToPng());
    const std::span<const Pixel> asked = other->Pixels();
    AddOverlay({.texture = other}, {50, 50, 50, 50}, {});
    EXPECT_THAT(At(75, 75), IsRgb(1, 0, 0));
    EXPECT_TRUE(other->HoldsPixels());
    // Reads through the view taken before the drawing, which would point at freed memory if the
    // texture had dropped its pixels.
    EXPECT_THAT(asked, testing::Each(Pixel{255, 0, 0, 255}));
}

TEST_F(PictureTest, APictureNotDrawnForAWhileLeavesTheDeviceAndATargetKeepsWhatWasDrawnIntoIt) {
    // Eight pixels a side have four levels of 64, 16, 4 and 1 pixels.
    const std::tuple<bool, bool, size_t, Color> cases[] = {
        {false, true, 85 * 4, {1, 0, 0}},
        {true, true, 85, {0.5f, 0.5f, 0.5f}},
        {true, false, 64, {0.5f, 0.5f, 0.5f}},
    };
    for (const auto& [mask, shrunk, bytes, seen] : cases) {
        Texture red("red", 8, 8);
        std::ranges::fill(red.EditPixels(), Pixel{255, 0, 0, 255});
        const std::shared_ptr<Texture> picture =
            mask ? Texture::Mask("mask", 8, 8) : Texture::FromPng("red", red.ToPng());
        if (mask) std::ranges::fill(picture->EditAlpha(), 128);
        picture->SetShrunkWhenDrawn(shrunk);
        bool shown = true;
        Graphics::Current().OnOverlay.Add(this, [&](const Camera* camera, DrawList* list) {
            const auto corner = [](float u, float v) {
                return DrawVertex{{u * 50, v * 50, 0}, {u, v}, {255, 255, 255, 255}};
            };
            if (!camera && shown)
                list->AddQuad({.texture = picture}, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        });
        const size_t withPicture = DrawnBytes();
        shown = false;
        EXPECT_EQ(DrawnBytes(), withPicture) << "kept a while";
        size_t without = withPicture;
        // Ends with the first frame in which the total falls. The bound of 200 frames keeps a
        // picture that never leaves from hanging the test; the difference is then 0 and the check
        // fails.
        for (int frame = 0; frame < 200 && without == withPicture; ++frame) without = DrawnBytes();
        EXPECT_EQ(withPicture - without, bytes);

        shown = true;
        EXPECT_THAT(At(25, 25), IsRgb(seen.r, seen.g, seen.b)) << "read again";
        EXPECT_EQ(picture->HoldsPixels(), mask) << "only a mask keeps what the device's copy is made from";
        // The handler refers to `picture` and `shown`, which end with this round, so it must go
        // before they do.
        Graphics::Current().OnOverlay.RemoveAll(this);
    }

    MeshRenderer& ground = AddMesh(R"("box": [100, 1, 100])", {50, 0, 50});
    EXPECT_THAT(At(75, 75), IsRgb(1, 1, 1));
    const auto still = Texture::Target("still", 100, 100);
    // Without a source texture the copy is taken from the screen's picture, which the check above
    // has just drawn.
    Graphics::Current().Blit(nullptr, still);
    ground.SetEnabled(false);
    // As many frames as the limit above, in which ordinary pictures left the device. A target
    // cannot be read again from a file, so its content has to outlast them.
    for (int frame = 0; frame < 200; ++frame) DrawnBytes();
    AddOverlay({.texture = still}, {0, 0, 50, 50}, {});
    EXPECT_THAT(At(25, 25), IsRgb(1, 1, 1));
    // Outside the overlay the picture is black, so the ground is really gone and the white comes
    // from the copy.
    EXPECT_THAT(At(75, 75), IsRgb(0, 0, 0));
}

TEST_F(PictureTest, ACameraWithATargetLeavesTheScreenAloneAndCapturesSurviveAPng) {
    AddMesh(R"("box": [100, 1, 50], "color": "#ff0000")", {50, 0, 75});
    // The camera now draws into a small square of its own, and the overlay shows this square in
    // the window's upper right corner. The red box fills the upper half of the camera's view.
    camera.SetTargetTexture(Texture::Target("target", 32, 32));
    window.Resize(200, 120);
    AddOverlay({.texture = camera.TargetTexture()}, {150, 70, 50, 50}, {});
    const auto picture = Texture::FromPng("shot", window.Capture().ToPng());
    // Height 110 is 40 of 50 pixels up in the overlay, in the red half; height 80 is 10 up, in the
    // black one. The last point lies beside the overlay, where the camera must have drawn nothing.
    EXPECT_THAT(picture->GetPixel(175, 110), IsRgb(1, 0, 0));
    EXPECT_THAT(picture->GetPixel(175, 80), IsRgb(0, 0, 0));
    EXPECT_THAT(picture->GetPixel(100, 110), IsRgb(0, 0, 0));
    EXPECT_THROW(Texture::FromPng("noise", "no picture"), std::runtime_error);
}

TEST_F(PictureTest, AShaderThatTheDriverRefusesEndsTheGameAndIsNotCompiledAgain) {
    // Making the program does not fail yet; the driver sees the sources at the first Use().
    GlProgram refused("#version 300 es\nvoid main() { gl_Position = vec4(0.0); }", "not a shader");
    const auto message = [&] {
        try {
            refused.Use();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        // Reached only when nothing was thrown, so that the checks below fail with a readable
        // text.
        return std::string("no refusal");
    };
    const std::string first = message();
    EXPECT_THAT(first, testing::StartsWith("The graphics driver refused a shader: "));
    EXPECT_EQ(world.ExitStatus(), EXIT_FAILURE);
    // The second use fails with the very same message, as the program keeps its refusal.
    EXPECT_EQ(message(), first);
}

}  // namespace
}  // namespace Vorlen::Testing
