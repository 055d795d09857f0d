// A lightning strand: the strand sprite, its glow mixed toward a bright white
// core and faded as a whole. The strand's state rides in its vertex colour, so
// that strands sharing a material draw in one batch: red is the core's width
// (0 to 1: the glow mixed up to 60% toward white), alpha the strand's opacity
// (its width times its flicker, worked out by ChainAnimation). At alpha 0 it
// is gone.
#include "common/sprite.glsl"

#pass Default
#ifdef FRAGMENT
void main() {
    vec4 color = texture(u_mainTexture, v_uv);
    color.rgb = mix(color.rgb, vec3(1.0), v_color.r * 0.6);
    color.a *= v_color.a;
    if (color.a <= 0.0) discard;
    o_color = color;
}
#endif
