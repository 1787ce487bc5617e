/*
 * Draws a talent's badge with cairo and returns it as the bytes of a PNG file. DrawTalentPicture
 * sets up the canvas and its coordinates, PaintBadge layers rim, face, shadow and emblem, and
 * Trace lays down the emblem's outline. Colour and shape travel separately through the shared pen:
 * UseShades sets the source, and the next fill or stroke uses it, so it must come first.
 */
#include "localserver/TalentPicture.h"

#include "localserver/Samples.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include <cairo.h>

// Everything is drawn in a square from -1 to 1, y down.
namespace zelmo::localserver {
namespace {

constexpr int PixelsAcross = 256;
constexpr double Turn = 2 * std::numbers::pi;
constexpr double FaceRadius = 0.8;
// The width of the line drawn around a filled emblem. Half of it falls outside, so shapes grow by
// 0.045 on each side.
constexpr double CornerRounding = 0.09;
constexpr double ShadowDrop = 0.05;
constexpr std::uint32_t Gold = 0xFFC247;

struct Point {
    double x;
    double y;
};

/// One channel of a colour, moved towards white by a positive tint and towards black by a negative one.
double Channel(std::uint32_t colour, int shift, double tint)
{
    // The shift picks the channel: 16 for red, 8 for green, 0 for blue. A value of 0.5 becomes
    // 0.75 with a tint of 0.5, and 0.25 with a tint of -0.5.
    const double value = (colour >> shift & 0xFF) / 255.0;
    return value + tint * (tint > 0 ? 1 - value : value);
}

void UseShades(cairo_t* pen, std::uint32_t colour, double topTint, double bottomTint)
{
    cairo_pattern_t* shades = cairo_pattern_create_linear(-0.4, -1, 0.4, 1);
    // Point serves as a plain pair here: x is the offset along the gradient, y the tint.
    for (const auto& [offset, tint] : {Point{0, topTint}, Point{1, bottomTint}}) {
        cairo_pattern_add_color_stop_rgb(shades, offset, Channel(colour, 16, tint), Channel(colour, 8, tint),
                                         Channel(colour, 0, tint));
    }
    cairo_set_source(pen, shades);
    // The pen keeps its own reference, so this gives up only ours.
    cairo_pattern_destroy(shades);
}

void Circle(cairo_t* pen, Point centre, double radius)
{
    // Without a new sub-path, cairo would join the previous point to the start of the arc.
    cairo_new_sub_path(pen);
    cairo_arc(pen, centre.x, centre.y, radius, 0, Turn);
}

void Polygon(cairo_t* pen, std::initializer_list<Point> corners)
{
    cairo_new_sub_path(pen);
    for (const Point& corner : corners)
        cairo_line_to(pen, corner.x, corner.y);
    cairo_close_path(pen);
}

void Star(cairo_t* pen)
{
    constexpr int corners = 10;
    for (int corner = 0; corner < corners; ++corner) {
        // Even corners are the tips, odd ones the notches. Corner 0 points straight up, at y =
        // 0.02 - 0.48 = -0.46.
        const double radius = corner % 2 == 0 ? 0.48 : 0.22;
        const double angle = Turn * corner / corners;
        cairo_line_to(pen, radius * std::sin(angle), 0.02 - radius * std::cos(angle));
    }
    cairo_close_path(pen);
}

void Heart(cairo_t* pen)
{
    cairo_move_to(pen, 0, 0.42);
    cairo_curve_to(pen, -0.78, -0.08, -0.26, -0.62, 0, -0.18);
    cairo_curve_to(pen, 0.26, -0.62, 0.78, -0.08, 0, 0.42);
    cairo_close_path(pen);
}

void Drop(cairo_t* pen)
{
    cairo_move_to(pen, 0, -0.48);
    // Runs from -30 to 210 degrees, through the bottom as y points down. Cairo adds the line from
    // the tip to the arc, and closing the path draws the other side.
    cairo_arc(pen, 0, 0.13, 0.31, -Turn / 12, Turn * 7 / 12);
    cairo_close_path(pen);
}

void Trace(cairo_t* pen, Emblem emblem)
{
    switch (emblem) {
    case Emblem::Target:
        // With the even-odd rule the circles make two thin rings and a dot: the gaps from 0.43 to
        // 0.26 and from 0.23 to 0.06 stay empty.
        for (double radius : {0.46, 0.43, 0.26, 0.23, 0.06})
            Circle(pen, {0, 0}, radius);
        return;
    case Emblem::Bolt:
        return Polygon(
            pen, {{0.12, -0.5}, {-0.3, 0.07}, {-0.03, 0.07}, {-0.12, 0.5}, {0.3, -0.07}, {0.03, -0.07}});
    case Emblem::Heart:
        return Heart(pen);
    case Emblem::Steps:
        cairo_rectangle(pen, -0.39, 0.1, 0.15, 0.24);
        cairo_rectangle(pen, -0.075, -0.14, 0.15, 0.48);
        return cairo_rectangle(pen, 0.24, -0.38, 0.15, 0.72);
    case Emblem::Drop:
        return Drop(pen);
    case Emblem::Star:
        return Star(pen);
    case Emblem::Crown:
        return Polygon(
            pen,
            {{-0.35, 0.3}, {-0.45, -0.22}, {-0.19, 0}, {0, -0.38}, {0.19, 0}, {0.45, -0.22}, {0.35, 0.3}});
    case Emblem::Gem:
        Polygon(pen, {{-0.25, -0.32}, {0.25, -0.32}, {0.41, -0.15}, {-0.41, -0.15}});
        return Polygon(pen, {{-0.39, 0}, {0.39, 0}, {0, 0.45}});
    }
}

// The source must be set beforehand. Its gradient is fixed to the coordinates in effect at that
// time, so the drop moves the shape but not the shades.
void PaintEmblem(cairo_t* pen, Emblem emblem, double drop)
{
    cairo_save(pen);
    cairo_translate(pen, 0, drop);
    cairo_set_fill_rule(pen, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(pen, CornerRounding);
    Trace(pen, emblem);
    // Keeps the path, which the stroke then needs to round the corners.
    cairo_fill_preserve(pen);
    cairo_stroke(pen);
    cairo_restore(pen);
}

void PaintRim(cairo_t* pen, const SampleTalent& talent)
{
    constexpr int scallops = 16;
    if (talent.super) {
        UseShades(pen, Gold, 0.35, -0.15);
        for (int scallop = 0; scallop < scallops; ++scallop) {
            const double angle = Turn * scallop / scallops;
            // The circles sit on the edge of the face and reach 0.98 from the centre, just inside
            // the picture. Neighbours overlap, which leaves no gaps in the rim.
            Circle(pen, {FaceRadius * std::sin(angle), FaceRadius * std::cos(angle)}, 0.18);
        }
    } else {
        UseShades(pen, talent.colour, 0.75, 0.5);
        Circle(pen, {0, 0}, 0.94);
    }
    cairo_fill(pen);
}

// Later layers cover earlier ones, so the order matters: the face hides the inner part of the rim,
// and the emblem leaves just the lower edge of its shadow visible.
void PaintBadge(cairo_t* pen, const SampleTalent& talent)
{
    PaintRim(pen, talent);

    UseShades(pen, talent.colour, 0.22, -0.18);
    Circle(pen, {0, 0}, FaceRadius);
    cairo_fill(pen);

    UseShades(pen, talent.colour, -0.2, -0.35);
    PaintEmblem(pen, talent.emblem, ShadowDrop);
    UseShades(pen, talent.colour, 1, 0.85);
    PaintEmblem(pen, talent.emblem, 0);
}

// Cairo may deliver the file in several pieces, so each is added to the end of the string.
cairo_status_t Append(void* file, const unsigned char* bytes, unsigned length)
{
    static_cast<std::string*>(file)->append(bytes, bytes + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string DrawTalentPicture(const SampleTalent& talent)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PixelsAcross, PixelsAcross);
    cairo_t* pen = cairo_create(surface);
    // Scaling comes first, so the shift is in drawing units: -1 lands on pixel 0 and 1 on pixel
    // 256.
    cairo_scale(pen, PixelsAcross / 2.0, PixelsAcross / 2.0);
    cairo_translate(pen, 1, 1);
    PaintBadge(pen, talent);
    cairo_destroy(pen);

    std::string file;
    cairo_surface_write_to_png_stream(surface, Append, &file);
    cairo_surface_destroy(surface);
    return file;
}

} // namespace zelmo::localserver
