/*
 * Gathers the distinct notes of a design's objects into one sentence and shows it in a message box
 * with a "Don't show this again" check box. AfterSave records each file name it has shown a note
 * for, so the note appears at most once per file in a run.
 */
#include "TFileNote.h"

#include "platform/ModalRunner.h"
#include "surface/TGBasePanel.h"
#include "surface/TGGraphicControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

QString TFileNote::Text(const TGBasePanel& design)
{
    QStringList about;
    for (const TGGraphicControl* o : design.Objects())
        if (const QString note = o->FileNote(); !note.isEmpty() && !about.contains(note)) about << note;
    if (about.isEmpty()) return {};
    return QStringLiteral("This design holds %1. It is still a valid label file, but the Windows program "
                          "cannot open it.")
        .arg(about.join(QStringLiteral(" and ")));
}

bool TFileNote::Show(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("FileNoteBox"));
    auto* never = new QCheckBox(QStringLiteral("Don't show this again"), &box);
    never->setObjectName(QStringLiteral("DontShowAgainBox"));
    box.setCheckBox(never);
    sw::runModal(box);
    return never->isChecked();
}

bool TFileNote::AfterSave(const TGBasePanel& design, const QString& fileName, bool enabled)
{
    if (!enabled || notedFiles.contains(fileName)) return false;
    const QString text = Text(design);
    if (text.isEmpty()) return false;
    notedFiles.insert(fileName);
    return Show(text);
}
