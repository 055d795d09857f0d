// The pot's water surface: the sprite's texture, rippled across by _WaveSpeed
// (0 calm) and brightened by bubbles whose cover follows _BoilRate (0 none,
// 1 a rolling boil). The bubbles sit on a fixed cell pattern, since shaders
// get no clock: the pot's visuals move the two numbers and the surface follows.
// Lit like a sprite while lights are on (LIGHTS).
#define SPRITE_WORLD_POSITION 1
#include "common/sprite.glsl"

uniform float _WaveSpeed;
uniform float _BoilRate;

#pass Default
#ifdef FRAGMENT
// World units across one bubble cell.
const float BUBBLE_CELL = 0.18;

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
    vec4 color = texture(u_mainTexture, v_uv) * v_color;
    if (color.a <= 0.0) discard;
    float ripple = sin(v_world.x * 9.0 + v_world.y * 5.0) * 0.04 * clamp(_WaveSpeed, 0.0, 4.0);
    vec2 cell = floor(v_world / BUBBLE_CELL);
    vec2 inCell = fract(v_world / BUBBLE_CELL) - 0.5;
    float bubble = step(1.0 - clamp(_BoilRate, 0.0, 1.0) * 0.45, Hash(cell)) * (1.0 - smoothstep(0.25, 0.4, length(inCell)));
    color.rgb = color.rgb * (1.0 + ripple) + vec3(bubble * 0.35);
    o_color = Lit(color);
}
#endif
