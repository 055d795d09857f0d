/*
 * Turns SVG files into pixel images with librsvg and cairo, either as a sprite with pivot and
 * slice borders or as a plain square icon. A sprite's file is read twice: librsvg opens it for its
 * viewBox and its drawing, and RootAttribute goes back to it for the borders. LayOutSprite turns
 * both into a pixel size, a viewport and a pivot, and the drawing goes onto a cairo surface that
 * FromSurface converts.
 */
#include <cctype>
#include <memory>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <tools/bake/bake_error.h>
#include <tools/bake/cairo_image.h>
#include <tools/bake/svg_root.h>
#include <tools/bake/svg_sprite.h>

namespace tools::bake {
namespace {

// Drops the one reference the loader hands out. unique_ptr skips the deleter for a null handle, so
// a failed load unrefs nothing.
struct HandleRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

/// Takes the GError's message, without librsvg's closing line break, and frees it.
std::string TakeMessage(GError* error) {
    // The text belongs to the GError, so it is copied before the error is freed.
    std::string message = error ? error->message : "unknown failure";
    if (error) g_error_free(error);
    // std::isspace is undefined for negative values, which UTF-8 bytes become where char is
    // signed; hence the cast.
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) {
        message.pop_back();
    }
    return message;
}

} // namespace

bool IsArtName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        // Explicit ranges keep the locale out of it: "knife_2" passes, "Knife" fails at its first
        // letter.
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

Sprite LoadSprite(const std::filesystem::path& file) {
    const std::string fileName = file.string();
    const auto fail = [&](const std::string& reason) {
        throw BakeError(fmt::format("{}: {}", fileName, reason));
    };
    Sprite sprite;
    sprite.name = file.stem().string();
    if (!IsArtName(sprite.name)) {
        fail("a sprite's file name is lowercase letters, digits and underscores, ending in .svg");
    }

    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleRelease> handle(rsvg_handle_new_from_file(fileName.c_str(), &error));
    // fail throws, so the handle is not null from here on.
    if (!handle) fail(TakeMessage(error));

    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox) fail("the root has no viewBox; a sprite's viewBox places its origin, the pivot");

    Borders borders{};
    // Without the attribute the borders stay zero.
    if (const auto text = RootAttribute(file, "data-border")) borders = ParseBorders(fileName, *text);
    const SpriteLayout layout =
        LayOutSprite(fileName, ViewBox{viewBox.x, viewBox.y, viewBox.width, viewBox.height}, borders);

    const CairoSurface surface = MakeSurface(CAIRO_FORMAT_ARGB32, layout.width, layout.height, fileName);
    {
        const CairoContext context(cairo_create(surface.get()));
        const RsvgRectangle viewport{layout.viewportX, layout.viewportY, layout.viewportWidth,
                                     layout.viewportHeight};
        // GLib expects the error pointer to be null on entry; it still is, because a failed load
        // has already thrown.
        if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
            fail(TakeMessage(error));
        }
    }
    sprite.image = FromSurface(surface.get());
    sprite.pivotX = layout.pivotX;
    sprite.pivotY = layout.pivotY;
    sprite.border = layout.border;
    return sprite;
}

Image RenderIcon(const std::filesystem::path& file, int size) {
    const std::string fileName = file.string();
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleRelease> handle(rsvg_handle_new_from_file(fileName.c_str(), &error));
    if (!handle) throw BakeError(fmt::format("{}: {}", fileName, TakeMessage(error)));
    const CairoSurface surface = MakeSurface(CAIRO_FORMAT_ARGB32, size, size, fileName);
    {
        const CairoContext context(cairo_create(surface.get()));
        // No viewBox or art name is demanded here, unlike for a sprite: the caller gives the size
        // and no pivot is derived.
        const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
        if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
            throw BakeError(fmt::format("{}: {}", fileName, TakeMessage(error)));
    }
    return FromSurface(surface.get());
}

} // namespace tools::bake
