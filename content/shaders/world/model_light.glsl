// The light on fish and tackle: the colours of the renderer's rig, and a key that stays above the viewer's shoulder,
// so that a prize is never seen against the sun.
#include "light_rig.glsl"

varying vec3 vNormal;
varying vec3 vToEye;
varying vec3 vHalfway;
varying vec3 vLight;
varying vec3 vSun;

#ifdef VERTEX
void lightVertex(vec3 world) {
    LightRig rig = lightRig();
    vNormal = normalToWorld(aNormal);
    vToEye = normalize(_CameraPosition - world);
    vec3 toKey = normalize(vToEye * 1.1 - rig.direction + vec3(0.0, 0.25, 0.0));
    vHalfway = normalize(toKey + vToEye);
    vSun = toDisplay(rig.color);
    vLight = mix(rig.ambient, vSun * 1.04, clamp(dot(vNormal, toKey) * 0.6 + 0.4, 0.0, 1.0));
}
#else
float rimOf(vec3 normal) {
    float edge = 1.0 - abs(dot(normal, vToEye));
    return edge * edge * edge;
}

// Stands in for a power, which is slow on a software renderer.
float lobe(float cosine, float tightness) { return cosine / (tightness - tightness * cosine + cosine); }
#endif
