#pragma once
#include "objects/Kind.h" // same level: refused
#include <QString>
