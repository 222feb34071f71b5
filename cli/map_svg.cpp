// The SVG's text. Whatever a viewer does not know of it (paint order, pixelated images) it can
// pass over without losing a mark or a name.
#include "cli/map_svg.h"

#include "cli/base64.h"
#include "core/cp1252.h"
#include "core/world_map/text.h"

#include <span>

using namespace core;
using world_map::Text;

namespace {

// Builds the whole SVG document as one string, which MapSvg starts and the Append functions
// extend, each adding complete elements. SVG paints in document order, so the order of the calls
// in MapSvg is the stacking order: terrain, lines, names, the party's star, the quest marks, and a
// schematic's note on top. Positions are map pixels, while marks and letters are sized in image
// pixels; Placed joins the two. Names, quest lines, the title and the schematic reason go through
// Escaped, which also turns cp1252 into UTF-8.
constexpr const char* kFont = "Arial, 'Liberation Sans', Helvetica, sans-serif";
constexpr const char* kLineColour = "#282828";
constexpr const char* kPartyCityColour = "#a00000";
// 1/n with up to seven decimals, the same on every system.
std::string Reciprocal(int n) {
    // Apart, because 1 would give the eight digits 10000000 below, and 7 - 8 would wrap to a huge
    // count of zeros. n must be at least 1.
    if (n == 1)
        return "1";
    constexpr int kDecimals = 10'000'000;
    // Adding n / 2 rounds to the nearest step in whole numbers, so no floating-point formatting is
    // involved. For n = 16 this gives 625000, padded to 0625000 and trimmed to 0.0625; for n = 3
    // it gives 0.3333333.
    std::string digits = std::to_string((kDecimals + n / 2) / n);
    digits.insert(0, 7 - digits.size(), '0');
    while (digits.back() == '0')
        digits.pop_back();
    return Text("0.", digits);
}

// Text as XML character data in UTF-8. A control character, which XML cannot hold, becomes
// the replacement character.
std::string Escaped(std::string_view cp1252) {
    std::string text;
    // The conversion comes first: every byte of a multi-byte UTF-8 character is 0x80 or more, so
    // none can match the cases below.
    for (const char c : Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        // Line feeds stay, so a quest's lines remain separate lines in its title.
        case '\n':
            text += c;
            break;
        default:
            // Without the cast, a signed char would make the bytes of multi-byte characters
            // negative, and they would be replaced as controls. Tab and carriage return are
            // replaced too.
            if (static_cast<unsigned char>(c) < 0x20)
                text += "\xEF\xBF\xBD";
            else
                text += c;
        }
    }
    return text;
}

std::string Colour(const MarkColour& colour) {
    constexpr const char* kHex = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t channel : {colour.red, colour.green, colour.blue}) {
        // The high four bits come first and a leading zero is kept, so a channel of 10 gives 0a
        // and the text always has six digits.
        text += kHex[channel >> 4];
        text += kHex[channel & 0xF];
    }
    return text;
}

// Where a mark's own drawing, in pixels of the image, stands on the map: its centre at a
// point of the map, its pixels a map pixel / scale wide.
std::string Placed(world_map::PixelPoint centre, int scale) {
    // The rightmost transform acts first: the drawing shrinks about its own origin and then moves
    // to the centre. A centre of 100, 50 at scale 4 gives translate(100 50) scale(0.25).
    return Text("transform=\"translate(", centre.x, " ", centre.y, ")",
                scale == 1 ? std::string() : Text(" scale(", Reciprocal(scale), ")"), "\"");
}

std::string Points(std::span<const world_map::PixelPoint> points) {
    std::string text;
    for (const world_map::PixelPoint& point : points)
        text += Text(text.empty() ? "" : " ", point.x, ",", point.y);
    return text;
}

// The rim that keeps dark letters legible on any ground.
constexpr const char* kRimmed =
    "stroke=\"#fff\" stroke-width=\"2.5\" stroke-linejoin=\"round\" paint-order=\"stroke\"";

void AppendLines(const MapScene& scene, std::string& svg) {
    // The lines' ends are plain map coordinates without Placed, so the width itself is divided by
    // the scale: 0.25 map pixels at scale 4, one pixel in the image.
    svg += Text("<g id=\"lines\" stroke=\"", kLineColour,
                "\" stroke-opacity=\"0.7\" stroke-width=\"", Reciprocal(scene.scale), "\">\n");
    for (const QuestMark& quest : scene.quests)
        for (const world_map::PixelPoint& city : quest.cities)
            svg += Text("<line x1=\"", quest.centre.x, "\" y1=\"", quest.centre.y, "\" x2=\"",
                        city.x, "\" y2=\"", city.y, "\"/>\n");
    svg += "</g>\n";
}

void AppendNames(const MapScene& scene, std::string& svg) {
    svg += Text("<g id=\"names\" font-family=\"", kFont, "\" font-size=\"", kNameFontSize,
                "\" text-anchor=\"middle\" ", kRimmed, ">\n");
    // The text has no x, so it is 0 and the middle anchor centres the name on its point. A name
    // without a fill of its own takes SVG's default, black.
    for (const PlacedName& name : scene.names)
        svg += Text("<text ", Placed(name.centre, scene.scale), " y=\"", kNameBaseline, "\"",
                    name.partyCity ? Text(" fill=\"", kPartyCityColour, "\"") : std::string(), ">",
                    Escaped(name.name), "</text>\n");
    svg += "</g>\n";
}

