/*
 * Turns the short texts of art attributes into brushes, edgings, shadows and contours. The readers
 * peel words off the front of a string_view with TakeUntil and pass numbers through Numbers, which
 * throws for bad text, so a caller gets a whole result or an exception. Brushes, shadows and glows
 * all build on ReadColor. ReadPath cuts its text at the command letters and lets AddCommand extend
 * the last contour, flattening curves on the way. Nothing is kept between calls.
 */
#include "engine/render/art/ArtSyntax.h"

#include "engine/Prelude.h"
#include "engine/math/NumberList.h"

namespace {

constexpr float kGlowDensity = 2;
constexpr int kCurvePieces = 12;

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(Format("\"{0}\" is not {1}", text, expected));
}

/// Takes everything up to the next `separator` off `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
    text = Strings::Trim(text);
    // Without a separator, find gives npos, which the two min calls turn into the end: the whole
    // text is returned and `text` becomes empty. The loops of the callers end on that.
    const size_t end = std::min(text.find(separator), text.size());
    const std::string_view part = Strings::Trim(text.substr(0, end));
    text = Strings::Trim(text.substr(std::min(end + 1, text.size())));
    return part;
}

float Number(std::string_view text) {
    return ArtSyntax::Numbers(text, 1, 1)[0];
}

void ReadGradientShape(std::string_view text, Brush& brush) {
    if (brush.kind != Brush::Kind::Radial) {
        brush.angle = Number(text);
        return;
    }
    const std::vector<float> numbers = ArtSyntax::Numbers(text, 3, 3);
    brush.center = {numbers[0], numbers[1]};
    // Ramp divides by the radius, so it is kept above zero.
    brush.radius = std::max(numbers[2], kVectorEpsilon);
}

void ReadStops(std::string_view text, Brush& brush) {
    // Stops without a position are spread by their index: three stops have two commas, so they
    // land on 0/2, 1/2 and 2/2. The 1 keeps a lone stop from dividing by zero.
    const float gaps = float(std::max<ptrdiff_t>(1, std::ranges::count(text, ',')));
    do {
        std::string_view stop = TakeUntil(text, ',');
        // The first space ends the colour, so a colour and its changes must be written without
        // spaces.
        const Color color = ArtSyntax::ReadColor(TakeUntil(stop, ' '));
        brush.stops.push_back({stop.empty() ? float(brush.stops.size()) / gaps : Number(stop), color});
    } while (!text.empty());
}

/// `controls` begins with the point that the contour has reached.
void AddCurve(Figure::Contour& contour, const std::vector<Vec2>& controls) {
    // Repeated interpolation between neighbours (de Casteljau) serves lines, quadratic and cubic
    // curves alike. Two controls make one straight piece, more make twelve, at shares 1/12 to
    // 12/12. The start is not added, since the contour has it already.
    const int pieces = controls.size() > 2 ? kCurvePieces : 1;
    for (int piece = 1; piece <= pieces; ++piece) {
        std::vector<Vec2> points = controls;
        for (size_t count = points.size() - 1; count > 0; --count) {
            for (size_t i = 0; i < count; ++i)
                points[i] = Lerp(points[i], points[i + 1], float(piece) / float(pieces));
        }
        contour.push_back(points[0]);
    }
}

void AddCommand(std::vector<Figure::Contour>& contours, char command, std::string_view arguments) {
    const std::vector<float> numbers = ArtSyntax::Numbers(arguments, command == 'Z' ? 0 : 2, SIZE_MAX);
    // The numbers that one step uses. Several steps may follow one letter, so "L 1 0 2 0" adds two
    // lines.
    const size_t stride = command == 'C' ? 6 : command == 'Q' ? 4 : 2;
    if (numbers.size() % stride != 0 || (command != 'M' && contours.empty()))
        Reject(arguments, "a whole step of a path");
    if (command == 'M')
        contours.push_back({{numbers[0], numbers[1]}});
    // Taken after the push_back above, which may move the contours in memory.
    Figure::Contour& contour = contours.back();
    if (command == 'Z')
        contour.push_back(contour.front());
    // M has used its first point to open the contour. Further points become lines, so "M 0 0 5 0"
    // goes on to (5, 0).
    for (size_t step = command == 'M' ? stride : 0; step < numbers.size(); step += stride) {
        std::vector<Vec2> controls{contour.back()};
        for (size_t i = step; i < step + stride; i += 2)
            controls.emplace_back(numbers[i], numbers[i + 1]);
        AddCurve(contour, controls);
    }
}

} // namespace

