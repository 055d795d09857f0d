/*
 * Draws the sheet in two passes. LayOut walks the atlases once for the width and once to give each
 * heading and sprite a position, which also yields the height; only then can a surface of the
 * right size be made. DrawReviewSheet then paints the cells in order, cutting each sprite back out
 * of its atlas texture. The cells point into the caller's atlases, so these must stay alive and
 * unchanged until the drawing is done.
 */
#include <algorithm>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <tools/bake/cairo_image.h>
#include <tools/bake/review_sheet.h>

namespace tools::bake {
namespace {

constexpr int SHEET_WIDTH = 2400; // unless a sprite is wider
constexpr int MARGIN = 24;
constexpr int GAP = 20;
constexpr int HEADING = 44;
constexpr int LABEL = 22;        // below each sprite
constexpr int LABEL_WIDTH = 120; // the least room a sprite takes in its row
constexpr int CHECKER = 16;

// One heading or one sprite, with the top left of its area on the sheet. Both pointers are
// borrowed; `atlas` is set for sprites too, because their pixels come from its texture.
struct Cell {
    const Atlas* atlas = nullptr; // a heading when sprite is null
    const AtlasSprite* sprite = nullptr;
    int x = 0;
    int y = 0;
};

// The width starts at its minimum and only grows; the height is known once the last row is placed.
struct Sheet {
    std::vector<Cell> cells;
    int width = SHEET_WIDTH;
    int height = 0;
};

/// Rows of cells, left to right, each atlas starting a new row under its heading.
Sheet LayOut(std::span<const Atlas> atlases) {
    Sheet sheet;
    for (const Atlas& atlas : atlases) {
        for (const AtlasSprite& sprite : atlas.sprites) {
            // Needs a pass of its own, since rows cannot be broken before the final width is
            // known. A sprite 2400 wide makes the sheet 2400 + 2 * 24 = 2448.
            sheet.width = std::max(sheet.width, sprite.rect[2] + 2 * MARGIN);
        }
    }
    std::vector<Cell>& cells = sheet.cells;
    int y = MARGIN;
    for (const Atlas& atlas : atlases) {
        cells.push_back({&atlas, nullptr, MARGIN, y});
        y += HEADING;
        int x = MARGIN;
        int rowHeight = 0;
        for (const AtlasSprite& sprite : atlas.sprites) {
            const int width = std::max(sprite.rect[2], LABEL_WIDTH);
            // On a 2400 sheet cells must end by 2376: one of width 120 at x = 2300 would reach
            // 2420 and wraps. The first cell of a row never wraps, or it would leave an empty row
            // behind.
            if (x > MARGIN && x + width > sheet.width - MARGIN) {
                x = MARGIN;
                y += rowHeight + GAP;
                rowHeight = 0;
            }
            cells.push_back({&atlas, &sprite, x, y});
            x += width + GAP;
            // The tallest sprite, label included, sets how far down the next row starts.
            rowHeight = std::max(rowHeight, sprite.rect[3] + LABEL);
        }
        // An atlas without sprites has a row height of 0 and takes up just its heading and this
        // gap.
        y += rowHeight + 2 * GAP;
    }
    sheet.height = y + MARGIN;
    return sheet;
}

void DrawChecker(cairo_t* context, int x, int y, int width, int height) {
    // The clip trims the squares that stick out when a side is no multiple of CHECKER. Without the
    // restore it would also cut off whatever is drawn next.
    cairo_save(context);
    cairo_rectangle(context, x, y, width, height);
    cairo_clip(context);
    cairo_set_source_rgb(context, 0.62, 0.60, 0.64);
    cairo_paint(context);
    cairo_set_source_rgb(context, 0.72, 0.70, 0.74);
    for (int row = 0; row * CHECKER < height; ++row) {
        // Even rows fill columns 0, 2, 4 and odd rows 1, 3, 5, which staggers the lighter squares
        // over the darker ground.
        for (int column = row % 2; column * CHECKER < width; column += 2) {
            cairo_rectangle(context, x + column * CHECKER, y + row * CHECKER, CHECKER, CHECKER);
        }
    }
    cairo_fill(context);
    cairo_restore(context);
}

void DrawMarks(cairo_t* context, const AtlasSprite& sprite, double x, double y) {
    const double width = sprite.rect[2];
    const double height = sprite.rect[3];
    const auto [left, bottom, right, top] = sprite.border;
    cairo_save(context);
    cairo_set_line_width(context, 1.5);
    // LayOutSprite rejects negative borders, so a sum above 0 means that at least one is set. A
    // side without a border then gets its line on the sprite's edge.
    if (left + bottom + right + top > 0) {
        const double dashes[] = {5, 4};
        cairo_set_dash(context, dashes, 2, 0);
        cairo_set_source_rgb(context, 0.1, 0.85, 0.95);
        cairo_move_to(context, x + left, y);
        cairo_line_to(context, x + left, y + height);
        cairo_move_to(context, x + width - right, y);
        cairo_line_to(context, x + width - right, y + height);
        cairo_move_to(context, x, y + top);
        cairo_line_to(context, x + width, y + top);
        cairo_move_to(context, x, y + height - bottom);
        cairo_line_to(context, x + width, y + height - bottom);
        cairo_stroke(context);
        // Back to solid lines, or the pivot cross would be dashed too.
        cairo_set_dash(context, nullptr, 0, 0);
    }
    const double pivotX = x + static_cast<double>(sprite.pivotX) * width;
    // The pivot counts up from the bottom while cairo counts down from the top: 0.25 on a height
    // of 100 lies 75 below the top.
    const double pivotY = y + (1.0 - static_cast<double>(sprite.pivotY)) * height;
    cairo_set_source_rgb(context, 1.0, 0.1, 0.55);
    cairo_move_to(context, pivotX - 8, pivotY);
    cairo_line_to(context, pivotX + 8, pivotY);
    cairo_move_to(context, pivotX, pivotY - 8);
    cairo_line_to(context, pivotX, pivotY + 8);
    cairo_stroke(context);
    cairo_restore(context);
}

// `y` is the text's baseline, not its top, so callers add an offset to the cell's position.
void DrawText(cairo_t* context, double x, double y, double size, const std::string& text) {
    cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, size);
    cairo_move_to(context, x, y);
    cairo_show_text(context, text.c_str());
}

} // namespace

