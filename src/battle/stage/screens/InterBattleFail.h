#pragma once

#include "ui/panels/InterBase.h"

/// A plain panel that the UI root does not list: InterBattleResult shows failures too.
class InterBattleFail : public InterBase {};
