// Planted: the character set reaching up into the terminal layer.
#include "terminal/frame.h"
