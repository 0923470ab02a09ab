/*
 * Adds the text dialog and rotation entries to the label menu; an accepted dialog sets the caption
 * and grows the box, a cancelled one changes nothing.
 */
#include "TGPLabel.h"

#include "TGetLabelText.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QMenu>

void TGPLabel::BuildMenu(QMenu& m)
{
    TGBaseLabel::BuildMenu(m);
    m.addSeparator();
    m.addAction(QStringLiteral("Text"), this, &TGPLabel::EditText);
    AddRotationMenu(m);
}

void TGPLabel::EditText()
{
    TGetLabelText dialog(Caption(), QApplication::activeWindow());
    if (sw::runModal(dialog) != QDialog::Accepted) return;
    SetCaption(dialog.text());
    AutoGrow();
}
