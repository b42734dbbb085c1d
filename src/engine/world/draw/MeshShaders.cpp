#include "engine/world/draw/MeshShaders.h"

namespace {

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 jointAndGlow;
// Of a mesh that joins several, which of them the vertex belongs to; otherwise negative.
layout(location = 4) in float part;

uniform highp sampler2D instances;
uniform int firstTexel;
uniform int texelsPerInstance;
uniform int partTexels[JOINED_PARTS];
uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec4 sunColor;
uniform vec4 skyColor;
uniform vec4 groundColor;
uniform vec4 fogColor;
uniform vec2 fog;

#if !DEPTH_ONLY
out vec4 baseColor;
#endif
#if SHADOWED
out vec3 sunlight;
out vec3 shadowPoint;
#endif
#if BURNING
out vec4 burn;
#endif
#if FADING
flat out float fade;
#endif

vec4 Texel(int index) {
    int at = (part < 0.0 ? firstTexel + gl_InstanceID * texelsPerInstance : partTexels[int(part)]) + index;
    return texelFetch(instances, ivec2(at & (TEXTURE_WIDTH - 1), at / TEXTURE_WIDTH), 0);
}

void main() {
    int row = MATERIAL_TEXELS + JOINT_TEXELS * int(jointAndGlow.x);
    mat3x4 joint = mat3x4(Texel(row), Texel(row + 1), Texel(row + 2));
    vec3 world = vec4(position, 1.0) * joint;
    gl_Position = worldToClip * vec4(world, 1.0);
#if BURNING
    burn = vec4(position * 9.0 + jointAndGlow.x, Texel(1).a);
#endif
#if FADING
    fade = Texel(2).y;
#endif
#if !DEPTH_ONLY
    vec3 facing = normalize(vec4(normal, 0.0) * joint);
    vec4 surface = color * Texel(0);
    float glow = jointAndGlow.y;
    float range = distance(eye, world);
    float haze = smoothstep(fog.x, fog.y, range);
    float edge = 1.0 - max(dot(facing, (eye - world) / range), 0.0);

    vec3 ambient = mix(groundColor.rgb, skyColor.rgb, facing.y * 0.5 + 0.5);
    // Squared, and strongest along the outline, so that a flashing figure keeps its form.
    vec3 emission = Texel(1).rgb * Texel(1).rgb * (0.4 + 0.6 * edge);
    vec3 shade = surface.rgb * mix(ambient, vec3(1.0), glow) + emission + Texel(2).x * edge * edge * edge;
    vec3 sun = surface.rgb * sunColor.rgb * smoothstep(0.0, 0.9, dot(facing, toSun)) * (1.0 - glow) * (1.0 - haze);
    baseColor = vec4(mix(shade, fogColor.rgb, haze), surface.a);
#if SHADOWED
    sunlight = sun;
    // Looked up a little off the surface, which would otherwise shadow itself.
    shadowPoint = (worldToShadow * vec4(world + facing * 0.05 + toSun * 0.06, 1.0)).xyz * 0.5 + 0.5;
    shadowPoint.z = min(shadowPoint.z, 0.999);
#else
    baseColor.rgb += sun;
#endif
#endif
}
)";

constexpr const char* kFragmentSource = R"(
#if !DEPTH_ONLY
in vec4 baseColor;
out vec4 pixel;
#endif
#if SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 sunlight;
in vec3 shadowPoint;
#endif
#if BURNING
in vec4 burn;
#endif
#if FADING
flat in float fade;
// An ordered pattern, so that what is left of a faded mesh is spread evenly and needs no sorting.
const float kPattern[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
#endif

void main() {
#if FADING
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    if (fade * 16.0 <= kPattern[cell.y * 4 + cell.x])
        discard;
#endif
#if BURNING
    vec3 waves = sin(burn.xyz + 1.7 * sin(burn.yzx * 1.3));
    float left = (waves.x + waves.y + waves.z) / 6.0 + 0.5 - burn.w;
    if (left <= 0.0)
        discard;
#endif
#if !DEPTH_ONLY
    pixel = baseColor;
#if SHADOWED
    pixel.rgb += sunlight * texture(shadowMap, shadowPoint);
#endif
#if BURNING
    pixel.rgb = mix(vec3(1.0, 0.7, 0.25), pixel.rgb, smoothstep(0.03, 0.09, left));
#endif
#endif
}
)";

} // namespace

GlShader MakeMeshShader(MeshShaderVariant variant) {
    const std::pair<const char*, int> constants[] = {
        {"DEPTH_ONLY", variant.depthOnly},
        {"SHADOWED", variant.shadowed},
        {"BURNING", variant.burning},
        {"FADING", variant.fading},
        {"TEXTURE_WIDTH", kInstanceTextureWidth},
        {"MATERIAL_TEXELS", kMaterialTexels},
        {"JOINT_TEXELS", kJointTexels},
        {"JOINED_PARTS", kJoinedParts},
    };
    std::string defines;
    for (const auto& [name, value] : constants)
        defines += Format("#define {0} {1}\n", name, value);
    return {defines + kVertexSource, defines + kFragmentSource};
}
