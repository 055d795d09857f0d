// What every sprite-like shader shares: the engine's uniforms a sprite reads,
// the vertex stage (the quad from world or screen space to clip space, its uv
// and vertex colour handed on as v_uv and v_color), the fragment stage's inputs
// and its o_color, and Lit(), the light buffer over a colour while lights are
// on (LIGHTS). A shader that defines SPRITE_WORLD_POSITION before including
// this also gets the world position as v_world. Include it before the first
// pass, so that every pass draws the sprite the same way.
uniform mat4 u_viewProjection;
uniform sampler2D u_mainTexture;
uniform vec4 u_screenSize;
#ifdef LIGHTS
uniform sampler2D u_lightTexture;
#endif

#ifdef VERTEX
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
#ifdef SPRITE_WORLD_POSITION
out vec2 v_world;
#endif

void main() {
    v_uv = a_uv;
#ifdef SPRITE_WORLD_POSITION
    v_world = a_position;
#endif
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;
#ifdef SPRITE_WORLD_POSITION
in vec2 v_world;
#endif
out vec4 o_color;

// The colour under the light buffer while lights are on; as it is without them.
vec4 Lit(vec4 color) {
#ifdef LIGHTS
    // The light buffer holds half the light.
    color.rgb *= texture(u_lightTexture, gl_FragCoord.xy * u_screenSize.zw).rgb * 2.0;
#endif
    return color;
}
#endif
