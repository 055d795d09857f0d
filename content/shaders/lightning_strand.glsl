// A lightning strand: the strand sprite tinted by the vertex colour. _TotalWidth
// (0 to 1) fades the whole strand in and out, _ColorWidth (0 to 1) mixes its
// glow toward the bright white core, and _Strength with _Offset make it flicker
// as the offset scrolls (x: how deep, y: how fast). At width 0 it is gone.
uniform mat4 u_viewProjection;
uniform sampler2D u_mainTexture;
uniform vec2 _Strength;
uniform float _TotalWidth;
uniform float _ColorWidth;
uniform float _Offset;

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

#pass Default
#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() {
    vec4 color = texture(u_mainTexture, v_uv) * v_color;
    float flicker = 1.0 - clamp(_Strength.x, 0.0, 1.0) * 0.5 * (1.0 + sin(_Offset * 6.28318 * max(_Strength.y, 1.0)));
    color.rgb = mix(color.rgb, vec3(1.0), clamp(_ColorWidth, 0.0, 1.0) * 0.6);
    color.a *= clamp(_TotalWidth, 0.0, 1.0) * flicker;
    if (color.a <= 0.0) discard;
    o_color = color;
}
#endif
