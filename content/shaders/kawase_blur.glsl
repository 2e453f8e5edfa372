// One pass of a Kawase blur: four bilinear samples on the diagonals. The strength scales how far apart they lie.
#pragma cull Off
#pragma depth Off

uniform sampler2D _MainTex;
uniform vec2 _MainTexelSize;
uniform float _KawaseBlurOffset = 1.5;
uniform float _KawaseBlurIntensity = 1.0;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = fullScreenPosition();
}
#else
void main() {
    vec2 reach = _MainTexelSize * _KawaseBlurOffset * _KawaseBlurIntensity;
    vec2 mirrored = vec2(-reach.x, reach.y);
    vec3 sum = texture(_MainTex, vUv + reach).rgb + texture(_MainTex, vUv - reach).rgb +
               texture(_MainTex, vUv + mirrored).rgb + texture(_MainTex, vUv - mirrored).rgb;
    fragColor = vec4(sum * 0.25, 1.0);
}
#endif
