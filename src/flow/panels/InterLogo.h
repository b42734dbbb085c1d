#pragma once

#include "ui/panels/InterBase.h"

class InterLogo : public InterBase {
    REFLECT(InterLogo, InterBase);
};