std::vector<float> ArtSyntax::Numbers(std::string_view text, size_t least, size_t most) {
    std::optional<std::vector<float>> numbers = ParseNumberList(text);
    if (!numbers || numbers->size() < least || numbers->size() > most)
        Reject(text, least == 1 && most == 1 ? "a number" : "the right count of numbers");
    return std::move(*numbers);
}

Color ArtSyntax::ReadColor(std::string_view text) {
    constexpr std::string_view kChanges = "*+/";
    size_t next = text.find_first_of(kChanges);
    Color color;
    if (!FromText(text.substr(0, next), color))
        Reject(text, "a colour");
    while (next != text.npos) {
        // Changes apply from left to right. In "red*0.5/0.2", `change` is 3 and `next` moves on to
        // 7, which leaves "0.5" between them. At the last change `next` is npos, and substr stops
        // at the end of the text.
        const size_t change = std::exchange(next, text.find_first_of(kChanges, next + 1));
        const float amount = Number(text.substr(change + 1, next - change - 1));
        if (text[change] == '*')
            color = color.Shaded(amount);
        else if (text[change] == '+')
            color = Lerp(color, Color::White().WithAlpha(color.a), amount);
        else
            color.a *= amount;
    }
    return color;
}

Brush ArtSyntax::ReadBrush(std::string_view text) {
    if (!text.ends_with(')'))
        return {.stops = {{0, ReadColor(text)}}};

    text.remove_suffix(1);
    const std::string_view kind = TakeUntil(text, '(');
    Brush brush;
    if (kind == "radial")
        brush.kind = Brush::Kind::Radial;
    else if (kind == "conic")
        brush = {.kind = Brush::Kind::Conic, .angle = 0};
    else if (kind != "linear")
        Reject(kind, "a kind of gradient");
    // The shape is taken only if the part before the first comma consists of numbers; otherwise
    // that part is already the first stop. The kind has to be set by now, since it decides how the
    // numbers are read.
    if (ParseNumberList(text.substr(0, text.find(','))))
        ReadGradientShape(TakeUntil(text, ','), brush);
    ReadStops(text, brush);
    return brush;
}

Edging ArtSyntax::ReadEdging(std::string_view text) {
    const float width = Number(TakeUntil(text, ' '));
    return {width, ReadBrush(text)};
}

std::vector<Shadow> ArtSyntax::ReadShadows(std::string_view text) {
    std::vector<Shadow> shadows;
    while (!text.empty()) {
        std::string_view words = TakeUntil(text, ',');
        // Each call takes one more word. Braces evaluate their items from left to right, so the
        // initialisers must stay in the order of the words.
        const auto next = [&] { return Number(TakeUntil(words, ' ')); };
        shadows.push_back({.offset = {next(), next()}, .blur = next(), .color = ReadColor(words)});
    }
    return shadows;
}

std::vector<Shadow> ArtSyntax::ReadGlows(std::string_view text) {
    std::vector<Shadow> glows;
    while (!text.empty()) {
        std::string_view words = TakeUntil(text, ',');
        glows.push_back({.blur = Number(TakeUntil(words, ' ')), .color = ReadColor(words), .density = kGlowDensity});
    }
    return glows;
}

std::vector<Figure::Contour> ArtSyntax::ReadPath(std::string_view text) {
    constexpr std::string_view kCommands = "MLQCZ";
    std::vector<Figure::Contour> contours;
    text = Strings::Trim(text);
    do {
        // `named` also counts as 0 or 1, to step over the letter. Empty text passes through once
        // too and is rejected for want of a point, so the result holds at least one contour, which
        // ContourFigure relies on.
        const bool named = text.find_first_of(kCommands) == 0;
        const size_t end = std::min(text.find_first_of(kCommands, named), text.size());
        AddCommand(contours, named ? text[0] : 'M', text.substr(named, end - named));
        text.remove_prefix(end);
    } while (!text.empty());
    return contours;
}
