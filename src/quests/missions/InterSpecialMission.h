#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

/// The special missions: quests grouped into days that the server opens one after another, with a bar of rewards
/// that fills with the mission points.
class InterSpecialMission : public InterBase {
public:
    /// A mission of an opened day waits to be claimed.
    static bool BadgeMission(const BadgeManager::Arguments& arguments);

private:
    REFLECT(InterSpecialMission, InterBase, OPERATIONS(BadgeMission));
};
