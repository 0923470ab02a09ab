/*
 * Every modal dialog goes through runModal, which releases any mouse grab and then uses the
 * installed runner, or QDialog::exec while none is set.
 */
#include "ModalRunner.h"

#include "MouseGrab.h"

#include <QDialog>

namespace sw {

namespace {
ModalRunner& current()
{
    static ModalRunner runner;
    return runner;
}
} // namespace

int runModal(QDialog& dialog)
{
    releaseMouseGrab();
    if (current()) return current()(dialog);
    return dialog.exec();
}

ModalRunner setModalRunner(ModalRunner runner)
{
    ModalRunner previous = std::move(current());
    current() = std::move(runner);
    return previous;
}

} // namespace sw
