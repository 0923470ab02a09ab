/*
 * Carries out cut, copy, paste and delete for one panel, using a scratch file in the program
 * directory as the clipboard. Copy writes the selection, or one object, through the label-object
 * filer. Paste reads the file back onto the panel, and cut is a copy followed by a delete.
 * Deletions go through the panel, whose objectDestroyed drops each freed object from the selection
 * and from the object list. A key or menu paste records the tick at which it ends, and a later
 * paste within 1000 ticks of that is ignored.
 */
#include "PanelClipboard.h"

#include "TGBasePanel.h"
#include "TGGraphicControl.h"
#include "TGHandle.h"
#include "document/TGLabelObjectFiler.h"
#include "platform/ProgramDirectory.h"
#include "platform/TickSource.h"

#include <QCoreApplication>
#include <QFile>

PanelClipboard::PanelClipboard(TGBasePanel& panel)
    : panel(panel), fileName(sw::programDirectory() + QStringLiteral("Clipbrd.tmp"))
{
}

PanelClipboard::~PanelClipboard()
{
    QFile::remove(fileName);
}

void PanelClipboard::operation(ClipboardKind kind)
{
    switch (kind) {
    case ClipboardKind::Paste: {
        // The first paste only records the tick and goes ahead. Later, with the last paste ending
        // at 5000, a paste at 5600 returns here, while one at 6000 is carried out.
        const uint32_t now = sw::ticks();
        if (lastPasteTick == 0)
            lastPasteTick = now;
        else if (now < lastPasteTick + 1000)
            return;
        paste();
        // The tick is read again after paste(), so the quiet interval counts from when the paste
        // finished, not when it started.
        lastPasteTick = sw::ticks();
        return;
    }
    case ClipboardKind::Copy: {
        // The selection is copied into StoredComponent pointers, the type the filer saves.
        QList<StoredComponent*> selected;
        for (TGGraphicControl* o : panel.SelectionHandle()->Selection())
            selected.append(o);
        TGLabelObjectFiler::SaveSelection(selected, fileName);
        return;
    }
    case ClipboardKind::Cut:
        // Copy comes first, because deleting first would leave nothing selected to save.
        operation(ClipboardKind::Copy);
        deleteSelection();
        return;
    case ClipboardKind::Delete:
        deleteSelection();
        return;
    }
}

void PanelClipboard::operation(ClipboardKind kind, TGGraphicControl* object)
{
    if (kind == ClipboardKind::Paste) return paste();
    // A selected object stands for the whole selection, so the call goes to the selection form;
    // Paste has already returned above.
    if (panel.SelectionHandle()->IsSelected(object)) return operation(kind);
    // For an unselected object alone, Cut and Copy save it, while Delete saves nothing and leaves
    // the file's earlier content.
    if (kind != ClipboardKind::Delete) TGLabelObjectFiler::SaveObject(*object, fileName);
    if (kind == ClipboardKind::Copy) return;
    panel.FireLabelChanged();
    panel.DeleteObject(object);
}

void PanelClipboard::paste()
{
    // The filer puts the copies 15 pixels right and down of the originals.
    TGLabelObjectFiler::LoadObjects(panel, fileName);
    panel.AttachObjects();
    panel.FireLabelChanged();
    QCoreApplication::processEvents();
}

void PanelClipboard::deleteSelection()
{
    const QList<TGGraphicControl*> selected = panel.SelectionHandle()->Selection();
    // Walks the local copy backwards; each deletion shrinks the live selection but not this copy.
    for (qsizetype i = selected.size() - 1; i >= 0; --i) {
        panel.DeleteObject(selected[i]);
        panel.FireLabelChanged();
    }
}
