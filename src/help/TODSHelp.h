#pragma once
// The what's-this notes of one window ("ODSHelp1", a child of the window): a note for each of its
// controls, keyed by the control's object name, shown in the note window on request, either from
// "What's this?" on a control's menu or by clicking a control in what's-this mode.
#include "HelpTextList.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>

class QWidget;

class TODSHelp : public QObject {
    Q_OBJECT
public:
    explicit TODSHelp(QWidget* window);

    HelpTextList HelpText;
    QColor Color = QColor(255, 255, 232);
    QFont Font = QFont(QStringLiteral("Liberation Sans"), 8);
    bool ParentFont = true;
    int MaxWidth = 300;
    QString MoreText = QStringLiteral("Click here or press F1 for more...");

    // The notes of a window, or none (the last one when a window has several).
    static TODSHelp* Of(const QWidget* window);

    // The note for the control itself (redirects followed), without asking its parents.
    const HelpEntry* EntryFor(const QWidget* control) const;
    // Shows the note for a control whose screen rectangle is `rect`; false when it has none.
    bool ShowNoteFor(QWidget* control, const QRect& rect);
    // "What's this?": the control's note, else its nearest parent's below the window.
    void WhatsThis(QWidget* control);
    // Waits for a click on a control of the window (Esc or leaving the program cancels).
    void EnterWhatsThisMode();

signals:
    // Whenever a help action ends: the note closed, the mode cancelled, or nothing to show.
    void OnHelpDone();

private:
    QWidget* window;
};
