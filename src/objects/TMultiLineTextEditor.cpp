#include "TMultiLineTextEditor.h"

#include "platform/Help.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWhatsThis>

TMultiLineTextEditor::TMultiLineTextEditor(const QStringList& lines, const QFont& font, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Multi-line Text Editor"));
    auto* layout = new QVBoxLayout(this);
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo"));
    memo->setFont(font);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setTabChangesFocus(true);
    memo->setPlainText(lines.join(QLatin1Char('\n')).left(MaxLength));
    memo->moveCursor(QTextCursor::End);
    memo->setWhatsThis(QStringLiteral("Type the lines this object shows on the label, one under the other "
                                      "(at most %1 characters).")
                           .arg(MaxLength));
    memo->setMinimumSize(360, 160);
    connect(memo, &QPlainTextEdit::textChanged, this, &TMultiLineTextEditor::keepWithinLimit);
    layout->addWidget(memo);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    QPushButton* whatsThis = buttons->addButton(QStringLiteral("?"), QDialogButtonBox::ActionRole);
    whatsThis->setToolTip(QStringLiteral("What's this?"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { sw::showHelpTopic(40001); });
    connect(whatsThis, &QPushButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
    layout->addWidget(buttons);
    memo->setFocus();
}

QStringList TMultiLineTextEditor::lines() const
{
    const QString text = memo->toPlainText();
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

void TMultiLineTextEditor::keepWithinLimit()
{
    const int over = memo->document()->characterCount() - 1 - MaxLength;
    if (over <= 0) return;
    // The cursor stands after what was just typed or pasted: that is what goes.
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, std::min(over, cursor.position()));
    cursor.removeSelectedText();
}
