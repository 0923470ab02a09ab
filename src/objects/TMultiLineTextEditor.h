#pragma once
// The text editor of a multi-line text object (caption "Multi-line Text Editor"): the lines in
// the object's font, at most 254 characters in all.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

class TMultiLineTextEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxLength = 254;

    TMultiLineTextEditor(const QStringList& lines, const QFont& font, QWidget* parent = nullptr);
    // The lines as typed; no text is no lines.
    QStringList lines() const;
    QPlainTextEdit* Memo() const { return memo; }

private:
    // Takes back what was typed or pasted beyond the limit, at the cursor.
    void keepWithinLimit();

    QPlainTextEdit* memo;
};
