/*
 * Gives one window what's-this help: HelpText maps control names to notes, ShowNoteFor shows a
 * control's note in the shared HelpNoteWindow with this object's font, colour and width settings,
 * and OnHelpDone is emitted from the note window's callback or at once when no note is found.
 */
#include "TODSHelp.h"

#include "HelpNoteWindow.h"
#include "WhatsThisMode.h"

#include <QWidget>

TODSHelp::TODSHelp(QWidget* window) : QObject(window), window(window)
{
    setObjectName(QStringLiteral("ODSHelp1"));
}

TODSHelp* TODSHelp::Of(const QWidget* window)
{
    if (!window) return nullptr;
    const QList<TODSHelp*> all = window->findChildren<TODSHelp*>(Qt::FindDirectChildrenOnly);
    // With several helpers on one window, the last child found is used.
    return all.isEmpty() ? nullptr : all.last();
}

const HelpEntry* TODSHelp::EntryFor(const QWidget* control) const
{
    // Controls without an object name have no entry, as HelpText is keyed by name.
    return control && !control->objectName().isEmpty() ? HelpText.Find(control->objectName()) : nullptr;
}

bool TODSHelp::ShowNoteFor(QWidget* control, const QRect& rect)
{
    const HelpEntry* entry = EntryFor(control);
    if (!entry) return false;
    HelpNoteWindow::Note note;
    note.text = HelpTextList::NoteText(*entry);
    note.topic = entry->topic;
    // A control's own help topic stands in for an entry without one.
    if (!note.topic) note.topic = control->property("helpTopic").toInt();
    note.font = ParentFont ? window->font() : Font;
    note.color = Color;
    note.maxWidth = MaxWidth;
    note.moreText = MoreText;
    // The QPointer keeps the callback from emitting through a helper destroyed before it runs.
    HelpNoteWindow::instance().ShowNote(note, rect, [self = QPointer(this)] {
        if (self) emit self->OnHelpDone();
    });
    return true;
}

void TODSHelp::WhatsThis(QWidget* control)
{
    // Walks from the control up through its parents, stopping before the window itself, and shows
    // the first note found.
    for (QWidget* c = control; c && !c->isWindow(); c = c->parentWidget()) {
        const QRect rect(c->mapToGlobal(QPoint(0, 0)), c->size());
        if (ShowNoteFor(c, rect)) return;
    }
    emit OnHelpDone();
}

void TODSHelp::EnterWhatsThisMode()
{
    WhatsThisMode::Start(*this);
}
