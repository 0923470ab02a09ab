/*
 * Builds the multi-line editor: a non-wrapping plain-text box in the object's font, an
 * InsertFieldButton and the dialog's buttons. On the way in, the lines are joined with newlines
 * and cut to MaxLength characters. keepWithinLimit runs on every change and removes whatever goes
 * beyond that limit. lines() splits the text back on the newlines.
 */
#include "TMultiLineTextEditor.h"

#include "surface/DialogButtons.h"
#include "surface/InsertFieldButton.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

TMultiLineTextEditor::TMultiLineTextEditor(const QStringList& lines, const QFont& font, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Multi-line Text Editor"));
    auto* layout = new QVBoxLayout(this);
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo"));
    memo->setFont(font);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves focus on to the buttons instead of typing a tab character.
    memo->setTabChangesFocus(true);
    memo->setPlainText(lines.join(QLatin1Char('\n')).left(MaxLength));
    memo->moveCursor(QTextCursor::End);
    memo->setMinimumSize(360, 160);
    connect(memo, &QPlainTextEdit::textChanged, this, &TMultiLineTextEditor::keepWithinLimit);
    layout->addWidget(memo);
    layout->addWidget(new InsertFieldButton(InsertFieldButton::into(memo), this), 0, Qt::AlignLeft);

    layout->addWidget(addDialogButtons(*this, 40001));
    memo->setFocus();
}

QStringList TMultiLineTextEditor::lines() const
{
    const QString text = memo->toPlainText();
    // Splitting empty text would give one empty line; returning none keeps an emptied editor from
    // yielding a blank line.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

void TMultiLineTextEditor::keepWithinLimit()
{
    // characterCount includes one closing paragraph separator, hence the - 1. A count of 256 means
    // 255 typed characters, which is 1 over.
    const int over = memo->document()->characterCount() - 1 - MaxLength;
    if (over <= 0) return;
    // The cursor stands after what was just typed or pasted: that is what goes.
    QTextCursor cursor = memo->textCursor();
    // Capped at the cursor's position, so the selection never runs past the start of the text.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, std::min(over, cursor.position()));
    cursor.removeSelectedText();
}
