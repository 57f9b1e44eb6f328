// Planted: the application reaching past the console into the terminal layer.
#include "terminal/key.h"
