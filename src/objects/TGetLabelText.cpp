#include "TGetLabelText.h"

#include "platform/Help.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWhatsThis>

TGetLabelText::TGetLabelText(const QString& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Text"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Text"), this));
    edit = new QLineEdit(text, this);
    edit->setObjectName(QStringLiteral("LabelText"));
    edit->setFixedWidth(321);
    edit->setWhatsThis(QStringLiteral("Type the text that this object shows on the label."));
    layout->addWidget(edit);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    QPushButton* whatsThis = buttons->addButton(QStringLiteral("?"), QDialogButtonBox::ActionRole);
    whatsThis->setToolTip(QStringLiteral("What's this?"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { sw::showHelpTopic(40004); });
    connect(whatsThis, &QPushButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
    layout->addWidget(buttons);
    edit->setFocus();
}

QString TGetLabelText::text() const
{
    return edit->text();
}
