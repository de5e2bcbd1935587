/*
 * Holds the GLSL from which ModelPainter builds its programs: the shared part goes before either
 * stage, and defines in the prelude switch the optional pieces on. The vertex stage works out
 * daylight and fog, and the fragment stage then applies shadow, lamps, picture and fog in that
 * order. SOFTENED needs SHADOWED as well, since only that declares shaded and on_map.
 */
#pragma once

// Daylight is worked out for each vertex twice, in the shade and in the sun, so that a pixel only has to choose.
// Light adds up in squares of the screen's values, which is close enough to how it does in nature.

namespace gpu::model_shaders {

// Sizes the arrays on both sides, as it reaches the shader through MOST_LAMPS, and is where
// Lighting::of_scene cuts its list.
constexpr int most_lamps = 4;

// VARYING becomes out in the vertex stage and in in the fragment stage, so one list serves both
// and they can't disagree.
constexpr const char* shared = R"(
VARYING vec4 sunny;  // a: how far into the fog
#ifdef SHADOWED
VARYING vec3 shaded;
VARYING vec3 on_map;
#endif
#ifdef TEXTURED
VARYING vec2 uv;
#endif
#ifdef SEE_THROUGH
VARYING float alpha;
#endif
#ifdef LAMPLIT
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec3 paint;
#endif
)";

// When two_sided is 0 the product is never negative, so the normal is not turned. A surface facing
// away from the sun gets equal sunny and shaded colours, which lets ModelPainter::choose drop its
// shadow lookup. The fog amount is left unclamped so that it stays linear across large triangles.
constexpr const char* vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 vertex_uv;
layout(location = 4) in float glow;
uniform mat4 to_world, turn_normal, to_clip, to_map;
uniform vec4 tint, eye, fog_plane;
uniform vec3 to_sun, sun, sky_light, ground_light;
uniform vec2 uv_offset;
uniform float least_glow, two_sided, texel_in_world;

void main() {
    vec4 world = to_world * vec4(position, 1.0);
    gl_Position = to_clip * world;
    vec3 n = normalize(mat3(turn_normal) * normal);
    if (two_sided * dot(n, eye.xyz - world.xyz * eye.w) < 0.0) n = -n;

    vec4 base = color * tint;
    float glowing = max(glow, least_glow);
    float sunward = dot(n, to_sun);
    // The sky is brighter towards the sun, and a little along x, so that no two walls in the shade look alike.
    vec3 ambient = mix(ground_light, sky_light, 0.55 + 0.45 * n.y) * (1.5 + 0.25 * sunward + 0.15 * n.x);
    sunny.rgb = base.rgb * mix(sqrt(ambient + sun * max(sunward, 0.0)), vec3(1.0), glowing);
    sunny.a = dot(fog_plane, world);
#ifdef SHADOWED
    shaded = base.rgb * mix(sqrt(ambient), vec3(1.0), glowing);
    // Looking a little off the surface keeps it from shading itself; a level one needs least of that.
    on_map = (to_map * vec4(world.xyz + n * texel_in_world * mix(2.2, 0.5, pow(abs(n.y), 8.0)), 1.0)).xyz;
#endif
#ifdef TEXTURED
    uv = (vertex_uv + uv_offset) * vec2(1.0, -1.0);
#endif
#ifdef SEE_THROUGH
    alpha = clamp(base.a, 0.0, 1.0);
#endif
#ifdef LAMPLIT
    place = world.xyz;
    facing = n;
    paint = base.rgb * (1.0 - glowing);
#endif
})";

// A lamp of range 10 at a distance of 5 has a reach of 1 - 25 * 0.01 = 0.75, cubed to about 0.42.
// The 1e-4 keeps inversesqrt finite when the lamp touches the surface. See-through results are
// premultiplied, and with covering at 0 the fog term vanishes too, so additive colours fade to
// nothing in the haze.
constexpr const char* fragment = R"(
uniform highp sampler2D picture;
uniform highp sampler2DShadow shadows;
uniform vec2 texel;
uniform vec3 fog;
uniform float covering;  // 0 for what adds its light to the picture
uniform int lamp_count;
uniform vec4 lamp_places[MOST_LAMPS];  // w: one over the square of the range
uniform vec4 lamp_colors[MOST_LAMPS];
out vec4 result;

void main() {
    vec4 color = vec4(sunny.rgb, 1.0);
#if defined(SOFTENED)
    vec3 apart = vec3(texel * 0.5, 0.0);
    vec3 across = vec3(apart.x, -apart.y, 0.0);
    float sunlit = 0.25 * (texture(shadows, on_map + apart) + texture(shadows, on_map - apart) +
                           texture(shadows, on_map + across) + texture(shadows, on_map - across));
    color.rgb = mix(shaded, sunny.rgb, sunlit * sunlit * (3.0 - 2.0 * sunlit));
#elif defined(SHADOWED)
    color.rgb = mix(shaded, sunny.rgb, texture(shadows, on_map));
#endif
#ifdef LAMPLIT
    vec3 lamplight = vec3(0.0);
    for (int i = 0; i < lamp_count; ++i) {
        vec3 to_lamp = lamp_places[i].xyz - place;
        float squared = dot(to_lamp, to_lamp) + 1e-4;
        float reach = max(1.0 - squared * lamp_places[i].w, 0.0);
        float slant = max(0.2 + 0.8 * dot(facing, to_lamp) * inversesqrt(squared), 0.0);
        lamplight += lamp_colors[i].rgb * (reach * reach * reach * slant);
    }
    color.rgb = sqrt(color.rgb * color.rgb + paint * paint * lamplight);
#endif
#ifdef TEXTURED
    color *= texture(picture, uv);
#endif
    float haze = clamp(sunny.a, 0.0, 1.0);
#ifdef SEE_THROUGH
    color.a *= covering;
    result = vec4(mix(color.rgb, fog * color.a, haze), color.a) * alpha;
#else
    result = vec4(mix(color.rgb, fog, haze), 1.0);
#endif
})";

}  // namespace gpu::model_shaders
