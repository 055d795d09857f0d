// The outline's four passes (see the outline feature in src/game/effects/outline).
//   BUFFERFILL            a regular renderer's shape as coverage 1, wherever its
//                         texture times its vertex colour is at least half opaque;
//   JUMPFLOODINIT         the field's first step, seeded straight from the
//                         silhouette in _SourceTex;
//   JUMPFLOOD_SINGLEAXIS  the field spread along one axis by _AxisWidth texels;
//   OUTLINE               _OutlineColor over the camera's picture where the nearest
//                         silhouette texel lies within _OutlineWidth pixels, and
//                         nothing inside the silhouette.
// The field holds, for each buffer texel, the offset in texels from it to the
// nearest silhouette texel found so far, or EMPTY. Offsets are whole numbers,
// which a 16-bit float holds exactly up to 2048. Only the buffer's corner of a
// target, _SourceTex_TexelSize.zw texels, is read.
uniform mat4 u_viewProjection;
uniform sampler2D u_mainTexture;
uniform sampler2D _SourceTex;
uniform vec4 _SourceTex_TexelSize; // 1 / width, 1 / height, width, height of the buffer
uniform vec4 _AxisWidth;           // the step in texels along x or y; the half is rounding room
uniform sampler2D _SilhouetteBuffer;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;       // camera pixels
uniform vec4 _JFO_Rect;            // the buffer's rectangle of camera pixels: x, y, width, height
uniform float _JFO_Scale;          // buffer texels per camera pixel

const float EMPTY = 30000.0;

bool IsEmpty(vec2 offset) {
    return offset.x > EMPTY * 0.5;
}

#ifdef FRAGMENT
// The field at a texel of _SourceTex; with `seeded`, the source is the silhouette and the field
// is its seeds: no offset inside it, EMPTY outside.
vec2 FieldAt(ivec2 at, bool seeded) {
    if (seeded) return texelFetch(_SourceTex, at, 0).r >= 0.5 ? vec2(0.0) : vec2(EMPTY);
    return texelFetch(_SourceTex, at, 0).xy;
}

// One step of the flood along _AxisWidth: the nearest of the texel's own and its two neighbours'.
vec4 Spread(bool seeded) {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    ivec2 size = ivec2(_SourceTex_TexelSize.zw);
    ivec2 step = ivec2(_AxisWidth.xy);
    // A texel inside the silhouette is its own nearest: nothing beats no distance.
    vec2 here = FieldAt(texel, seeded);
    if (here == vec2(0.0)) return vec4(0.0);
    vec2 best = vec2(EMPTY);
    float bestLength = 1e30;
    for (int k = -1; k <= 1; ++k) {
        ivec2 at = texel + step * k;
        if (any(lessThan(at, ivec2(0))) || any(greaterThanEqual(at, size))) continue;
        vec2 offset = k == 0 ? here : FieldAt(at, seeded);
        if (IsEmpty(offset)) continue;
        vec2 candidate = offset + vec2(step * k);
        float candidateLength = dot(candidate, candidate);
        if (candidateLength < bestLength) {
            bestLength = candidateLength;
            best = candidate;
        }
    }
    return vec4(best, 0.0, 0.0);
}
#endif

#ifdef VERTEX
// One triangle over the whole viewport.
vec4 FullScreenCorner() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    return vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#pass BUFFERFILL
#ifdef VERTEX
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out float v_alpha;

void main() {
    v_uv = a_uv;
    v_alpha = a_color.a;
    gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 v_uv;
in float v_alpha;
out vec4 o_color;

void main() {
    if (texture(u_mainTexture, v_uv).a * v_alpha < 0.5) discard;
    o_color = vec4(1.0);
}
#endif

#pass JUMPFLOODINIT
#ifdef VERTEX
void main() {
    gl_Position = FullScreenCorner();
}
#endif
#ifdef FRAGMENT
out vec4 o_color;

void main() {
    o_color = Spread(true);
}
#endif

#pass JUMPFLOOD_SINGLEAXIS
#ifdef VERTEX
void main() {
    gl_Position = FullScreenCorner();
}
#endif
#ifdef FRAGMENT
out vec4 o_color;

void main() {
    o_color = Spread(false);
}
#endif

#pass OUTLINE
#ifdef VERTEX
void main() {
    gl_Position = FullScreenCorner();
}
#endif
#ifdef FRAGMENT
out vec4 o_color;

void main() {
    vec2 pixel = gl_FragCoord.xy;
    vec2 inBuffer = (pixel - _JFO_Rect.xy) * _JFO_Scale;
    ivec2 texel = clamp(ivec2(floor(inBuffer)), ivec2(0), ivec2(_SourceTex_TexelSize.zw) - 1);
    vec2 offset = texelFetch(_SourceTex, texel, 0).xy;
    if (IsEmpty(offset)) discard;
    // The nearest silhouette texel's centre, in camera pixels.
    vec2 nearest = (vec2(texel) + 0.5 + offset) / _JFO_Scale + _JFO_Rect.xy;
    float reach = clamp(_OutlineWidth + 1.0 - distance(nearest, pixel), 0.0, 1.0);
    // Out of reach: left before the silhouette is looked up.
    if (reach <= 0.0) discard;
    float inside = texture(_SilhouetteBuffer, inBuffer / vec2(textureSize(_SilhouetteBuffer, 0))).r;
    float coverage = reach * (1.0 - inside);
    if (coverage <= 0.0) discard;
    o_color = vec4(_OutlineColor.rgb, _OutlineColor.a * coverage);
}
#endif