void AppendParty(const MapScene& scene, std::string& svg) {
    if (!scene.party)
        return;
    svg += Text("<polygon id=\"party\" ", Placed(*scene.party, scene.scale), " points=\"",
                Points(kPartyStar), "\" fill=\"", Colour(kPartyFill), "\" stroke=\"", Colour(kInk),
                "\"><title>The party</title></polygon>\n");
}

// A name for each kind, for whoever styles or reads the document.
const char* KindClass(MarkKind kind) {
    switch (kind) {
    case MarkKind::Overdue:
        return "overdue";
    case MarkKind::DueSoon:
        return "due-soon";
    case MarkKind::Later:
        return "due-later";
    case MarkKind::NoDueDate:
        // No default case, so a compiler can warn when a new kind is not handled here; until then
        // such a kind falls through to the last return.
        break;
    }
    return "no-due-date";
}

std::vector<world_map::PixelPoint> Outline(MarkKind kind, int shift) {
    std::vector<world_map::PixelPoint> points;
    // Subtracting kMarkHalf moves the shape's middle to the origin, which Placed then sets on the
    // quest's centre. The shift is sideways only and in image pixels, since Placed scales it too.
    for (const MarkCorner& corner : MarkOutline(kind))
        points.push_back({shift - kMarkHalf + corner.x, -kMarkHalf + corner.y});
    return points;
}

void AppendQuests(const MapScene& scene, std::string& svg) {
    svg += Text("<g id=\"quests\" stroke=\"", Colour(kInk), "\" font-family=\"", kFont,
                "\" font-size=\"", kMarkFontSize, "\">\n");
    // The number follows its polygon, so it is painted over the shape, and it takes the same shift
    // to stay beside it. The polygon inherits the group's ink stroke, while kRimmed replaces that
    // stroke for the number. Later quests paint over earlier ones.
    for (const QuestMark& quest : scene.quests)
        svg += Text("<g id=\"quest-", quest.number, "\" class=\"", KindClass(quest.kind), "\" ",
                    Placed(quest.centre, scene.scale), "><title>", Escaped(quest.lines),
                    "</title><polygon points=\"", Points(Outline(quest.kind, quest.shift)),
                    "\" fill=\"", Colour(MarkFill(quest.kind)), "\"/><text x=\"",
                    quest.shift + kNumberLeft, "\" y=\"", kNumberBaseline, "\" ", kRimmed,
                    " fill=\"", Colour(kInk), "\">", quest.number, "</text></g>\n");
    svg += "</g>\n";
}

// On the map itself too, since a viewer seldom shows the title.
void AppendSchematicNote(const MapScene& scene, const std::string& reason, std::string& svg) {
    // Anchored at the area's top left corner, with x and y in image pixels: at scale 4 they are
    // 1.5 and 4 map pixels.
    svg += Text("<text ", Placed({scene.area.left, scene.area.top}, scene.scale),
                " x=\"6\" y=\"16\" font-family=\"", kFont, "\" font-size=\"", kNameFontSize, "\" ",
                kRimmed, ">Schematic map: ", Escaped(reason), "</text>\n");
}

}  // namespace

std::string MapSvg(const MapScene& scene, std::string_view png, const MapHeading& heading) {
    const world_map::PixelRect& area = scene.area;
    // The size is in image pixels and the viewBox in map pixels; the pair lets all elements use
    // map coordinates whatever the scale.
    const world_map::PixelSize size = ImageSize(scene);
    const std::string what = heading.schematicReason
                                 ? Text("a schematic map (", *heading.schematicReason, ")")
                                 : std::string("the game's map");
    // Ends inside the open href attribute, so the base64 text must be the very next thing
    // appended, and then the closing quote.
    std::string svg =
        Text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- zarvik-cli: the quests on ",
             Escaped(what),
             " -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"",
             size.width, "\" height=\"", size.height, "\" viewBox=\"", area.left, " ", area.top,
             " ", area.width, " ", area.height, "\">\n<title>", Escaped(heading.titleLine), ", on ",
             Escaped(what), "</title>\n<image x=\"", area.left, "\" y=\"", area.top, "\" width=\"",
             area.width, "\" height=\"", area.height,
             "\" preserveAspectRatio=\"none\" image-rendering=\"optimizeSpeed\" "
             "style=\"image-rendering:pixelated\" xlink:href=\"data:image/png;base64,");
    AppendBase64(png, svg);
    svg += "\"/>\n";
    AppendLines(scene, svg);
    AppendNames(scene, svg);
    AppendParty(scene, svg);
    AppendQuests(scene, svg);
    if (heading.schematicReason)
        AppendSchematicNote(scene, *heading.schematicReason, svg);
    svg += "</svg>\n";
    return svg;
}
