// Planted: the console reaching up into the application.
#include "app/app.h"
