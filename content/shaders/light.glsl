// A point light into the light buffer: full within the inner radius (a
// fraction of the radius, in the vertex alpha), fading smoothly to nothing at
// the radius. The uv is the offset from the light's centre in radii, so that
// its length is 1 on the disc's rim.
uniform mat4 u_viewProjection;

#ifdef VERTEX
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_offset;
out vec4 v_color;

void main() {
    v_offset = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_offset;
in vec4 v_color;
out vec4 o_color;

void main() {
    float distance = length(v_offset);
    float inner = min(v_color.a, 0.999);
    float falloff = 1.0 - smoothstep(inner, 1.0, distance);
    o_color = vec4(v_color.rgb * falloff, 1.0);
}
#endif
