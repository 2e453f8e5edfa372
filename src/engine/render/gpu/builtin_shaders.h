// The GLSL that the renderer itself depends on, and so cannot leave to the content.
#pragma once

#include <string_view>

namespace tidelark::BuiltinShaders {

/// What every shader can use without including anything.
inline constexpr std::string_view Prelude = R"(
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 _Model;
uniform mat4 _View;
uniform mat4 _Projection;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec2 _TargetSize;
uniform float _Time;

// A square is close enough to the sRGB curve for lighting, and a power costs a software renderer dearly.
vec3 toLinear(vec3 color) { return color * color; }
vec3 toDisplay(vec3 color) { return sqrt(max(color, 0.0)); }

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aData0;
layout(location = 7) in vec4 aData1;
layout(location = 8) in vec4 aData2;
layout(location = 9) in vec4 aData3;

#ifdef SKINNED
uniform vec4 _Joints[3 * MAX_JOINTS];
vec4 skinRow(int row) {
    ivec4 at = ivec4(aJoints) * 3 + row;
    return _Joints[at.x] * aWeights.x + _Joints[at.y] * aWeights.y + _Joints[at.z] * aWeights.z +
           _Joints[at.w] * aWeights.w;
}
mat4 objectToWorld() { return transpose(mat4(skinRow(0), skinRow(1), skinRow(2), vec4(0.0, 0.0, 0.0, 1.0))); }
#else
mat4 objectToWorld() { return _Model; }
#endif

vec3 toWorld(vec3 point) { return (objectToWorld() * vec4(point, 1.0)).xyz; }
vec3 normalToWorld(vec3 normal) {
    mat3 m = mat3(objectToWorld());
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
}
vec4 toClip(vec3 world) { return _ViewProjection * vec4(world, 1.0); }

// For skies and blits, whose one triangle covers the target.
vec4 fullScreenPosition() { return vec4(aPosition.xy, 0.999999, 1.0); }
vec3 viewDirection() {
    return vec3(aPosition.x / _Projection[0][0], aPosition.y / _Projection[1][1], 1.0) * mat3(_View);
}
#else
#define varying in
out vec4 fragColor;
#endif
)";

/// Copies a picture over the whole target, or lays it on what is there.
inline constexpr std::string_view Copy = R"(
#pragma cull Off
#pragma depth Off
#pragma pass Replace
#pragma pass Over
#pragma blend Premultiplied

uniform sampler2D _MainTex;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = fullScreenPosition();
}
#else
void main() { fragColor = texture(_MainTex, vUv); }
#endif
)";

} // namespace tidelark::BuiltinShaders