Image DrawReviewSheet(std::span<const Atlas> atlases) {
    const Sheet layout = LayOut(atlases);
    // RGB24 has no transparency, so the finished sheet comes out fully opaque.
    const CairoSurface sheet =
        MakeSurface(CAIRO_FORMAT_RGB24, layout.width, layout.height, "the review sheet");
    CairoContext owner(cairo_create(sheet.get()));
    cairo_t* context = owner.get();
    cairo_set_source_rgb(context, 0.20, 0.13, 0.23);
    cairo_paint(context);

    for (const Cell& cell : layout.cells) {
        if (!cell.sprite) {
            cairo_set_source_rgb(context, 1.0, 0.95, 0.86);
            DrawText(context, cell.x, cell.y + 30, 28,
                     fmt::format("{}  ({}x{}, {} sprites)", cell.atlas->name, cell.atlas->texture.width,
                                 cell.atlas->texture.height, cell.atlas->sprites.size()));
            continue;
        }
        const AtlasSprite& sprite = *cell.sprite;
        // The order matters: the checker shows through the transparent parts of the picture, and
        // the marks lie on top of both.
        DrawChecker(context, cell.x, cell.y, sprite.rect[2], sprite.rect[3]);
        const auto [left, top, width, spriteHeight] = sprite.rect;
        const CairoSurface picture = ToSurface(cell.atlas->texture, left, top, width, spriteHeight);
        // Places the picture's top left on the cell. Beyond its edges the source is transparent,
        // so the paint changes nothing else.
        cairo_set_source_surface(context, picture.get(), cell.x, cell.y);
        cairo_paint(context);
        DrawMarks(context, sprite, cell.x, cell.y);
        cairo_set_source_rgb(context, 0.89, 0.78, 0.64);
        DrawText(context, cell.x, cell.y + sprite.rect[3] + 16, 15, sprite.name);
    }
    // Copies the pixels, so the result does not depend on the surface.
    Image image = FromSurface(sheet.get());
    // The context still holds the label font, so it goes before the font caches do.
    owner.reset();
    // Lets cairo and fontconfig drop the font caches that the labels filled,
    // which leak checkers would otherwise report.
    cairo_debug_reset_static_data();
    FcFini();
    return image;
}

} // namespace tools::bake
