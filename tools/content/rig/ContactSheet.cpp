/*
 * Draws sample poses of a skeleton's animations on one sheet, a row for each animation. All poses
 * are computed first, because their common reach sets one zoom and one cell size for the whole
 * sheet. Skeleton coordinates have y pointing up and the sheet has it pointing down, so each piece
 * passes through two flips, one from the page and one onto the sheet.
 */
#include "content/rig/ContactSheet.h"

#include "skeleton/Pose.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace sonarin::content {
namespace {

using Pieces = std::vector<Pose::Piece>;

/// A prime, so that a part which repeats is caught at a different point each time.
constexpr int columns = 7;
constexpr double widestCell = 280;
constexpr double margin = 10;
constexpr double captionHeight = 22;

struct Row {
    std::string caption;
    std::vector<Pieces> poses;
};

Row rowOf(const SkeletonData& data, const SkeletonData::Animation& animation)
{
    Row row{fmt::format("{}, {} s", animation.name, toSeconds(animation.length))};
    for (int column = 0; column < columns; ++column) {
        Pose pose(data);
        // The columns stand at 0, 1/7 and so on to 6/7; the end is left out, as in a loop it would
        // repeat the start.
        pose.add(animation, static_cast<double>(column) / columns);
        row.poses.push_back(pose.pieces());
    }
    return row;
}

std::vector<Row> rowsOf(const SkeletonData& data, const std::vector<std::string>& names)
{
    std::vector<Row> rows;
    for (const SkeletonData::Animation& animation : data.animations)
        if (names.empty() || std::ranges::count(names, animation.name) > 0)
            rows.push_back(rowOf(data, animation));
    // Two names of which one is found give one row, and 1 < 2 refuses the request. A skeleton
    // without animations is refused even if none is named.
    if (rows.empty() || rows.size() < names.size())
        throw std::runtime_error("the skeleton has no such animation");
    return rows;
}

/// What the origin and all the poses cover.
Rect reachOf(const std::vector<Row>& rows)
{
    Vec2 least;
    Vec2 most;
    for (const Row& row : rows)
        for (const Pieces& pose : row.poses)
            for (const auto& [region, transform, colour] : pose) {
                const Rect box = transform.bounds({0, 0, region.pixels.width, region.pixels.height});
                least = {std::min(least.x, box.x), std::min(least.y, box.y)};
                most = {std::max(most.x, box.maxX()), std::max(most.y, box.maxY())};
            }
    // The margins make the reach at least 20 wide, so the caller can divide by its width.
    return {least.x - margin, least.y - margin, most.x - least.x + 2 * margin, most.y - least.y + 2 * margin};
}

void drawPiece(cairo_t* canvas, const Image& page, const Pose::Piece& piece, const Transform& toSheet)
{
    const Rect& pixels = piece.region.pixels;
    // Moves the region's bottom left corner to the origin and points y up: for pixels at (10, 20)
    // sized 30 by 40, the page point (10, 60) goes to (0, 0) and (10, 20) to (0, 40).
    const Transform fromPage = toSheet * piece.transform * Transform::placement({-pixels.x, pixels.maxY()}, 0, {1, -1});
    // A matrix without an inverse would put the cairo context into an error state, and nothing
    // after it would be drawn.
    if (!fromPage.inverse())
        return;
    const auto [x, y, origin] = fromPage;
    const cairo_matrix_t matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
    cairo_save(canvas);
    cairo_set_matrix(canvas, &matrix);
    cairo_rectangle(canvas, pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_clip(canvas);
    cairo_set_source_surface(canvas, page.surface(), 0, 0);
    cairo_paint_with_alpha(canvas, piece.colour.a / 255.0);
    cairo_restore(canvas);
}

void drawCross(cairo_t* canvas, Vec2 at)
{
    cairo_rectangle(canvas, at.x - 5, at.y - 0.5, 10, 1);
    cairo_rectangle(canvas, at.x - 0.5, at.y - 5, 1, 10);
    cairo_fill(canvas);
}

} // namespace

Image contactSheet(const BuiltSkeleton& skeleton, const std::vector<std::string>& names)
{
    const std::vector<Row> rows = rowsOf(skeleton.data, names);
    const Rect reach = reachOf(rows);
    const double zoom = std::min(1.0, widestCell / reach.width);
    const Size cell{reach.width * zoom, reach.height * zoom + captionHeight};

    Image sheet({cell.width * columns, cell.height * static_cast<double>(rows.size())});
    const auto canvas = sheet.canvas();
    cairo_set_source_rgb(canvas.get(), 0.8, 0.88, 0.92);
    cairo_paint(canvas.get());
    cairo_set_source_rgb(canvas.get(), 0, 0, 0);
    cairo_set_font_size(canvas.get(), 15);

    double top = 0;
    for (const Row& row : rows) {
        cairo_move_to(canvas.get(), 4, top + captionHeight - 5);
        cairo_show_text(canvas.get(), row.caption.c_str());
        // With a zoom of 1 and a reach from -100 to 180 across and from -10 to 200 up, the origin
        // lies 100 from the left and 200 below the caption.
        Vec2 origin{-reach.x * zoom, top + captionHeight + reach.maxY() * zoom};
        for (const Pieces& pose : row.poses) {
            for (const Pose::Piece& piece : pose)
                drawPiece(canvas.get(), skeleton.page, piece, Transform::placement(origin, 0, {zoom, -zoom}));
            // The cross comes out black because drawPiece restores the source it replaced.
            drawCross(canvas.get(), origin);
            origin.x += cell.width;
        }
        top += cell.height;
    }
    return sheet;
}

} // namespace sonarin::content
