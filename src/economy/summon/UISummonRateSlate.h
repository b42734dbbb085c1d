#pragma once

#include "economy/summon/UISummonRateBase.h"

/// The slate summons' own figures: how many a summon gives, the chances of a lucky one and its bonus.
class UISummonRateSlate : public UISummonRateBase {
public:
    void UpdateSummon() override;

private:
    REFLECT(UISummonRateSlate, UISummonRateBase);
};
