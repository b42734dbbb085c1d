/*
 * Turns the partner's loosely typed answers into checked values. Accepted and Done judge success,
 * Members and Data reject an answer with unfit fields by returning an empty reply, and the number
 * functions fall back to 0, so callers must check the reply before trusting a 0.
 */
#include "economy/wallet/PartnerReplies.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace PartnerReplies {

using Network::WebOutcome;
using Network::WebReply;

bool Accepted(WebOutcome outcome, const WebReply& reply) {
    return outcome == WebOutcome::OK && reply.Bool("status");
}

bool Done(WebOutcome outcome, const WebReply& reply) {
    return outcome == WebOutcome::OK && reply.Text("message") == "성공";
}

namespace {

/// A text or a number; an object, a list or a truth value is no id, amount or address.
bool OfAnotherKind(const std::string& text) {
    return !text.empty() && (text.front() == '{' || text.front() == '[' || text == "true" || text == "false");
}

} // namespace

WebReply Members(const WebReply& object, std::initializer_list<std::string_view> members,
                 std::initializer_list<std::string_view> amounts) {
    for (const std::string_view member : members) {
        const std::string text = object.Text(member);
        if (text.empty() || OfAnotherKind(text))
            return {};
    }
    // Amounts may be empty where members may not: "balance" as "" passes here and later reads as
    // 0, but would fail the loop above.
    for (const std::string_view amount : amounts)
        if (!object.Has(amount) || OfAnotherKind(object.Text(amount)))
            return {};
    return object;
}

WebReply Data(const WebReply& reply, std::initializer_list<std::string_view> members,
              std::initializer_list<std::string_view> amounts) {
    return Members(reply.Object("data"), members, amounts);
}

double Decimal(std::string_view text) {
    text = Strings::Trim(text);
    // from_chars takes no leading plus, so " +12.5 " needs both the trim and this step to read as
    // 12.5.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used, so "12x" gives 0; from_chars also reads "inf" and "nan", which
    // the last test turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return 0;
    return value;
}

int32_t Truncate(double value) {
    const double whole = std::trunc(value);
    // Casting a double outside the range is undefined, hence the test first: 2147483647.9 gives
    // 2147483647, 2147483648 gives 0.
    if (!std::isfinite(whole) || whole < std::numeric_limits<int32_t>::min() ||
        whole > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(whole);
}

int32_t Amount(std::string_view text) {
    return Truncate(Decimal(text));
}

} // namespace PartnerReplies
