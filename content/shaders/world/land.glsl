// The ring on which the painted land of a place stands.
#pragma blend Premultiplied
#pragma queue Transparent -20

uniform sampler2D _MainTex;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = toClip(toWorld(aPosition));
}
#else
void main() { fragColor = texture(_MainTex, vUv); }
#endif
