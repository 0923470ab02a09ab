#pragma once
// What every fuzz target needs: an offscreen Qt application for the whole run, and a private
// program directory so targets that read or write files by name never touch the user's.
#include <QString>

namespace fuzzsupport {

// Creates the application (once) and returns the private program directory, ending in "/".
QString startQt(const char* name);

} // namespace fuzzsupport
