#pragma once
// The note shown once when a design first goes to a file in a form older programs cannot read
// (it holds a kind of object the Windows program does not know, such as a barcode), with a
// "Don't show this again" box. The objects say what the note is about (FileNote); this class only
// gathers their notes and asks.
#include <QSet>
#include <QString>
#include <QStringList>

class TGBasePanel;

class TFileNote {
public:
    // The note for the design's objects; empty when every object is readable by the Windows program.
    static QString Text(const TGBasePanel& design);
    // Shows the note; true when the user ticked "Don't show this again".
    static bool Show(const QString& text);

    // After the design was written to fileName: the note, unless it is off or was already shown for
    // that file in this run. Returns true when the user turned it off for good.
    bool AfterSave(const TGBasePanel& design, const QString& fileName, bool enabled);

private:
    QSet<QString> notedFiles;
};
