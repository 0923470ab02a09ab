#pragma once
// Whether a PDF file the print engine has written is whole. The engine reports no failed write
// (a full disk, a file size limit): it counts the bytes it meant to write. So the file is read back
// after the job: the cross-reference table must stand where the trailer says, and every object
// where the table says; a lost block anywhere moves them. Then the file is flushed to the disk, so
// a late write error is seen before the file replaces an earlier one.
#include <QString>

class PdfFileCheck {
public:
    static bool isComplete(const QString& path);
    // fsync: false when the system could not put the file's data on the disk.
    static bool flushToDisk(const QString& path);
};
