// Beats the wings of a bird that lies in the xz plane, with spells of gliding in between.
uniform vec4 _Color = vec4(1.0);
uniform vec4 _RandomVector = vec4(0.0);
varying vec3 vColor;

#ifdef VERTEX
void main() {
    float effort = smoothstep(-0.5, 0.2, sin(_Time * 0.7 + _RandomVector.y));
    float span = abs(aPosition.x);
    float beat = sin(_Time * (8.0 + 0.02 * _RandomVector.z) + _RandomVector.x - span * 1.6);
    float lift = span * (0.55 - 0.6 * span + 0.75 * effort * beat);
    vColor = aColor.rgb * _Color.rgb * (0.9 + 0.1 * aNormal.y);
    gl_Position = toClip(toWorld(aPosition + vec3(0.0, lift, 0.0)));
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
