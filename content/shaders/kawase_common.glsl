// One pass of a Kawase blur: the mean of four bilinear samples on the diagonals.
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
vec3 blurred(float texels) {
    vec2 reach = _MainTexelSize * texels;
    vec2 mirrored = vec2(-reach.x, reach.y);
    return 0.25 * (texture(_MainTex, vUv + reach).rgb + texture(_MainTex, vUv - reach).rgb +
                   texture(_MainTex, vUv + mirrored).rgb + texture(_MainTex, vUv - mirrored).rgb);
}
#endif
