// Every shader writes colour with its alpha multiplied in, so one blend function serves covering and adding alike.
// Whatever can be worked out per vertex is: a software rasteriser pays for each instruction at each pixel.
#pragma once

namespace Platform::Gl::Shaders {

/// Variants: LIT, BANDED (lit per pixel), OUTLINE, SKY, TEXTURED, BLENDED.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 swell;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 uv;
layout(location = 5) in float emissive;

uniform mat4 viewProjection, model;
uniform mat3 normalMatrix;
uniform vec3 eye, sunDirection;
uniform vec4 sun, ambientSky, ambientEquator, ambientGround, tint, fogPlane;
uniform vec2 uvOffset;
uniform float glow, outlineWidth;

out vec4 base;
#ifdef BLENDED
out float fog;
#endif
#ifdef TEXTURED
out vec2 texel;
#endif
#ifdef BANDED
out vec4 sunlit;
out vec2 facing;
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    vec4 albedo = color * tint;
    base = albedo;

#ifdef OUTLINE
    // The line keeps its width on screen up to 9 m, and thins from there.
    float depth = (viewProjection * world).w;
    vec3 outward = normalMatrix * swell;
    world.xyz += outward * (outlineWidth * min(depth, 6.0 + depth / 3.0) * length(swell) / max(length(outward), 1e-9));
    base = tint;
#endif

#if defined(LIT) || defined(BANDED)
    vec3 n = normalize(normalMatrix * normal);
    vec3 ambient = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    float own = min(emissive + glow, 1.0);
    float toSun = dot(n, sunDirection);
    vec3 sunshine = albedo.rgb * sun.rgb * (1.0 - own);
    base.rgb = albedo.rgb * mix(ambient, vec3(1.0), own);
#endif
#ifdef LIT
    base.rgb += sunshine * (0.55 * smoothstep(0.0, 0.08, toSun) + 0.45 * smoothstep(0.4, 0.48, toSun));
#endif
#ifdef BANDED
    vec3 toEye = normalize(eye - world.xyz);
    sunlit = vec4(sunshine, toSun);
    facing = vec2(dot(n, toEye) - 0.2 * n.y, dot(n, normalize(toEye + sunDirection)));
#endif

#ifdef TEXTURED
    texel = uv + uvOffset;
#endif
    // An opaque surface has no use for alpha, so the fog travels there.
#ifdef BLENDED
    fog = dot(fogPlane, world);
#else
    base.a = dot(fogPlane, world);
#endif

    gl_Position = viewProjection * world;
#ifdef SKY
    gl_Position.z = gl_Position.w * 0.999999;
#endif
}
)";

// Colours a mesh pixel from what the vertex shader passed on. Each band rises from 0 to 1 within
// 1/24 above its edge, so BANDED sunlight comes in two steps: a sun value of 0.2 gets 0.55 of it,
// and 0.5 gets all. Fog is squared, so 0.5 mixes in a quarter. In opaque variants base.a holds
// that fog, hence the alpha of 1 written at the end. BLENDED mixes towards fog colour times alpha,
// so an additive surface with coverage 0 fades to nothing instead of adding fog. SKY is tested
// first and skips fog.
inline constexpr const char* MeshFragment = R"(
uniform vec4 fogColor, rim;
uniform float coverage;
uniform sampler2D picture;

in vec4 base;
#ifdef BLENDED
in float fog;
#endif
#ifdef TEXTURED
in vec2 texel;
#endif
#ifdef BANDED
in vec4 sunlit;
in vec2 facing;
#endif
out vec4 result;

float band(float edge, float value) {
    return clamp((value - edge) * 24.0, 0.0, 1.0);
}

float thickness(float share) {
    share = clamp(share, 0.0, 1.0);
    return share * share;
}

void main() {
    vec4 color = vec4(base.rgb, 1.0);
#ifdef BANDED
    color.rgb += sunlit.rgb * (0.55 * band(0.0, sunlit.a) + 0.45 * band(0.42, sunlit.a));
    color.rgb += rim.rgb * band(-0.24, -facing.x) + rim.a * band(0.93, facing.y);
#endif
#ifdef TEXTURED
    color *= texture(picture, texel);
#endif

#if defined(SKY) && defined(BLENDED)
    result = color * base.a;
#elif defined(SKY)
    result = color;
#elif defined(BLENDED)
    color.a *= coverage;
    color.rgb = mix(color.rgb, fogColor.rgb * color.a, thickness(fog));
    result = color * base.a;
#else
    result = vec4(mix(color.rgb, fogColor.rgb, thickness(base.a)), 1.0);
#endif
}
)";

/// For effects and for the painter. Variants: TEXTURED, FIELD.
inline constexpr const char* FlatVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;
uniform vec4 fogPlane;
uniform float coverage;

out vec4 base;
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
    float alpha = color.a * (1.0 - clamp(dot(fogPlane, position), 0.0, 1.0));
#ifdef FIELD
    base = vec4(color.rgb, 1.0) * alpha;
#else
    base = vec4(color.rgb, coverage) * alpha;
#endif
#ifdef TEXTURED
    texel = uv;
#endif
    gl_Position = viewProjection * position;
}
)";

// FIELD needs TEXTURED as well, since texel is declared only there. Each edge is a ramp centred on
// its threshold and about a pixel wide; the minimum of 0.004 avoids dividing by zero where the
// picture is flat. Softness widens the outer edge, and the body's too only when both edges
// coincide, meaning no outline. With edges 0.5 and 0.4, a value of 0.45 and a pixel of 0.01, body
// is 0 and whole is 1, so the outline shows fully. Coverage comes last because the outline still
// needs the unchanged base.a.
inline constexpr const char* FlatFragment = R"(
uniform sampler2D picture;
uniform vec4 outlineColor;
// The inner edge, the outer edge, the outer edge's softness, and how much the result covers.
uniform vec4 field;

in vec4 base;
#ifdef TEXTURED
in vec2 texel;
#endif
out vec4 result;

void main() {
#if defined(FIELD)
    float value = texture(picture, texel).r;
    float pixel = max(length(vec2(dFdx(value), dFdy(value))), 0.004);
    float body = clamp((value - field.x) / (field.x == field.y ? pixel + field.z : pixel) + 0.5, 0.0, 1.0);
    float whole = clamp((value - field.y) / (pixel + field.z) + 0.5, 0.0, 1.0);
    result = base * body + outlineColor * (base.a * max(whole - body, 0.0));
    result.a *= field.w;
#elif defined(TEXTURED)
    result = base * texture(picture, texel);
#else
    result = base;
#endif
}
)";

} // namespace Platform::Gl::Shaders
