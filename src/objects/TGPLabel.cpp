#include "TGPLabel.h"

#include "TGetLabelText.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QMenu>

void TGPLabel::Loaded()
{
    if (ObjectMenu()) return;
    TGBaseLabel::Loaded();
    menu().addSeparator();
    menu().addAction(QStringLiteral("Text"), this, &TGPLabel::EditText);
    AddRotationMenu(menu());
}

void TGPLabel::EditText()
{
    TGetLabelText dialog(Caption(), QApplication::activeWindow());
    if (sw::runModal(dialog) != QDialog::Accepted) return;
    SetCaption(dialog.text());
    AutoGrow();
}
