// The light that crawls over a figure's body while a shield holds off a shot. Models carry no texture coordinates,
// so both patterns are laid on by the surface's place; the surface is puffed out a little to lie over the body.

uniform sampler2D _NormalMap;
uniform vec4 _NormalMapTiling;

VARYING vec2 place;
VARYING vec2 across;
VARYING float rim;

#ifdef VERTEX

void main() {
    vec3 turned = Direction(mat3(modelToWorld) * normal);
    vec3 world = modelToWorld * vec4(position, 1.0) + turned * 0.04;
    gl_Position = worldToClip * vec4(world, 1.0);
    place = world.xy * _MainTexTiling.xy + _MainTexTiling.zw;
    across = world.zy * _NormalMapTiling.xy + _NormalMapTiling.zw;
    rim = 1.0 - abs(dot(turned, Direction(eyeToWorld[3] - world)));
}

#else

void main() {
    float pattern = texture(_MainTex, place).a * (0.4 + 0.6 * texture(_NormalMap, across).a);
    float glow = (0.25 + 0.75 * rim * rim) + 0.8 * pattern;
    // It only adds light.
    pixel = vec4(_Color.rgb * (_Color.a * glow), 0.0);
}

#endif
