#pragma once
// What's-this mode: the question-mark cursor over the program's windows until the user clicks a
// control (its note, or its nearest parent's, is shown), presses Esc or leaves the program. While
// it lasts no click or key reaches the program's controls.
#include <QObject>
#include <QPointer>

class TODSHelp;
class QWidget;

class WhatsThisMode : public QObject {
    Q_OBJECT
public:
    static void Start(TODSHelp& help);
    static bool Active();
    // Ends the mode as Esc does (nothing shown, the help's OnHelpDone raised).
    static void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WhatsThisMode(TODSHelp& help);
    ~WhatsThisMode() override;
    void finish(bool raiseDone);
    void chooseAt(const QPoint& globalPos);

    QPointer<TODSHelp> help;
    QPointer<QWidget> activeControl;
};
