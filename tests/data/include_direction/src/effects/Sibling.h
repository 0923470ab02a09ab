#pragma once
#include <QString>
#include "objects/Kind.h" // same level: refused
