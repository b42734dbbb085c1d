/*
 * Sizes and places children along a main axis, and aligns each by itself across it. Measuring a
 * row's height and arranging both go through ShareOut(), which refills `shares` with one entry per
 * item, in the same order, and lets Distribute() fit the flexible ones to the room. Whatever reads
 * `shares` must therefore call ShareOut() with the same items first. Spread() turns the room still
 * left into a lead and wider gaps.
 */
#include "engine/widgets/layout/Layout.h"

DEFINE_TYPE(Layout);
DEFINE_TYPE(LinearLayout);
DEFINE_TYPE(Row);
DEFINE_TYPE(Column);
DEFINE_TYPE(Stack);

namespace {

/// Sums of sizes are off by this much at most, which must not squeeze anything.
constexpr float kRounding = 0.01f;

// Stretch counts as the middle, so a stretched item that ends up smaller than the room is centred.
float LeadingShare(LayoutAlign align) {
    return align == LayoutAlign::Start ? 0 : align == LayoutAlign::End ? 1 : 0.5f;
}

} // namespace

// Center and End take a negative `spare` as it is, so content that is 20 too long starts 10 early
// when centred. The others never pull items together. Evenly gives 3 items with 40 to spare 10
// before, between and after.
std::pair<float, float> Layout::Spread(float spare, size_t count) const {
    const float room = std::max(spare, 0.0f);
    switch (justify) {
    case LayoutJustify::Center: return {spare / 2, 0};
    case LayoutJustify::End: return {spare, 0};
    case LayoutJustify::Between: return {0, count > 1 ? room / static_cast<float>(count - 1) : 0};
    case LayoutJustify::Evenly: return {room / static_cast<float>(count + 1), room / static_cast<float>(count + 1)};
    default: return {0, 0};
    }
}

LayoutAlign LinearLayout::AlignOf(const UIRect& item) const {
    return item.Place() == LayoutAlign::Auto ? align : item.Place();
}

float LinearLayout::WidthInColumn(UIRect& item, float width) const {
    return item.SizeWithin(kAxisX, width, AlignOf(item) == LayoutAlign::Stretch);
}

float LinearLayout::Gaps(Items items) const {
    return items.empty() ? 0 : gap * static_cast<float>(items.size() - 1);
}

Extent LinearLayout::MeasureItems(Items items, int axis, float width) {
    if (axis == mainAxis)
        return MeasureAlong(items, width);
    const bool rowHeight = axis == kAxisY;
    // An item's height can depend on its width, so the widths are shared out before any height is
    // claimed.
    if (rowHeight)
        ShareOut(items, {width, 0});
    Extent extent;
    for (size_t i = 0; i < items.size(); ++i)
        extent = Max(extent, items[i]->Claim(axis, rowHeight ? shares[i].size : 0));
    return extent;
}

Extent LinearLayout::MeasureAlong(Items items, float width) const {
    // Those that grow keep their proportions, so the neediest of them decides how much they all take.
    Extent extent;
    float totalGrow = 0;
    float roomPerGrow = 0;
    for (UIRect* item : items) {
        const Extent claim = item->Claim(mainAxis, mainAxis == kAxisY ? WidthInColumn(*item, width) : 0);
        extent.least += claim.least;
        if (item->Grow() > 0) {
            totalGrow += item->Grow();
            // Growers of weight 1 and 2 that prefer 100 and 120 need 100 and 60 per unit, so
            // together they ask for 3 times 100.
            roomPerGrow = std::max(roomPerGrow, claim.preferred / item->Grow());
        } else {
            extent.preferred += claim.preferred;
        }
    }
    extent.preferred += totalGrow * roomPerGrow;
    return extent + Gaps(items);
}

void LinearLayout::ShareOut(Items items, Vec2 room) {
    const float length = room[mainAxis] - Gaps(items);
    float needed = 0;
    shares.clear();
    for (UIRect* item : items) {
        const Extent claim = item->Claim(mainAxis, mainAxis == kAxisY ? WidthInColumn(*item, room.x) : 0);
        Share share{.low = claim.least, .high = claim.preferred};
        // A percentage is taken of the length without the gaps, and fixes both limits unless the
        // item also grows.
        if (item->LengthRule(mainAxis).unit == UILength::Unit::Percent)
            share.low = share.high = item->SizeWithin(mainAxis, length, false);
        if (item->Grow() > 0) {
            share.weight = item->Grow();
            share.high = item->MaxSize()[mainAxis] + item->Margin().Sum(mainAxis);
        }
        share.size = share.weight > 0 ? share.low : share.high;
        needed += share.size;
        shares.push_back(share);
    }

    // Either the growers rise from their least size, or the others sink from their preferred one to a common level.
    const bool roomy = needed <= length + kRounding;
    // With room to spare only the growers stay open; otherwise they are held at their least size
    // and the others compete with equal weight.
    for (Share& share : shares) {
        share.settled = (share.weight > 0) != roomy;
        if (!roomy)
            share.weight = 1;
    }
    Distribute(length);
}

// Each round gives the open items their fair part within their limits, then settles those whose
// limits caused the mismatch. Items preferring 150 and 80 in a room of 200 first get 100 and 80;
// the second settles, and the first then gets 120. A round that goes on settles at least one item,
// so as many rounds as items suffice.
void LinearLayout::Distribute(float room) {
    for (size_t round = 0; round < shares.size(); ++round) {
        float spare = room;
        float weights = 0;
        for (const Share& share : shares) {
            spare -= share.settled ? share.size : 0;
            weights += share.settled ? 0 : share.weight;
        }
        // Nothing is open any more, and the fair size would divide by zero.
        if (weights <= 0)
            return;
        const auto fairSize = [&](const Share& share) { return spare * share.weight / weights; };

        float excess = 0;
        for (Share& share : shares) {
            if (!share.settled) {
                share.size = Clamp(fairSize(share), share.low, share.high);
                excess += share.size - fairSize(share);
            }
        }
        if (std::abs(excess) < kRounding)
            return;
        // Those whose limit is what throws the sum off stay at it, and the rest share again.
        for (Share& share : shares)
            share.settled = share.settled || (share.size - fairSize(share)) * excess > 0;
    }
}

void LinearLayout::Arrange(Items items, const Rect& area) {
    const int crossAxis = mainAxis == kAxisX ? kAxisY : kAxisX;
    const Vec2 room = area.Size();
    // Shares left from measuring may belong to another width.
    ShareOut(items, room);
    float spare = room[mainAxis] - Gaps(items);
    for (const Share& share : shares)
        spare -= share.size;
    const auto [lead, extraGap] = Spread(spare, items.size());

    Vec2 fromTopLeft;
    fromTopLeft[mainAxis] = lead;
    for (size_t i = 0; i < items.size(); ++i) {
        const LayoutAlign itemAlign = AlignOf(*items[i]);
        Vec2 size;
        // The main size comes first because a row passes it on as the width when it asks for the
        // height.
        size[mainAxis] = shares[i].size;
        size[crossAxis] = items[i]->SizeWithin(crossAxis, room[crossAxis], itemAlign == LayoutAlign::Stretch, size.x);
        fromTopLeft[crossAxis] = (room[crossAxis] - size[crossAxis]) * LeadingShare(itemAlign);
        items[i]->PlaceIn({area.x + fromTopLeft.x, area.YMax() - fromTopLeft.y - size.y, size.x, size.y});
        fromTopLeft[mainAxis] += size[mainAxis] + gap + extraGap;
    }
}
