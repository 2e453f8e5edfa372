// A picture times the vertex colour, with premultiplied alpha.
#pragma blend Premultiplied
#pragma cull Off

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec4 color = aColor * _Color;
    vUv = aUv;
    vColor = vec4(color.rgb, COVERAGE) * color.a;
    gl_Position = toClip(toWorld(aPosition));
}
#else
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
#endif
