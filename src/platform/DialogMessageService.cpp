#include "DialogMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace sw {

void DialogMessageService::information(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Information"), messageText(text));
}

bool DialogMessageService::question(const QString& text, const QString& caption)
{
    return QMessageBox::question(QApplication::activeWindow(), caption, messageText(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DialogMessageService::error(const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Stickwell"), messageText(text));
}

void DialogMessageService::beep()
{
    QApplication::beep();
}

} // namespace sw
