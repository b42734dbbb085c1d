#pragma once

#include "ui/InterBase.h"

class InterLogo : public InterBase {
    REFLECT(InterLogo, InterBase);
};
