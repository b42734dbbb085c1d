/*
 * Compares a price with what the player holds and words the result. Payment::Of reads the balance
 * once and the other methods work on that number, so a changed balance needs a new Payment.
 */
#include "ui/buttons/Payment.h"

#include "core/GameUtils.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "ui/UICommon.h"
#include "ui/UIHooks.h"

namespace {

constexpr int32_t kPartnerToken = 6;
constexpr int32_t kObtainableRubies = 7;

int64_t AmountHeld(const Zelqor::Struct::_USER_DATA& player, int32_t item) {
    // The room left below a limit, not a balance: with nMaxRuby 100 and nGainRuby 130 it is 0, not
    // -30.
    if (item == kObtainableRubies)
        return std::max<int64_t>(0, int64_t{player.nMaxRuby} - player.nGainRuby);
    if (item == kPartnerToken)
        return UIHooks::partnerTokensHeld();
    return player.llPoint.At(TableHelper::ItemPoint(item));
}

} // namespace

std::optional<Payment> Payment::Of(int32_t costItem, int64_t cost) {
    const Ref<GameData> game = GameData::Get();
    if (!game || !game->UserData())
        return {};
    return Payment{.held = AmountHeld(*game->UserData(), costItem), .cost = cost};
}

std::string Payment::AmountText(int64_t amount, bool unitNumber) {
    return unitNumber ? GameUtils::GetUnitNumber(amount) : GameUtils::GetDigitNumber(amount);
}

std::string Payment::Describe(const std::string& costText, bool showHeld) const {
    // `costText` is not used here; the cost is written with all its digits, the held amount in
    // short.
    if (showHeld)
        return Format("{0} / {1}", UICommon::ColorHeld(AmountText(held, true), IsEnough()), AmountText(cost, false));
    return IsEnough() ? costText : UICommon::ColorHeld(costText, false);
}

std::string Payment::Shortfall(int32_t costItem) const {
    return IsEnough() ? std::string() : Localize("UI_short_of", TableHelper::GetItemName(costItem));
}
