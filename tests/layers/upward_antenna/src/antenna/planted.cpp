// Planted: the antenna calculations reaching up into the console.
#include "console/console.h"
