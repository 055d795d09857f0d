// Sprite-mask coverage: 1 wherever the mask sprite's alpha reaches its cutoff,
// which arrives in the vertex alpha.
uniform mat4 u_viewProjection;
uniform sampler2D u_mainTexture;

#ifdef VERTEX
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out float v_cutoff;

void main() {
    v_uv = a_uv;
    v_cutoff = a_color.a;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in float v_cutoff;
out vec4 o_color;

void main() {
    if (texture(u_mainTexture, v_uv).a < v_cutoff) discard;
    o_color = vec4(1.0);
}
#endif
