// The water all around a diver: its painted depths, shafts of light, and the surface rippling overhead.
#pragma cull Off
#pragma depth LessEqual NoWrite

uniform sampler2D _Murk;
uniform sampler2D _Ripples;
uniform vec4 _Light = vec4(1.0);  // Its alpha is the strength.
varying vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = viewDirection();
    gl_Position = fullScreenPosition();
}
#else
float wave(float phase) { return smoothstep(0.0, 1.0, abs(fract(phase) - 0.5) * 2.0); }

void main() {
    vec3 direction = normalize(vDirection);
    float sineOfBearing = direction.x * inversesqrt(dot(direction.xz, direction.xz));
    vec3 color = texture(_Murk, 0.5 + 0.5 * vec2(sineOfBearing, direction.y)).rgb;

    // The shafts fan out from a point above the top of the view.
    float fan = (sineOfBearing - 0.22) / (1.15 - direction.y);
    float shafts = wave(fan * 6.3 + _Time * 0.05) * wave(fan * 10.7 - _Time * 0.08) + 0.3 * wave(fan * 23.0 + _Time * 0.11);
    float light = 0.3 * shafts * smoothstep(-0.35, 0.6, direction.y);

    vec2 overhead = direction.xz / max(direction.y, 0.1);
    light += 0.6 * texture(_Ripples, overhead * 0.42 + _Time * vec2(0.012, 0.02)).b * smoothstep(0.2, 0.62, direction.y);
    fragColor = vec4(mix(color, _Light.rgb, light * _Light.a), 1.0);
}
#endif
