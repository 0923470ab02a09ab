#pragma once
#include "document/Below.h"
