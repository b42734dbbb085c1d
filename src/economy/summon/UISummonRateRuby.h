#pragma once

#include "economy/summon/UISummonRateBase.h"

/// The rates of the ruby jackpot, which has one page.
class UISummonRateRuby : public UISummonRateBase {
public:
    void UpdateSummon() override;

private:
    REFLECT(UISummonRateRuby, UISummonRateBase);
};
