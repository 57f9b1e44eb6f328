// Planted: one platform reaching into another.
#include "terminal/windows/console_keys.h"
