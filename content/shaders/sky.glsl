// One triangle over the whole picture, behind everything: a gradient, the sun's glow and drifting clouds.

uniform vec4 _Zenith;
uniform vec4 _Horizon;
uniform vec4 _Ground;
uniform vec4 _CloudColor;
uniform float _SunGlow;
uniform float _AngleSpeed;

VARYING vec3 sight;

#ifdef VERTEX

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    sight = mat3(eyeToWorld) * (vec3(corner, 1.0) * lens.xyz);
}

#else

void main() {
    vec3 ray = normalize(sight);
    float up = max(ray.y, 0.0);
    vec3 horizon = mix(_Horizon.rgb, fogColor.rgb, fogColor.a * max(1.0 - up * 6.0, 0.0));
    vec3 rgb = mix(horizon, _Zenith.rgb, 1.25 * up / (up + 0.25));
    rgb = mix(rgb, _Ground.rgb, clamp(ray.y * -3.0, 0.0, 1.0));

    float glow = max(dot(ray, toSun.xyz), 0.0);
    glow *= glow;
    glow *= glow;
    rgb += sunLight.rgb * (_SunGlow * 0.5 * glow * glow);

#if defined(_FANCY_STUFF) && defined(TEXTURED)
    vec2 overhead = ray.xz / (up + 0.22) * 0.42 + vec2(seconds * _AngleSpeed * 0.02, 0.0);
    vec4 cloud = texture(_MainTex, overhead) * (_CloudColor.a * min(up * 7.0, 1.0));
    rgb = rgb * (1.0 - cloud.a) + cloud.rgb * _CloudColor.rgb;
#endif
    pixel = vec4(rgb, 1.0);
}

#endif
