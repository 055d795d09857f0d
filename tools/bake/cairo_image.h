// Cairo surfaces, owned, and their conversion to and from the baker's images.
#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include <tools/bake/image.h>

namespace tools::bake {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using CairoContext = std::unique_ptr<cairo_t, ContextRelease>;

/// A new image surface of this format and size; throws BakeError, with
/// `what` as its subject, when cairo cannot make it.
CairoSurface MakeSurface(cairo_format_t format, int width, int height, const std::string& what);

/// An ARGB32 (premultiplied) or RGB24 (opaque) surface as a straight-alpha image.
Image FromSurface(cairo_surface_t* surface);

/// The part of `image` at (x, y) of this size as a premultiplied ARGB32 surface.
CairoSurface ToSurface(const Image& image, int x, int y, int width, int height);

} // namespace tools::bake
