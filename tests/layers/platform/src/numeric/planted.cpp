// Planted: a platform header in the pure numeric layer.
#include <unistd.h>
