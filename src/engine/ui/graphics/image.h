// Image: a graphic that draws a sprite (or, without one, its colour) over its
// rectangle, tinted by its colour.
//   Simple  stretched over the rectangle;
//   Sliced  the sprite's slice borders keep their size (at 100 canvas units to
//           the sprite's pixelsPerUnit), the middle stretches; borders
//           shrink together when the rectangle is smaller than they are;
//           fillCenter false leaves the middle out;
//   Filled  only a part drawn: fillAmount (0..1) of it, from fillOrigin, left
//           to right or bottom to top (Horizontal, Vertical: origin 0 the
//           left or bottom edge, 1 the right or top), or swept round the
//           centre (Radial360: origin 0 bottom, 1 right, 2 top, 3 left;
//           clockwise unless fillClockwise is false).
// preserveAspect fits Simple and Filled images inside the rectangle at the
// sprite's proportions, placed by the pivot. As a layout element its
// preferred size is the sprite's.
//
//   components:
//     Image: { sprite: ui/panel, type: Sliced, color: "#ffffffe0" }
#pragma once

#include <cstdint>

#include <engine/render/field_kind_sprite.h>
#include <engine/render/sprite.h>
#include <engine/ui/graphics/graphic.h>
#include <engine/ui/layout/layout_element.h>

namespace engine {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

class Image final : public Graphic, public ILayoutElement {
public:
    /// Canvas units to one world unit of a sprite: a sprite of 100 pixels to the unit shows its pixels.
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100.f;

    static void Describe(Schema<Image>& schema);

    const Sprite& GetSprite() const noexcept { return _sprite; }
    void SetSprite(Sprite sprite);
    ImageType Type() const noexcept { return _type; }
    void SetType(ImageType type) { Set(_type, type); }
    bool PreserveAspect() const noexcept { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Set(_preserveAspect, preserve); }
    bool FillCenter() const noexcept { return _fillCenter; }
    void SetFillCenter(bool fill) { Set(_fillCenter, fill); }
    FillMethod GetFillMethod() const noexcept { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Set(_fillMethod, method); }
    std::int32_t FillOrigin() const noexcept { return _fillOrigin; }
    void SetFillOrigin(std::int32_t origin) { Set(_fillOrigin, origin); }
    float FillAmount() const noexcept { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const noexcept { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { Set(_fillClockwise, clockwise); }

    const Texture* MainTexture() const override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    engine::Rect DrawingRect() const;
    void AddSimple(MeshBuilder& mesh, engine::Rect r, Vector4 uv, Color32 color) const;
    void AddSliced(MeshBuilder& mesh, engine::Rect r, Vector4 uv, Color32 color) const;
    void AddLinearFill(MeshBuilder& mesh, engine::Rect r, Vector4 uv, Color32 color) const;
    void AddRadialFill(MeshBuilder& mesh, engine::Rect r, Vector4 uv, Color32 color) const;

    Sprite _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    std::int32_t _fillOrigin = 0;
    float _fillAmount = 1.f;
    bool _fillClockwise = true;
};

} // namespace engine
