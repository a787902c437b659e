// A projector's patch: it darkens what lies under it where its texture has been drawn into, down to `_shadowfactor`.

uniform sampler2D _ShadowTex;
uniform float _shadowfactor;

VARYING vec2 place;

#ifdef VERTEX

void main() {
    gl_Position = worldToClip * vec4(modelToWorld * vec4(position, 1.0), 1.0);
    place = uv;
}

#else

void main() {
    float covered = texture(_ShadowTex, place).a;
    pixel = vec4(vec3(1.0 - covered * (1.0 - _shadowfactor)), 1.0);
}

#endif
