// Interface text: glyphs as signed distance fields (the red channel: 128/255
// on the outline, more inside). The vertex colour is the glyph's; an outline,
// when _OutlineEdge lies below the glyph's edge, fills the field between the
// two thresholds with _OutlineColor. The edge is smoothed over about one
// screen pixel, so glyphs stay sharp at any size.
#include "common/sprite.glsl"

uniform vec4 _OutlineColor;
uniform float _OutlineEdge;

#ifdef FRAGMENT
const float EDGE = 128.0 / 255.0;

void main() {
    float field = texture(u_mainTexture, v_uv).r;
    float width = max(fwidth(field) * 0.5, 1.0 / 255.0);
    float fill = smoothstep(EDGE - width, EDGE + width, field);
    if (_OutlineEdge <= 0.0 || _OutlineEdge >= EDGE) {
        if (fill <= 0.0) discard; // clear around the glyph: straight alpha would change nothing
        o_color = vec4(v_color.rgb, v_color.a * fill);
        return;
    }
    float outer = smoothstep(_OutlineEdge - width, _OutlineEdge + width, field);
    if (max(fill, outer) <= 0.0) discard;
    vec4 outline = vec4(_OutlineColor.rgb, _OutlineColor.a * v_color.a);
    vec4 color = mix(outline, v_color, fill);
    o_color = vec4(color.rgb, color.a * max(fill, outer));
}
#endif
