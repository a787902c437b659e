// Widgets, sprites, particles, lines and shadows: unlit and blended.

VARYING vec4 shade;
#ifdef TEXTURED
VARYING vec2 place;
#endif

#ifdef VERTEX

void main() {
    gl_Position = worldToClip * vec4(modelToWorld * vec4(position, 1.0), 1.0);
    shade = color * tint * _Color;
    shade.rgb *= shade.a;
#if defined(ADDITIVE)
    shade.a = 0.0;
#elif defined(SOFT_ADDITIVE)
    // Hiding some of the background keeps the colour against a bright sky.
    shade.a *= 0.45;
#endif
#ifdef TEXTURED
    place = uv * _MainTexTiling.xy + _MainTexTiling.zw;
#endif
}

#else

void main() {
#ifdef TEXTURED
    pixel = shade * texture(_MainTex, place);
#else
    pixel = shade;
#endif
#ifdef GRAY_ON
    pixel.rgb = Gray(pixel.rgb);
#endif
}

#endif
