#pragma once
// Where SW.INI lives: in the program directory, under that name or any spelling of it (a file
// copied from Windows may be "sw.ini"; names there ignore case).
#include <QString>

namespace sw {

QString settingsFileName();

} // namespace sw
