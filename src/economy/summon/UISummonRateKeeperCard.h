#pragma once

#include "economy/summon/UISummonRateBase.h"

/// The rates of the guardian-card summon of the exchange building.
class UISummonRateKeeperCard : public UISummonRateBase {
public:
    void UpdateSummon() override;

private:
    REFLECT(UISummonRateKeeperCard, UISummonRateBase);
};
