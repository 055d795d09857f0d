// The white flash of a finished seasoning: the sprite's shape filled with the
// renderer's colour (its alpha fades the flash), unlit so that it reads as a
// flash even in a dark kitchen.
uniform mat4 u_viewProjection;
uniform sampler2D u_mainTexture;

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

void main() {
    float shape = texture(u_mainTexture, v_uv).a;
    o_color = vec4(v_color.rgb, v_color.a * shape);
}
#endif
