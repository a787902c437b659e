// Stands before every shader. Each source holds both stages, under VERTEX and FRAGMENT.
// Colours are sRGB throughout; only light is linear.

uniform mat4 worldToClip;
uniform mat4x3 modelToWorld;
uniform mat4x3 eyeToWorld;
uniform vec4 lens;  // The direction to the picture's upper right corner, from the eye.
uniform vec4 tint;
uniform float seconds;

uniform vec4 toSun;
uniform vec4 sunLight;
uniform vec4 skyLight;
uniform vec4 groundLight;
uniform vec4 lampPlace;  // w is the range.
uniform vec4 lampLight;
uniform vec4 fogColor;  // Alpha is the most that the fog ever hides.
uniform vec2 fogRange;  // The start, and one over the length.

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#else
#define VARYING in
out vec4 pixel;
#endif

vec3 Gray(vec3 rgb) {
    return vec3(dot(rgb, vec3(0.3, 0.59, 0.11)));
}

// Like normalize, but the zero vector stays zero.
vec3 Direction(vec3 v) {
    return v * inversesqrt(max(dot(v, v), 1e-30));
}
