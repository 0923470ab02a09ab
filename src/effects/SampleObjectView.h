#pragma once
// The sample view serves every kind's dialog, so it lives with the label object base.
#include "surface/SampleObjectView.h"
