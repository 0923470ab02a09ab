#pragma once
// "Configuration Information": the report of the program's and the machine's settings in a box the
// user can read and copy, for pasting into a message to technical support.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TConfigurationInfo : public QDialog {
    Q_OBJECT
public:
    explicit TConfigurationInfo(QWidget* parent = nullptr);

    void AddLines(const QStringList& lines);
    QStringList Lines() const;
    // Puts every line on the clipboard and says so.
    void CopyToClipboard();

    QPlainTextEdit* Report() const { return report; }
    QPushButton* OkButton() const { return ok; }
    QPushButton* CopyButton() const { return copy; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* report;
    QPushButton* ok;
    QPushButton* copy;
};
