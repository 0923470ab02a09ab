/*
 * Shows a read-only, unwrapped text report that callers fill with AddLines, with an OK button that
 * closes the dialog and a button that copies the report. AddLines appends each line and returns
 * the cursor to the top. Lines splits the text back on newlines. CopyToClipboard joins those lines
 * with a final newline, puts them on the clipboard and tells the user through the message service.
 * showEvent postpones a scroll to the top until the dialog has been laid out.
 */
#include "TConfigurationInfo.h"

#include "platform/MessageService.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

TConfigurationInfo::TConfigurationInfo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Configuration Information"));
    setObjectName(QStringLiteral("ConfigurationInfo"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral(
        "If you ask technical support for help, please send them the information below: it tells them "
        "which version of Stickwell you have and how your computer is set up. \"Copy to Clipboard\" copies "
        "it, ready to paste into an e-mail or a word processor."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    report = new QPlainTextEdit(this);
    report->setObjectName(QStringLiteral("InfoMemo"));
    report->setReadOnly(true);
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stops fall every 14 space widths of the report's font.
    report->setTabStopDistance(QFontMetricsF(report->font()).horizontalAdvance(QLatin1Char(' ')) * 14);
    report->setMinimumSize(520, 320);
    layout->addWidget(report, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    copy = new QPushButton(QStringLiteral("Copy to Clipboard"), this);
    copy->setObjectName(QStringLiteral("CopyButton"));
    buttons->addWidget(ok);
    buttons->addWidget(copy);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(copy, &QPushButton::clicked, this, &TConfigurationInfo::CopyToClipboard);
}

void TConfigurationInfo::AddLines(const QStringList& lines)
{
    for (const QString& line : lines)
        report->appendPlainText(line);
    report->moveCursor(QTextCursor::Start);
}

QStringList TConfigurationInfo::Lines() const
{
    return report->toPlainText().split(QLatin1Char('\n'));
}

void TConfigurationInfo::CopyToClipboard()
{
    // The text is rebuilt with one trailing newline; a report holding the lines a and b is copied
    // as a, newline, b, newline.
    QApplication::clipboard()->setText(Lines().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    sw::messages().information(QStringLiteral("Information copied to the clipboard"),
                               QStringLiteral("Configuration Information"));
}

void TConfigurationInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the box has its size, or it scrolls back to the last line it was given.
    QTimer::singleShot(0, report, [box = report] {
        box->moveCursor(QTextCursor::Start);
        box->verticalScrollBar()->setValue(0);
        box->horizontalScrollBar()->setValue(0);
    });
}
