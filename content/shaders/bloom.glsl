// Bloom: keep what is brighter than the threshold, blur it down a chain of
// halved pictures and back up, and add it to the picture. HIGH_QUALITY samples
// 13 texels going down and a 9-texel tent going up; without it, 4 and 1.
uniform sampler2D _Source;
uniform sampler2D _Bloom;
uniform vec4 _SourceTexel;     // 1 / width, 1 / height of _Source
uniform vec4 _BloomParameters; // threshold, scatter, intensity
uniform vec4 _BloomTint;

#ifdef VERTEX
out vec2 v_uv;

void main() {
    // One triangle over the whole target.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
out vec4 o_color;

vec3 Sample(vec2 offset) {
    return texture(_Source, v_uv + offset * _SourceTexel.xy).rgb;
}

vec3 Downsample() {
#ifdef HIGH_QUALITY
    vec3 outer = Sample(vec2(-2.0, 2.0)) + Sample(vec2(2.0, 2.0)) + Sample(vec2(-2.0, -2.0)) + Sample(vec2(2.0, -2.0));
    vec3 cross = Sample(vec2(0.0, 2.0)) + Sample(vec2(-2.0, 0.0)) + Sample(vec2(2.0, 0.0)) + Sample(vec2(0.0, -2.0));
    vec3 inner = Sample(vec2(-1.0, 1.0)) + Sample(vec2(1.0, 1.0)) + Sample(vec2(-1.0, -1.0)) + Sample(vec2(1.0, -1.0));
    return Sample(vec2(0.0)) * 0.125 + outer * 0.03125 + cross * 0.0625 + inner * 0.125;
#else
    return (Sample(vec2(-1.0, -1.0)) + Sample(vec2(1.0, -1.0)) + Sample(vec2(-1.0, 1.0)) + Sample(vec2(1.0, 1.0))) * 0.25;
#endif
}

vec3 Upsample() {
#ifdef HIGH_QUALITY
    vec3 corners = Sample(vec2(-1.0, -1.0)) + Sample(vec2(1.0, -1.0)) + Sample(vec2(-1.0, 1.0)) + Sample(vec2(1.0, 1.0));
    vec3 sides = Sample(vec2(0.0, -1.0)) + Sample(vec2(-1.0, 0.0)) + Sample(vec2(1.0, 0.0)) + Sample(vec2(0.0, 1.0));
    return (corners + sides * 2.0 + Sample(vec2(0.0)) * 4.0) / 16.0;
#else
    return Sample(vec2(0.0));
#endif
}
#endif

#pass Prefilter
#ifdef FRAGMENT
void main() {
    vec3 color = Downsample();
    float brightness = max(color.r, max(color.g, color.b));
    float kept = max(brightness - _BloomParameters.x, 0.0) / max(brightness, 0.0001);
    o_color = vec4(color * kept, 1.0);
}
#endif

#pass Downsample
#ifdef FRAGMENT
void main() {
    o_color = vec4(Downsample(), 1.0);
}
#endif

#pass Upsample
#ifdef FRAGMENT
void main() {
    vec3 sharper = texture(_Bloom, v_uv).rgb;
    o_color = vec4(mix(sharper, Upsample(), _BloomParameters.y), 1.0);
}
#endif

#pass Composite
#ifdef FRAGMENT
void main() {
    vec4 scene = texture(_Source, v_uv);
    vec3 glow = texture(_Bloom, v_uv).rgb * _BloomTint.rgb * _BloomParameters.z;
    o_color = vec4(scene.rgb + glow, scene.a);
}
#endif
