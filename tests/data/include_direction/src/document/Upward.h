#pragma once
#include "surface/Above.h" // above: refused
