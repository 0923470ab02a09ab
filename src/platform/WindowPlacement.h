#pragma once
// Where a top-level window stood, kept in SW.INI in a section named after the window's class,
// "_Placement", and the screen's resolution when it is above 96 pixels per inch (so placements
// made at another resolution are not mixed up). Left, Top, Right and Bottom are the restored
// (normal) rectangle in screen pixels, right and bottom exclusive; Maximized is 1 or 0.
#include <QRect>
#include <QString>

class QWidget;

namespace sw {

class IniFile;

class WindowPlacement {
public:
    // "TSWMainScreen_Placement" at 96 pixels per inch, "TSWMainScreen_Placement120" at 120.
    static QString sectionName(const QString& className);

    // Puts the window where it was (shifted back onto a smaller screen) or centres it when nothing
    // is stored, maximises it when it was, and writes the placement at once so the section exists
    // from the first run on. Throws IniWriteError when the file cannot be written.
    static void restore(QWidget& window, const QString& className, IniFile& ini,
                        bool designMaximized = false);
    static void save(const QWidget& window, const QString& className, IniFile& ini);

    // A stored rectangle that reaches past the screen's right or bottom edge moves left or up by
    // the excess; its size stays.
    static QRect fitToScreen(const QRect& stored, const QRect& screen);
    static void centreOnScreen(QWidget& window);
};

} // namespace sw
