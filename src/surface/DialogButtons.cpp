/*
 * Builds the button row as a child of the dialog and returns it without laying it out. Ok and
 * Cancel end the dialog through accept and reject, Help opens the given topic, and "?" puts the
 * dialog into what's-this mode.
 */
#include "DialogButtons.h"

#include "platform/Help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* addDialogButtons(QDialog& dialog, int helpTopic)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancelbutton"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("Helpbutton"));
    // The topic is stored on the button as a property and is also captured by the click handler
    // below.
    help->setProperty("helpTopic", helpTopic);
    QPushButton* whatsThis = buttons->addButton(QStringLiteral("?"), QDialogButtonBox::ActionRole);
    whatsThis->setObjectName(QStringLiteral("MouseHelpButton"));
    whatsThis->setToolTip(QStringLiteral("What's this?"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, &dialog, [helpTopic] { sw::showHelpTopic(helpTopic); });
    // The dialog is the connection's context, so the connection ends with the dialog and the
    // captured reference is never used after the dialog is gone.
    QObject::connect(whatsThis, &QPushButton::clicked, &dialog,
                     [&dialog] { sw::enterWhatsThisMode(&dialog); });
    return buttons;
}
