/*
 * Builds the one-line text dialog: a prompt, an edit filled with the object's text, an
 * InsertFieldButton beside it, and the dialog's buttons. text() returns whatever the edit holds.
 */
#include "TGetLabelText.h"

#include "surface/DialogButtons.h"
#include "surface/InsertFieldButton.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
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
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(new InsertFieldButton(InsertFieldButton::into(edit), this));
    layout->addLayout(row);

    layout->addWidget(addDialogButtons(*this, 40004));
    // The edit has focus when the dialog opens, so the user can type without clicking first.
    edit->setFocus();
}

QString TGetLabelText::text() const
{
    return edit->text();
}
