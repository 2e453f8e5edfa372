// The lighting channel that this renderer has chosen; see LightingManager. Cheapest when read in the vertex stage.
uniform vec4 _PelinorLightData[160];
uniform float _LightRigIdx = 0.0;

struct LightRig {
    vec3 color;     // Linear, times the light's intensity.
    vec3 direction; // The way the light travels.
    vec4 shadow;    // A tint and its strength, as authored.
    vec3 ambient;   // As authored.
    float day;
    float underwater;
};

LightRig lightRigAt(int channel) {
    int at = clamp(channel, 0, 31) * 5;
    vec4 ambient = _PelinorLightData[at + 3];
    return LightRig(_PelinorLightData[at].rgb, _PelinorLightData[at + 1].xyz, _PelinorLightData[at + 2], ambient.rgb,
                    ambient.a, _PelinorLightData[at + 4].x);
}

LightRig lightRig() { return lightRigAt(int(_LightRigIdx + 0.5)); }
