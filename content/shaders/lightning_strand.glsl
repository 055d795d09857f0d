// A lightning strand: the strand sprite tinted by the vertex colour. _TotalWidth
// (0 to 1) fades the whole strand in and out, _ColorWidth (0 to 1) mixes its
// glow toward the bright white core, and _Strength with _Offset make it flicker
// as the offset scrolls (x: how deep, y: how fast). At width 0 it is gone.
#include "common/sprite.glsl"

uniform vec2 _Strength;
uniform float _TotalWidth;
uniform float _ColorWidth;
uniform float _Offset;

#pass Default
#ifdef FRAGMENT
void main() {
    vec4 color = texture(u_mainTexture, v_uv) * v_color;
    float flicker = 1.0 - clamp(_Strength.x, 0.0, 1.0) * 0.5 * (1.0 + sin(_Offset * 6.28318 * max(_Strength.y, 1.0)));
    color.rgb = mix(color.rgb, vec3(1.0), clamp(_ColorWidth, 0.0, 1.0) * 0.6);
    color.a *= clamp(_TotalWidth, 0.0, 1.0) * flicker;
    if (color.a <= 0.0) discard;
    o_color = color;
}
#endif
