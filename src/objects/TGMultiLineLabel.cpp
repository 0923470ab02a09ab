/*
 * Adds the text editor and the word-wrap switch to the multi-line label's menu. EditText replaces
 * the items on Ok, rewraps at once and marks the change; EditNew then fits the box to the text
 * whether or not the editor was accepted.
 */
#include "TGMultiLineLabel.h"

#include "TMultiLineTextEditor.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QMenu>

void TGMultiLineLabel::BuildMenu(QMenu& m)
{
    TGMultiLineBaseLabel::BuildMenu(m);
    m.addSeparator();
    m.addAction(QStringLiteral("Text"), this, &TGMultiLineLabel::EditText);
    addTicked(
        m, QStringLiteral("Word Wrap"), [this] { ToggleWordWrap(); }, [this] { return WordWrap(); });
}

bool TGMultiLineLabel::EditText()
{
    TMultiLineTextEditor editor(Items(), Font().toQFont(1.0f), QApplication::activeWindow());
    if (sw::runModal(editor) != QDialog::Accepted) return false;
    SetItems(editor.lines());
    WrapLines();
    NotifyChanged();
    return true;
}

void TGMultiLineLabel::EditNew()
{
    EditText();
    FitToText();
}

void TGMultiLineLabel::ToggleWordWrap()
{
    SetWordWrap(!WordWrap());
    NotifyChanged();
}
