#pragma once
// The button row of the object dialogs: "Ok" (default), "Cancel" (cancel key), "Help" (opens the
// dialog's help topic) and the what's-this button, named as the dialogs' help texts know them.
class QDialog;
class QDialogButtonBox;

QDialogButtonBox* addDialogButtons(QDialog& dialog, int helpTopic);
