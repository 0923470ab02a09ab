#pragma once
// Runs a modal dialog. Every dialog of the program is shown through here, so tests can drive a
// dialog without blocking: they install a runner that sets the dialog's controls and returns the
// result the user's click would have given.
#include <functional>

class QDialog;

namespace sw {

using ModalRunner = std::function<int(QDialog& dialog)>;

// QDialog::Accepted or QDialog::Rejected.
int runModal(QDialog& dialog);
// Installs a runner and returns the previous one; an empty runner restores QDialog::exec.
ModalRunner setModalRunner(ModalRunner runner);

} // namespace sw
