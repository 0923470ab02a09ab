#pragma once
#include "Upward.h"        // same folder: allowed
#include "platform/Base.h" // below: allowed
