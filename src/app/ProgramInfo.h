#pragma once
// Facts about this program that several places show.
#include <QString>

namespace ProgramInfo {

// The version text of the About box (the label files and their format are those of this version).
inline QString versionText()
{
    return QStringLiteral("3.2d");
}
// The web page "Visit Our Internet Website" opens.
inline QString websiteAddress()
{
    return QStringLiteral("https://stickwell.example.org/");
}
// Class names under which window placements are kept in SW.INI.
inline QString mainWindowClass()
{
    return QStringLiteral("TSWMainScreen");
}

} // namespace ProgramInfo
