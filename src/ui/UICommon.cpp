/*
 * Provides colours and markup for interface text, lays out rows of elements and chooses Korean
 * particles. Rank, server and nickname texts get their colour here and are wrapped in a tag by
 * ColorString; RemoveTags strips such tags again. RepositionWidth first measures the active
 * children of a parent and then places them from left to right. Josa::Replace walks through a text
 * and settles each particle pattern by the character before it.
 */
#include "ui/UICommon.h"

#include "engine/base/text/Utf.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/UserSetting.h"
#include "tables/TableHelper.h"

namespace UICommon {

namespace {

struct RankBand {
    int64_t lastRank;
    uint32_t rgb;
};
// Must stay sorted by lastRank, since RankColor takes the first band that fits: rank 7 passes over
// 1, 2 and 3 and gets the colour of the band up to 10. Ranks beyond 3000, and those below 1, are
// undistinguished.
constexpr RankBand kRankBands[] = {{1, 0xef1c11},   {2, 0xffff00},   {3, 0xaa25fa},   {10, 0xeab200},
                                   {100, 0x4694ff}, {500, 0x3bf600}, {3000, 0x65add1}};
/// From server 1 on.
constexpr uint32_t kServerColors[] = {0xc55a11, 0xffd966, 0x00bc15};
constexpr Color kUndistinguished = Color::FromRgb(0xb8b8b8);
constexpr Color kNickname = Color::FromRgb(0x2dc3f5);

std::string RankText(int64_t rank) {
    return Format(TableHelper::GetLocalization("UI_Rangking7"), rank);
}

// The width as it appears in the parent: a rect 200 wide at a scale of 0.5 takes up 100.
float ScaledWidth(UIRect& rect) {
    return rect.Width() * rect.Object()->LocalScale().x;
}

} // namespace

Color ColorARGB(uint32_t colorValue) {
    // The top byte becomes the alpha: 0x80 gives 128 / 255, about 0.5. A value written with only
    // six digits has 0 there and comes out fully transparent.
    return Color::FromRgb(colorValue).WithAlpha(static_cast<float>(colorValue >> 24) / 255);
}

Color ColorARGB(int32_t a, int32_t r, int32_t g, int32_t b) {
    const auto channel = [](int32_t value) { return static_cast<float>(value) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

std::string ColorCode(Color color) {
    // Saturating holds a channel above 1 at ff, so that each keeps to two digits. The alpha is
    // left out of the code.
    const auto byte = [](float channel) -> int32_t { return SaturatingCast<uint8_t>(channel * 255); };
    return Format("{0:x2}{1:x2}{2:x2}", byte(color.r), byte(color.g), byte(color.b));
}

std::string ColorString(std::string_view msg, Color color) {
    return Format("<color=#{0}>{1}</color>", ColorCode(color), msg);
}

Color RankColor(int64_t rank) {
    for (const RankBand& band : kRankBands)
        if (rank > 0 && rank <= band.lastRank)
            return Color::FromRgb(band.rgb);
    return kUndistinguished;
}

Color ServerColor(int32_t server) {
    // Widened before the subtraction, so that even the lowest int32_t cannot overflow. Server 1
    // gives index 0; server 4 gives 3, past the last colour, and is undistinguished.
    const int64_t index = int64_t{server} - 1;
    return InRange(index, std::size(kServerColors)) ? Color::FromRgb(kServerColors[index]) : kUndistinguished;
}

std::string ColorRank(int64_t rank) {
    return ColorString(RankText(rank), RankColor(rank));
}

std::string ColorRankWithBracket(int64_t rank) {
    return ColorString(Format("[{0}]", RankText(rank)), RankColor(rank));
}

std::string ColorServer(int32_t server) {
    return ColorString(Format(TableHelper::GetLocalization("UI_Chat_String_25"), server), ServerColor(server));
}

std::string ColorNickname(std::string_view nickname) {
    return ColorString(nickname, kNickname);
}

std::string ColorHeld(std::string_view amount, bool enough) {
    return Format(R"(<color="{0}">{1}</color>)", enough ? "white" : "red", amount);
}

std::string RemoveTags(std::string_view input) {
    std::string plain;
    size_t tagStart = std::string::npos;
    for (const char character : input) {
        // A second < inside an open tag does not move the start, so "a<b<c>d" becomes "ad".
        if (character == '<' && tagStart == std::string::npos)
            tagStart = plain.size();
        // Text is added first and cut back only once a > closes the tag, so a lone < survives: "3
        // < 5" stays whole.
        plain += character;
        if (character == '>' && tagStart != std::string::npos)
            plain.resize(tagStart);
        // No tag spans lines.
        if (character == '>' || character == '\n')
            tagStart = std::string::npos;
    }
    return plain;
}

void RepositionWidth(const Ref<SceneObject>& org, float spacing, bool center) {
    std::vector<Ref<UIRect>> row;
    float total = 0;
    for (const Ref<SceneObject>& child : org->Children()) {
        if (!child->ActiveSelf())
            continue;
        const Ref<UIRect> rect = row.emplace_back(UIRect::Of(child));
        // With both anchors at the parent's left edge, the positions set in the second loop count
        // from there.
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        total += ScaledWidth(*rect) + spacing;
    }
    if (row.empty())
        return;

    // Each child added its spacing, so the last one is taken off before centering. Two children of
    // 100 with a spacing of 10 total 220 and count as 210; in a parent 300 wide they start at 45.
    float start = center ? (UIRect::Of(org)->Width() - (total > 0 ? total - spacing : total)) / 2 : 0;
    for (const Ref<UIRect>& rect : row) {
        const float width = ScaledWidth(*rect);
        // The position is that of the pivot, not of the left edge: a child 100 wide with its pivot
        // at 0.5 that starts at 45 is put at 95. The height stays as it was.
        rect->SetAnchoredPosition({start + width * rect->Pivot().x, rect->AnchoredPosition().y});
        start += width + spacing;
    }
}

namespace Josa {

namespace {

struct Particle {
    std::string_view pattern;
    std::string_view afterConsonant;
    std::string_view afterVowel;
};
constexpr Particle particleForms[] = {
    {"(이)가", "이", "가"}, {"(와)과", "과", "와"},   {"(을)를", "을", "를"},   {"(은)는", "은", "는"},
    {"(아)야", "아", "야"}, {"(이)여", "이여", "여"}, {"(으)로", "으로", "로"}, {"(이)라", "이라", "라"},
};
/// The one particle for which a final ㄹ counts as a vowel.
constexpr std::string_view eulo = "(으)로";

// Unicode orders the Hangul syllables so that each pair of initial and vowel has 28 in a row, one
// for each final, beginning with none. The remainder by 28 is therefore the final: 한 gives 4, 울
// gives 8, which is ㄹ, and 가 gives 0.
constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr uint32_t kFinalCount = 28;
constexpr uint32_t kRieul = 8;

/// 0 for none.
uint32_t FinalConsonant(char32_t character) {
    return character >= kFirstSyllable && character <= kLastSyllable ? (character - kFirstSyllable) % kFinalCount : 0;
}

const Particle* ParticleAt(std::string_view text) {
    for (const Particle& particle : particleForms)
        if (text.starts_with(particle.pattern))
            return &particle;
    return nullptr;
}

std::string_view FormAfter(std::optional<char32_t> before, const Particle& particle) {
    const auto endsInConsonant = particle.pattern == eulo ? HasFinalConsonantExceptRieul : HasFinalConsonant;
    // A pattern at the very start of the text takes the form after a consonant. Digits and Latin
    // letters count as having no final, so they take the form after a vowel.
    return !before || endsInConsonant(*before) ? particle.afterConsonant : particle.afterVowel;
}

} // namespace

bool HasFinalConsonant(char32_t inChar) {
    return FinalConsonant(inChar) != 0;
}

bool HasFinalConsonantExceptRieul(char32_t inChar) {
    return HasFinalConsonant(inChar) && FinalConsonant(inChar) != kRieul;
}

std::string Replace(std::string_view src) {
    // In other languages the text is returned untouched, even if it contains a pattern.
    if (UserSetting::data.language != UserSetting::kKorean)
        return std::string(src);
    std::string result;
    std::optional<char32_t> before;
    for (size_t offset = 0; offset < src.size();) {
        const size_t start = offset;
        // 서울(으)로 becomes 서울로, as ㄹ counts as a vowel there, but 서울(이)가 becomes 서울이.
        if (const Particle* particle = ParticleAt(src.substr(start))) {
            result += FormAfter(before, *particle);
            // Skips the pattern by whole characters, which keeps offset on a character boundary
            // and leaves the pattern's last character in before.
            while (offset < start + particle->pattern.size())
                before = Utf::Next(src, offset);
        } else {
            // Next moves offset past one character, and the bytes it passed are copied as they
            // are.
            before = Utf::Next(src, offset);
            result += src.substr(start, offset - start);
        }
    }
    return result;
}

} // namespace Josa

} // namespace UICommon
