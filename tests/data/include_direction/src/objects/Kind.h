#pragma once
#include "surface/Above.h"
