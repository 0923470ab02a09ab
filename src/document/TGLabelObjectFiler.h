#pragma once
// Writes and reads label files (the objects of a design, then its layout), object lists for copy and
// paste, and in-memory copies of one object. Reading is all or nothing: a damaged stream throws
// StreamError with the user's message and leaves the panel and the layout as they were.
#include "LabelLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ComponentHost;
class StoredComponent;

class TGLabelObjectFiler {
public:
    // Pasted objects land this many pixels right and down of where they were copied.
    static constexpr int PasteOffset = 15;

    static void SaveDesign(const ComponentHost& panel, const QString& fileName, const LabelLayout& layout);
    // False (nothing touched) when the file does not exist.
    static bool LoadDesign(ComponentHost& panel, LabelLayout& layout, const QString& fileName);
    // Writes the objects in the order given; with none, no file is written.
    static void SaveSelection(const QList<StoredComponent*>& selection, const QString& fileName);
    static void SaveObject(const StoredComponent& object, const QString& fileName);
    // Reads an object list, offset for pasting, when the file exists.
    static void LoadObjects(ComponentHost& panel, const QString& fileName);
    // A copy of the object (with a fresh name) on the same panel, on top of the others.
    static StoredComponent* CloneObject(const StoredComponent& object, ComponentHost& panel);

    // The same formats in memory.
    static QByteArray encodeDesign(const QList<StoredComponent*>& objects, const LabelLayout& layout);
    static QByteArray encodeObjects(const QList<StoredComponent*>& objects);
    static void decodeDesign(const QByteArray& bytes, ComponentHost& panel, LabelLayout& layout);
    // Returns the objects added to the panel.
    static QList<StoredComponent*> decodeObjects(const QByteArray& bytes, ComponentHost& panel, bool paste);

    // Reads a whole file for the filer; label files larger than this are refused.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
    static QByteArray readFile(const QString& fileName);
    // Through a temporary file, so a failed write leaves the previous file intact.
    static void writeFile(const QString& fileName, const QByteArray& bytes);
};
