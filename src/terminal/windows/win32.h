#pragma once
// The Windows API, without the parts that clash with the standard library (min, max) or that the
// console does not need.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
