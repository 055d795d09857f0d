// The default sprite material: the texture times the vertex colour. Lit by the
// light buffer while lights are on (LIGHTS), cut by sprite masks when asked
// (MASK_INSIDE, MASK_OUTSIDE). Its Silhouette pass, tagged JFOSilhouette too for
// the outline, draws the shape as coverage 1 wherever the sprite is at least
// half opaque. With _RAINBOW_ON (extra seasoned dishes) a band of rainbow hues
// lies over the sprite, running diagonally across the screen so that stacked
// dishes shimmer as they sway: _RainbowStrength mixes it in (0 none, 1 only the
// hues); _RainbowScale is the bands' width in pixels.
#include "common/sprite.glsl"
#if defined(MASK_INSIDE) || defined(MASK_OUTSIDE)
uniform sampler2D u_maskTexture;
#endif
#ifdef _RAINBOW_ON
uniform float _RainbowStrength;
uniform float _RainbowScale;
#endif

#pass Default
#ifdef FRAGMENT
#ifdef _RAINBOW_ON
vec3 Hue(float h) {
    vec3 k = clamp(abs(fract(h + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return k;
}
#endif

void main() {
    vec4 color = texture(u_mainTexture, v_uv) * v_color;
    // Sprites blend straight or additively, where a fully transparent pixel changes nothing:
    // it is left before the mask, the rainbow and the light are looked up.
    if (color.a <= 0.0) discard;
#if defined(MASK_INSIDE) || defined(MASK_OUTSIDE)
    float covered = texture(u_maskTexture, gl_FragCoord.xy * u_screenSize.zw).r;
#ifdef MASK_INSIDE
    if (covered < 0.5) discard;
#else
    if (covered >= 0.5) discard;
#endif
#endif
#ifdef _RAINBOW_ON
    float band = (gl_FragCoord.x + gl_FragCoord.y) / max(_RainbowScale, 1.0);
    vec3 rainbow = Hue(band) * max(max(color.r, color.g), color.b);
    color.rgb = mix(color.rgb, rainbow, clamp(_RainbowStrength, 0.0, 1.0));
#endif
    o_color = Lit(color);
}
#endif

#pass Silhouette Silhouette JFOSilhouette
#include "common/sprite_silhouette.glsl"
