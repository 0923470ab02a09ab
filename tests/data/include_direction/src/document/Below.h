#pragma once
#include "platform/Base.h" // below: allowed
#include "Upward.h"         // same folder: allowed
