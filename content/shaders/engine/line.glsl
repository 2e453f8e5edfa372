// A line renderer's ribbon. v runs across it, and its outermost pixel fades.
#pragma blend Alpha
#pragma cull Off

uniform vec4 _Color = vec4(1.0);
varying float vAcross;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vAcross = aUv.y;
    vColor = aColor * _Color;
    gl_Position = toClip(aPosition);
}
#else
void main() {
    float pixelsFromEdge = min(vAcross, 1.0 - vAcross) / length(vec2(dFdx(vAcross), dFdy(vAcross)));
    fragColor = vec4(vColor.rgb, vColor.a * clamp(pixelsFromEdge, 0.0, 1.0));
}
#endif
