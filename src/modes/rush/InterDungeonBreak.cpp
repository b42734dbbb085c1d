#include "modes/rush/InterDungeonBreak.h"

DEFINE_TYPE(InterDungeonBreak);
