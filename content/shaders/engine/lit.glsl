// A plain surface under one fixed light: what a model wears when it names no material.
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
varying vec2 vUv;
varying vec3 vColor;

#ifdef VERTEX
const vec3 towardsLight = normalize(vec3(-0.4, 0.8, -0.5));

void main() {
    float light = 0.3 + 0.7 * max(dot(normalToWorld(aNormal), towardsLight), 0.0);
    vUv = aUv;
    vColor = aColor.rgb * _Color.rgb * toDisplay(vec3(light));
    gl_Position = toClip(toWorld(aPosition));
}
#else
void main() { fragColor = vec4(texture(_MainTex, vUv).rgb * vColor, 1.0); }
#endif
