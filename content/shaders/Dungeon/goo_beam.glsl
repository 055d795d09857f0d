// The goo stream's beam: one sprite stretched along the stream, its picture repeated
// _Tiling.x times along its length and slid along by _Offset.x, so the goo flows
// out of the opening toward the head. _UvRect is the sprite's rectangle in its
// texture (u left, v bottom, u right, v top). What repeats is the part of the sprite
// between _RepeatWindow.x and _RepeatWindow.y (shares of its width); the sprite's art
// carries on past that window as the neighbouring repeats would, so that the texels
// read around a join, at every mip level the beam is drawn at, are the goo's own and
// never the atlas's neighbours. Without a window the whole sprite repeats. Lit by the
// light buffer while lights are on.
#include "common/sprite.glsl"
uniform vec4 _Tiling;
uniform vec4 _Offset;
uniform vec4 _UvRect;
uniform vec4 _RepeatWindow;

#pass Default
#ifdef FRAGMENT
// The share of the sprite's width that repeats, and where it starts.
vec2 RepeatSpan() {
    float from = clamp(_RepeatWindow.x, 0.0, 1.0);
    float to = clamp(_RepeatWindow.y, 0.0, 1.0);
    return to > from ? vec2(from, to - from) : vec2(0.0, 1.0);
}

// The point of the sprite's rectangle that shows at this fragment once tiled and slid
// (along u only: across the stream the sprite is drawn as it is).
vec2 FlowingUv(vec2 uv) {
    float left = _UvRect.x;
    float width = _UvRect.z - _UvRect.x;
    if (width <= 0.0) return uv;
    vec2 span = RepeatSpan();
    float along = fract((uv.x - left) / width * max(_Tiling.x, 0.0) + _Offset.x);
    if (span.y >= 1.0) {
        // The whole sprite repeats: half a texel in from each side, so that at least the
        // full-size picture takes nothing from the atlas beside it.
        float inset = 0.5 / float(textureSize(u_mainTexture, 0).x) / width;
        along = clamp(along, inset, 1.0 - inset);
    }
    return vec2(left + (span.x + along * span.y) * width, uv.y);
}

void main() {
    // The repeat jumps back at every seam: sampled with the slopes of the unbroken repeat, not of
    // the jump, or the seams would show as lines of the atlas's smallest level.
    vec2 repeat = vec2(max(_Tiling.x, 0.0) * RepeatSpan().y, 1.0);
    vec4 color = textureGrad(u_mainTexture, FlowingUv(v_uv), dFdx(v_uv) * repeat, dFdy(v_uv) * repeat) * v_color;
    o_color = Lit(color);
}
#endif

#pass Silhouette Silhouette JFOSilhouette
#include "common/sprite_silhouette.glsl"
