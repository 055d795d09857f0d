// Interface text: glyphs as signed distance fields (the red channel: 128/255
// on the outline, more inside). The vertex colour is the glyph's; an outline,
// when _OutlineEdge lies below the glyph's edge, fills the field between the
// two thresholds with _OutlineColor. The edge is smoothed over about one
// screen pixel, so glyphs stay sharp at any size.
uniform mat4 u_viewProjection;
uniform sampler2D u_mainTexture;
uniform vec4 _OutlineColor;
uniform float _OutlineEdge;

#ifdef VERTEX
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

const float EDGE = 128.0 / 255.0;

void main() {
    float field = texture(u_mainTexture, v_uv).r;
    float width = max(fwidth(field) * 0.5, 1.0 / 255.0);
    float fill = smoothstep(EDGE - width, EDGE + width, field);
    if (_OutlineEdge <= 0.0 || _OutlineEdge >= EDGE) {
        o_color = vec4(v_color.rgb, v_color.a * fill);
        return;
    }
    float outer = smoothstep(_OutlineEdge - width, _OutlineEdge + width, field);
    vec4 outline = vec4(_OutlineColor.rgb, _OutlineColor.a * v_color.a);
    vec4 color = mix(outline, v_color, fill);
    o_color = vec4(color.rgb, color.a * max(fill, outer));
}
#endif
