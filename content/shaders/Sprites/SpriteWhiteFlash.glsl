// The white flash of a finished seasoning: the sprite's shape filled with the
// renderer's colour (its alpha fades the flash), unlit so that it reads as a
// flash even in a dark kitchen.
#include "common/sprite.glsl"

#ifdef FRAGMENT
void main() {
    float shape = texture(u_mainTexture, v_uv).a;
    if (shape <= 0.0) discard; // nothing to flash, and straight alpha would change nothing
    o_color = vec4(v_color.rgb, v_color.a * shape);
}
#endif
