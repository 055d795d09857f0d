// The cone weapon's reach: the sector of a sprite's disc that opens along the
// sprite's +x axis, the texture times the vertex colour inside it. _Angle is
// the full opening in degrees (360 or more shows the whole disc) and _Arc1 its
// half; _Arc2 (360 - 1.5 x the opening) comes with them and this look leaves
// it unused. _UvRect is the sprite's rectangle in its texture (u left, v bottom,
// u right, v top), which places the disc's centre inside an atlas. Lit like a
// sprite while lights are on (LIGHTS).
#include "common/sprite.glsl"

uniform float _Angle;
uniform float _Arc1;
uniform float _Arc2;
uniform vec4 _UvRect;

#pass Default
#ifdef FRAGMENT
// Degrees over which the sector's sides fade out, so that they stay smooth at any size.
const float EDGE_SOFTNESS = 1.5;

void main() {
    vec2 size = _UvRect.zw - _UvRect.xy;
    vec2 local = vec2(0.0);
    if (abs(size.x) > 0.0 && abs(size.y) > 0.0) local = (v_uv - _UvRect.xy) / size * 2.0 - 1.0;
    float away = abs(degrees(atan(local.y, local.x)));
    float inside = _Angle >= 360.0 ? 1.0 : 1.0 - smoothstep(_Arc1 - EDGE_SOFTNESS, _Arc1, away);
    if (inside <= 0.0 || _Angle <= 0.0) discard;
    vec4 color = texture(u_mainTexture, v_uv) * v_color;
    color.a *= inside;
    o_color = Lit(color);
}
#endif
