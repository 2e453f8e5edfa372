// What every interface shader shares: its states, the vertex stage, and the sample and clip of a graphic.
#pragma blend Premultiplied
#pragma depth Off
#pragma cull Off

uniform sampler2D _MainTex;
// In the canvas's space: left, bottom, right, top.
uniform vec4 _ClipRect;
uniform vec4 _RoundedRect;
uniform float _RoundedRadius;
uniform vec4 _FadeRect;
// How far in from the left, bottom, right and top edges of that rectangle a clip fades in; zero for not at all.
uniform vec4 _FadeWidths;

varying vec2 vUv;
varying vec4 vColor;
// The distance field's edge (zero for a picture) and softness, then the second texture coordinates.
varying vec4 vData;
varying vec2 vCanvas;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vData = aData0;
    vCanvas = aPosition.xy;
    gl_Position = toClip(toWorld(aPosition));
}
#else
// The picture or glyph in its colour, premultiplied.
vec4 graphicColor() {
    // Leaning to the finer level keeps small icons crisp.
    vec4 texel = texture(_MainTex, vUv, -0.6);
    float blur = fwidth(texel.r) * 0.6 + vData.y + 0.0001;
    float glyph = smoothstep(vData.x - blur, vData.x + blur, texel.r);
    return vColor * (vData.x > 0.0 ? vec4(glyph) : texel);
}

// How much of this pixel the clips let through.
float clipCoverage() {
#if defined(UNCLIPPED) && !defined(ALWAYS_CLIP)
    return 1.0;
#else
    vec2 inside = min(vCanvas - _ClipRect.xy, _ClipRect.zw - vCanvas);
    vec2 corner = max(max(_RoundedRect.xy - vCanvas, vCanvas - _RoundedRect.zw) + _RoundedRadius, 0.0);
    float depth = min(min(inside.x, inside.y), _RoundedRadius > 0.0 ? _RoundedRadius - length(corner) : 1e6);
    vec4 faded = clamp(vec4(vCanvas - _FadeRect.xy, _FadeRect.zw - vCanvas) / max(_FadeWidths, 1e-4), 0.0, 1.0);
    faded = mix(vec4(1.0), faded * faded * (3.0 - 2.0 * faded), step(1e-4, _FadeWidths));
    return clamp(depth / fwidth(vCanvas.x) + 0.5, 0.0, 1.0) * faded.x * faded.y * faded.z * faded.w;
#endif
}
#endif
