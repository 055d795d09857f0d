/*
 * Builds the mesh of a sprite image. OnPopulateMesh takes the rectangle from DrawingRect and the
 * sprite's texture coordinates, then hands both to the builder for the image's type; simple and
 * linear fills end in AddSimple, while slices and radial fills place their own vertices. Texture
 * coordinates travel as a Vector4 with the low corner in x and y and the high corner in z and w.
 * Setters mark the mesh dirty only when a value really changes.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_transform.h>

namespace engine {

void Image::Describe(Schema<Image>& schema) {
    DescribeGraphic(schema);
    schema.Field("sprite", &Image::_sprite);
    schema.Field("type", &Image::_type);
    schema.Field("preserveAspect", &Image::_preserveAspect);
    schema.Field("fillCenter", &Image::_fillCenter);
    schema.Field("fillMethod", &Image::_fillMethod);
    // Radial fills use all four origins; linear ones only tell 1 from the rest.
    schema.Field("fillOrigin", &Image::_fillOrigin).AtLeast(0).AtMost(3);
    schema.Field("fillAmount", &Image::_fillAmount).AtLeast(0.f).AtMost(1.f);
    schema.Field("fillClockwise", &Image::_fillClockwise);
}

void Image::SetSprite(Sprite sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
    // The preferred size comes from the sprite, so the layout has to run again as well.
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN is caught first because clamp would let it through, and NaN never equals itself, so Set
    // would see a change on every call.
    const float clamped = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
    Set(_fillAmount, clamped);
}

const Texture* Image::MainTexture() const {
    return _sprite ? _sprite.GetTexture().get() : nullptr;
}

float Image::PreferredWidth() const {
    // 64 pixels at 50 pixels per unit give 64 * 100 / 50 = 128 canvas units.
    return _sprite ? _sprite.PixelRect().width * REFERENCE_PIXELS_PER_UNIT / _sprite.PixelsPerUnit() : 0.f;
}

float Image::PreferredHeight() const {
    return _sprite ? _sprite.PixelRect().height * REFERENCE_PIXELS_PER_UNIT / _sprite.PixelsPerUnit() : 0.f;
}

engine::Rect Image::DrawingRect() const {
    engine::Rect r = GetRectTransform().GetRect();
    if (!_preserveAspect || !_sprite || _type == ImageType::Sliced) return r;
    const engine::Rect pixels = _sprite.PixelRect();
    // An empty sprite or rectangle has no usable aspect, and the divisions below need sizes above
    // zero.
    if (pixels.width <= 0.f || pixels.height <= 0.f || r.width <= 0.f || r.height <= 0.f) return r;
    const float spriteAspect = pixels.width / pixels.height;
    const Vector2 pivot = GetRectTransform().Pivot();
    // The rectangle is too wide for the sprite: the height stays, and the pivot shares out the
    // spare width. A square sprite in 200 by 100 becomes 100 wide, moved right by 50 with pivot
    // 0.5 and by nothing with pivot 0.
    if (r.width / r.height > spriteAspect) {
        const float width = r.height * spriteAspect;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    } else {
        const float height = r.width / spriteAspect;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    }
    return r;
}

void Image::OnPopulateMesh(MeshBuilder& mesh) {
    mesh.Clear();
    const Color32 color = Color32::From(GetColor());
    const Vector4 uv = _sprite ? _sprite.Uv() : Vector4{0.f, 0.f, 1.f, 1.f};
    const engine::Rect r = DrawingRect();
    switch (_type) {
    case ImageType::Simple:
        AddSimple(mesh, r, uv, color);
        break;
    case ImageType::Sliced:
        AddSliced(mesh, r, uv, color);
        break;
    case ImageType::Filled:
        // The mesh stays empty; a radial fill would otherwise still add a triangle without area.
        if (_fillAmount <= 0.f) break;
        if (_fillMethod == FillMethod::Radial360) {
            AddRadialFill(mesh, r, uv, color);
        } else {
            AddLinearFill(mesh, r, uv, color);
        }
        break;
    }
}

void Image::AddSimple(MeshBuilder& mesh, engine::Rect r, Vector4 uv, Color32 c) const {
    mesh.AddQuad({{r.XMin(), r.YMin()}, {uv.x, uv.y}, c}, {{r.XMin(), r.YMax()}, {uv.x, uv.w}, c},
                 {{r.XMax(), r.YMax()}, {uv.z, uv.w}, c}, {{r.XMax(), r.YMin()}, {uv.z, uv.y}, c});
}

void Image::AddSliced(MeshBuilder& mesh, engine::Rect r, Vector4 uv, Color32 c) const {
    // Without borders there is nothing to slice, and fillCenter has no effect.
    if (!_sprite || _sprite.Border().IsZero()) {
        AddSimple(mesh, r, uv, c);
        return;
    }
    const SpriteBorder border = _sprite.Border();
    const engine::Rect pixels = _sprite.PixelRect();
    const float toCanvas = REFERENCE_PIXELS_PER_UNIT / _sprite.PixelsPerUnit();
    Vector4 edges{border.left * toCanvas, border.bottom * toCanvas, border.right * toCanvas,
                  border.top * toCanvas};
    // Borders larger than the rectangle shrink together, keeping their proportions.
    if (edges.x + edges.z > r.width && edges.x + edges.z > 0.f) {
        // Borders of 30 and 10 in a width of 20 give s = 0.5, so they become 15 and 5 and meet
        // with no middle left.
        const float s = r.width / (edges.x + edges.z);
        edges.x *= s;
        edges.z *= s;
    }
    if (edges.y + edges.w > r.height && edges.y + edges.w > 0.f) {
        const float s = r.height / (edges.y + edges.w);
        edges.y *= s;
        edges.w *= s;
    }
    // Texture units per sprite pixel. The cuts in us and vs use the unshrunk borders, so a shrunk
    // border still shows all of its pixels, only smaller.
    const float du = (uv.z - uv.x) / pixels.width, dv = (uv.w - uv.y) / pixels.height;
    const std::array<float, 4> xs{r.XMin(), r.XMin() + edges.x, r.XMax() - edges.z, r.XMax()};
    const std::array<float, 4> ys{r.YMin(), r.YMin() + edges.y, r.YMax() - edges.w, r.YMax()};
    const std::array<float, 4> us{uv.x, uv.x + border.left * du, uv.z - border.right * du, uv.z};
    const std::array<float, 4> vs{uv.y, uv.y + border.bottom * dv, uv.w - border.top * dv, uv.w};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            const auto i = static_cast<std::size_t>(x), j = static_cast<std::size_t>(y);
            // Columns and rows without extent are left out, such as the side of a zero border or a
            // middle squeezed away.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad({{xs[i], ys[j]}, {us[i], vs[j]}, c}, {{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, c},
                         {{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, c},
                         {{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, c});
        }
    }
}

void Image::AddLinearFill(MeshBuilder& mesh, engine::Rect r, Vector4 uv, Color32 c) const {
    const bool horizontal = _fillMethod == FillMethod::Horizontal;
    const bool fromEnd = _fillOrigin == 1;
    const int axis = horizontal ? 0 : 1;
    Vector2 lo{r.XMin(), r.YMin()}, hi{r.XMax(), r.YMax()};
    Vector2 uvLo{uv.x, uv.y}, uvHi{uv.z, uv.w};
    const float size = hi[axis] - lo[axis], uvSize = uvHi[axis] - uvLo[axis];
    // Position and texture are cut by the same share, so the sprite is uncovered rather than
    // squeezed. With 0.25 of a width of 200, the fill covers 0 to 50 from the start, or 150 to 200
    // from the end.
    if (fromEnd) {
        lo[axis] = hi[axis] - size * _fillAmount;
        uvLo[axis] = uvHi[axis] - uvSize * _fillAmount;
    } else {
        hi[axis] = lo[axis] + size * _fillAmount;
        uvHi[axis] = uvLo[axis] + uvSize * _fillAmount;
    }
    AddSimple(mesh, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, {uvLo.x, uvLo.y, uvHi.x, uvHi.y}, c);
}

// Draws a fan of triangles round the centre, from the starting edge point over each corner passed
// to the end of the sweep.
void Image::AddRadialFill(MeshBuilder& mesh, engine::Rect r, Vector4 uv, Color32 c) const {
    constexpr float PI = std::numbers::pi_v<float>;
    const Vector2 centre = r.Center(), half{r.width * 0.5f, r.height * 0.5f};
    // A point of the rectangle's edge in a direction, measured on the square the rectangle is stretched from.
    const auto place = [&](float angle) {
        const Vector2 d{std::cos(angle), std::sin(angle)};
        // Dividing by the larger component puts the point on a square reaching from -1 to 1. At 45
        // degrees that is (1, 1), so the rectangle's corners lie on the diagonals whatever its
        // proportions.
        const Vector2 onSquare = d / std::max(std::abs(d.x), std::abs(d.y));
        const Vector2 p = centre + onSquare * half;
        // The floor on the size avoids a division by zero in an empty rectangle.
        const Vector2 t{(p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f)};
        return Vertex{p, {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y}, c};
    };
    const float starts[] = {-0.5f * PI, 0.f, 0.5f * PI, PI};
    // SetFillOrigin does not limit its value, so the index is clamped here.
    const float start = starts[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = 2.f * PI * _fillAmount * (_fillClockwise ? -1.f : 1.f);
    const std::size_t first = mesh.VertexCount();
    mesh.AddVertex({centre, {(uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f}, c});
    mesh.AddVertex(place(start));
    // The corners the sweep passes, at odd multiples of a quarter of pi.
    const float step = 0.5f * PI;
    const float direction = sweep < 0.f ? -1.f : 1.f;
    // Multiplying by direction lets the loop count upwards for both senses. Clockwise from the
    // bottom, start * direction is 0.5 pi and the first corner is 0.75 pi, placed at -0.75 pi, the
    // bottom left. Half a fill ends at 1.5 pi, so 0.75 and 1.25 pi are passed.
    float corner = (std::floor((start * direction - 0.25f * PI) / step) + 1.f) * step + 0.25f * PI;
    for (; corner < start * direction + std::abs(sweep); corner += step) {
        mesh.AddVertex(place(corner * direction));
        mesh.AddTriangle(first, mesh.VertexCount() - 2, mesh.VertexCount() - 1);
    }
    // The last triangle closes the fan at the exact end of the sweep, between corners or, for a
    // full fill, back at the start.
    mesh.AddVertex(place(start + sweep));
    mesh.AddTriangle(first, mesh.VertexCount() - 2, mesh.VertexCount() - 1);
}

} // namespace engine
