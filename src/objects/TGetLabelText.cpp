#include "TGetLabelText.h"

#include "surface/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TGetLabelText::TGetLabelText(const QString& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Text"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Text"), this));
    edit = new QLineEdit(text, this);
    edit->setObjectName(QStringLiteral("LabelText"));
    edit->setFixedWidth(321);
    layout->addWidget(edit);

    layout->addWidget(addDialogButtons(*this, 40004));
    edit->setFocus();
}

QString TGetLabelText::text() const
{
    return edit->text();
}
