#include "flow/panels/InterLogo.h"

DEFINE_TYPE(InterLogo);
