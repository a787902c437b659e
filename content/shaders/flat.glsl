// Widgets, sprites, particles, lines and shadows: unlit and blended.

// How much of the background it hides: 1 blends, 0 only adds light. In between, a glow keeps its colour in daylight.
uniform float _Cover;
#ifdef GRAY_ON
uniform vec4 _GrayTint;
#endif

VARYING vec4 shade;
#ifdef TEXTURED
VARYING vec2 place;
#endif

#ifdef VERTEX

void main() {
    gl_Position = worldToClip * vec4(modelToWorld * vec4(position, 1.0), 1.0);
    shade = color * tint * _Color;
    shade.rgb *= shade.a;
    shade.a *= _Cover;
#ifdef TEXTURED
    place = uv * _MainTexTiling.xy + _MainTexTiling.zw;
#endif
}

#else

void main() {
#ifdef TEXTURED
    // Between two sizes of a picture, the larger one: an icon is better a little grainy than blurred.
    pixel = shade * texture(_MainTex, place, -0.6);
#else
    pixel = shade;
#endif
#ifdef GRAY_ON
    pixel.rgb = Gray(pixel.rgb) * _GrayTint.rgb;
#endif
}

#endif
