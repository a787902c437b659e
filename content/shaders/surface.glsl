// Solid things. All light is worked out at the vertices: models are faceted, and pixels are dear on a software driver.

uniform vec4 _Emission;
uniform float _Rim;
uniform float _Gloss;

VARYING vec4 shade;
#ifdef FOGGED
VARYING float haze;
#endif
#ifdef TEXTURED
VARYING vec2 place;
#endif

#ifdef VERTEX

vec3 WorldNormal() {
    mat3 m = mat3(modelToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return Direction(cofactors * normal) * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

vec3 Ambient(vec3 n) {
    return mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5);
}

vec3 Lamp(vec3 world, vec3 n) {
    vec3 toLamp = lampPlace.xyz - world;
    float nearness = clamp(1.0 - length(toLamp) / lampPlace.w, 0.0, 1.0);
    return lampLight.rgb * nearness * nearness * max(dot(n, Direction(toLamp)), 0.0);
}

// Bends what would clip towards white.
vec3 Shoulder(vec3 linear) {
    vec3 over = max(linear - 0.75, 0.0);
    return linear - over + 0.25 * over / (over + 0.25);
}

vec3 Lit(vec3 albedo, vec3 world) {
    vec3 n = WorldNormal();
    vec3 toEye = Direction(eyeToWorld[3] - world);
    float grazing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    vec3 base = pow(max(albedo, 0.0), vec3(2.2));

    // The sun wraps a little past the terminator, and a rim of sky light lifts a figure off its background.
    float sun = max(dot(n, toSun.xyz) + 0.15, 0.0) / 1.15;
    vec3 linear = base * (Ambient(n) + sunLight.rgb * sun + Lamp(world, n));
    linear += (base + 0.08) * skyLight.rgb * (_Rim * 2.0 * grazing * grazing * grazing);
#ifdef METALLIC_ON
    float highlight = pow(max(dot(n, Direction(toSun.xyz + toEye)), 1e-4), 20.0) * min(sun * 4.0, 1.0);
    float mirroredSky = smoothstep(-0.1, 0.7, reflect(-toEye, n).y);
    linear *= 1.0 - 0.2 * _Gloss;
    linear += _Gloss * (base + 0.06) * (sunLight.rgb * highlight * 1.8 + skyLight.rgb * mirroredSky * 0.7);
#endif
    return pow(Shoulder(linear), vec3(1.0 / 2.2));
}

void main() {
    vec3 world = modelToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * vec4(world, 1.0);
    shade = color * tint * _Color;
#ifdef LIT
    shade.rgb = Lit(shade.rgb, world);
#endif
    shade.rgb += _Emission.rgb;
#ifdef FOGGED
    haze = (dot(world - eyeToWorld[3], eyeToWorld[2]) - fogRange.x) * fogRange.y;
#endif
#ifdef TEXTURED
    place = uv * _MainTexTiling.xy + _MainTexTiling.zw;
#endif
}

#else

void main() {
    vec3 rgb = shade.rgb;
#ifdef TEXTURED
    rgb *= texture(_MainTex, place).rgb;
#endif
#ifdef GRAY_ON
    rgb = Gray(rgb);
#endif
#ifdef FOGGED
    rgb = mix(rgb, fogColor.rgb, clamp(haze, 0.0, 1.0) * fogColor.a);
#endif
#ifdef TRANSPARENT
    pixel = vec4(rgb, 1.0) * shade.a;
#else
    pixel = vec4(rgb, 1.0);
#endif
}

#endif
