#include "modes/dungeons/InterDungeonStone.h"

DEFINE_TYPE(InterDungeonStone);
