// The outline's silhouette of a sprite (the body of a pass tagged
// JFOSilhouette): coverage 1 wherever the sprite is at least half opaque.
// Include it under the pass's own line.
#include "common/sprite.glsl"

#ifdef FRAGMENT
void main() {
    if (texture(u_mainTexture, v_uv).a * v_color.a < 0.5) discard;
    o_color = vec4(1.0);
}
#endif
