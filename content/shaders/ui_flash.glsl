// A widget with a band of light that sweeps across it every `_LightInterval` seconds, taking `_LightDuration`.

uniform vec4 _LightColor;
uniform float _LightPower;
uniform float _LightScale;
uniform float _LightAngle;
uniform float _LightDuration;
uniform float _LightInterval;
uniform float _LightOffSetX;

VARYING vec4 shade;
VARYING vec2 place;

#ifdef VERTEX

void main() {
    gl_Position = worldToClip * vec4(modelToWorld * vec4(position, 1.0), 1.0);
    shade = color * tint * _Color;
    shade.rgb *= shade.a;
    place = uv * _MainTexTiling.xy + _MainTexTiling.zw;
}

#else

void main() {
    vec4 base = shade * texture(_MainTex, place, -0.6);
    float sweep = mod(seconds, max(_LightInterval, 0.01)) / max(_LightDuration, 0.01);
    float turn = radians(_LightAngle);
    float along = dot(place - 0.5, vec2(cos(turn), sin(turn))) + 0.5 + _LightOffSetX;
    float width = 0.12 * _LightScale;
    float band = sweep <= 1.0 ? smoothstep(width, 0.0, abs(along - mix(-width, 1.0 + width, sweep))) : 0.0;
    pixel = base + vec4(_LightColor.rgb * (band * _LightPower * base.a), 0.0);
}

#endif
