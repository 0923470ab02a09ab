/*
 * Each box first releases any mouse grab and then opens modally, parented to the active window,
 * which may be null. It blocks until the user answers. questionWithCancel builds its box by hand
 * so that Yes is the default button and Escape means Cancel.
 */
#include "DialogMessageService.h"

#include "MouseGrab.h"

#include <QApplication>
#include <QMessageBox>

namespace sw {

void DialogMessageService::information(const QString& text, const QString& caption)
{
    releaseMouseGrab();
    QMessageBox::information(QApplication::activeWindow(), caption, messageText(text));
}

bool DialogMessageService::question(const QString& text, const QString& caption)
{
    releaseMouseGrab();
    return QMessageBox::question(QApplication::activeWindow(), caption, messageText(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer DialogMessageService::questionWithCancel(const QString& text, const QString& caption)
{
    releaseMouseGrab();
    QMessageBox box(QMessageBox::Question, caption, messageText(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any other result, such as closing the box through Escape, counts as Cancel.
    default:
        return Answer::Cancel;
    }
}

void DialogMessageService::error(const QString& text)
{
    releaseMouseGrab();
    // Errors always carry the program's name as their caption.
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Stickwell"), messageText(text));
}

void DialogMessageService::beep()
{
    QApplication::beep();
}

} // namespace sw
