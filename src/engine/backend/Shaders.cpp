/*
 * Holds the GLSL ES 3.00 sources as string literals, to be paired into programs. The stages of a
 * pair meet through variables that must agree in name and type, or the link fails: `shade` for
 * meshes, `uv` and `color` for lists, and `uv` alone for passes over a whole target. The list and
 * picture stages work with colours already multiplied by alpha.
 */
#include "engine/backend/Shaders.h"

namespace Vorlen::inline Engine::Shaders {

// `model` takes locations 4 to 7, one for each column, so `tint` starts at 8. Fog mode 0 is none,
// 1 linear, 2 exponential, and any other exponential squared; from 10 to 50, a vertex 30 away is
// half clear in mode 1. The floor of 0.001 prevents a division by zero when start and end are
// equal. Fog applies to unlit meshes too.
const char* const MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 paint; // x: share of the team colour, y: glow
layout(location = 4) in mat4x3 model;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 teamAndHeat;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform bool lit;
uniform vec3 toSun, sunColor, skyColor, groundColor;
uniform int fogMode;
uniform vec3 fogColor;
uniform vec3 fogRange; // start, end, density

out vec4 shade;

float Clearness(float away) {
    if (fogMode == 1) return clamp((fogRange.y - away) / max(fogRange.y - fogRange.x, 0.001), 0.0, 1.0);
    float depth = fogRange.z * away;
    return fogMode == 0 ? 1.0 : exp(fogMode == 2 ? -depth : -depth * depth);
}

void main() {
    vec3 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * vec4(world, 1.0);
    shade = color * tint;
    if (lit) {
        vec3 facing = normalize(mat3(model) * normal);
        vec3 light = mix(groundColor, skyColor, facing.y * 0.5 + 0.5) + sunColor * max(dot(facing, toSun), 0.0);
        light = mix(light, vec3(mix(0.3, 1.15, teamAndHeat.a)), paint.y);
        shade.rgb *= mix(vec3(1.0), teamAndHeat.rgb, paint.x) * light;
    }
    shade.rgb = mix(fogColor, shade.rgb, Clearness(distance(world, eye)));
})";

const char* const MeshFragment = R"(#version 300 es
precision highp float;
in vec4 shade;
out vec4 result;
void main() { result = shade; })";

// Multiplies by alpha before interpolation, so vertices must bring plain colours: (1, 0.5, 0) at
// alpha 0.5 leaves as (0.5, 0.25, 0).
const char* const ListVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = vertexUv;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
})";

// Both factors are already multiplied by alpha, so their product is too. `gray` runs from 0,
// unchanged, to 1, fully grey; the weights sum to 1, so white stays white.
const char* const ImageFragment = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform float gray;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    vec4 shade = texture(image, uv) * color;
    result = vec4(mix(shade.rgb, vec3(dot(shade.rgb, vec3(0.299, 0.587, 0.114))), gray), shade.a);
})";

// `edge` is 1 on the frontier. With a `lineWidth` of 0.2 the line is half blended where `edge` is
// 0.8, and `fwidth` spreads the change over about a pixel each way at any zoom. The flash changes
// the fill's colour but not its alpha.
const char* const SectorFragment = R"(#version 300 es
precision highp float;
uniform vec4 fillColor, lineColor, flashColor;
uniform float lineWidth, pulse;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    // The corners on a frontier carry this value; it falls to 0 at the centre of their hexagon.
    float edge = uv.y / 0.7019608;
    float line = smoothstep(-1.0, 1.0, (edge - 1.0 + lineWidth) / max(fwidth(edge), 0.0001));
    vec4 fill = vec4(mix(fillColor.rgb, flashColor.rgb, flashColor.a * pulse), fillColor.a);
    vec4 shade = mix(fill, lineColor, line);
    result = vec4(shade.rgb * shade.a, shade.a) * color;
})";

// Needs no vertex data, only a draw of three vertices: they land at (-1, -1), (3, -1) and (-1, 3),
// so the part inside the target has `uv` from 0 to 1.
const char* const BlitVertex = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Averages four diagonal samples at `reach`, given in texture coordinates. A `reach` of 0 makes it
// a plain copy times `tint`. Level 0 is named so that no smaller level is read.
const char* const BlurFragment = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform vec2 reach;
uniform vec4 tint;
in vec2 uv;
out vec4 result;
void main() {
    vec2 across = vec2(reach.x, -reach.y);
    vec4 sum = textureLod(image, uv + reach, 0.0) + textureLod(image, uv - reach, 0.0) +
               textureLod(image, uv + across, 0.0) + textureLod(image, uv - across, 0.0);
    result = sum * 0.25 * tint;
})";

// Source and target must be of one size, since the target's pixel position fetches the source's
// texel, and the target must already hold the picture, since `discard` keeps what is there. At a
// brightest value of 0.8 a contrast of 0.1 is needed; below 0.32 the floor of 0.04 takes over. The
// 1/128 keeps the divisor above zero.
const char* const SmoothFragment = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform vec2 texel;
in vec2 uv;
out vec4 result;

// Alpha counts too, so that an outline against a clear background is found.
float Brightness(vec4 colour) { return dot(colour, vec4(0.299, 0.587, 0.114, 0.25)); }

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy), last = textureSize(image, 0) - 1;
    vec4 centre = texelFetch(image, pixel, 0);
    float middle = Brightness(centre);
    float upLeft = Brightness(texelFetch(image, clamp(pixel + ivec2(-1, 1), ivec2(0), last), 0));
    float upRight = Brightness(texelFetch(image, clamp(pixel + ivec2(1, 1), ivec2(0), last), 0));
    float downLeft = Brightness(texelFetch(image, clamp(pixel + ivec2(-1, -1), ivec2(0), last), 0));
    float downRight = Brightness(texelFetch(image, clamp(pixel + ivec2(1, -1), ivec2(0), last), 0));
    float darkest = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));
    // Where nothing stands out, the pixel stays as it was copied.
    if (brightest - darkest < max(0.04, brightest * 0.125)) discard;

    // Blur along the edge, at right angles to the steepest change, by up to a pixel and a third each way.
    vec2 along = vec2(upLeft + upRight - downLeft - downRight, upLeft + downLeft - upRight - downRight);
    float shortest = min(abs(along.x), abs(along.y)) + max((upLeft + upRight + downLeft + downRight) / 32.0, 1.0 / 128.0);
    along = clamp(along / shortest, -8.0, 8.0) * texel;
    result = (textureLod(image, uv - along / 6.0, 0.0) + textureLod(image, uv + along / 6.0, 0.0)) / 2.0;
})";

}  // namespace Vorlen::inline Engine::Shaders
