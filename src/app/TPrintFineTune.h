#pragma once
// "Printer Fine-Tuning": the four printer nudges in 1/32 inch, each in its own panel with an
// up/down arrow pair, the value as text and an explanation. The dialog edits a private copy; the
// caller takes Values() when it returns Accepted. Drivable in tests without exec(): click the
// arrows and buttons, then read.
#include "platform/PrinterNudges.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QToolButton;

class TPrintFineTune : public QDialog {
    Q_OBJECT
public:
    enum Nudge { TopMargin, LeftMargin, VerticalSpacing, HorizontalSpacing };
    static constexpr int HelpTopic = 1092;

    explicit TPrintFineTune(const sw::PrinterNudges& initial, QWidget* parent = nullptr);

    sw::PrinterNudges Values() const;
    int Value(Nudge which) const { return values[which]; }

    // "Decrease by 3/32"", "None", "Increase by 8/32"".
    static QString ValueText(int n);

    // The lower arrow increases (up to 8), the upper one decreases (down to -8).
    void SpinDownClick(Nudge which);
    void SpinUpClick(Nudge which);
    void DefaultButtonClick();

    QToolButton* UpArrow(Nudge which) const { return upArrows[which]; }
    QToolButton* DownArrow(Nudge which) const { return downArrows[which]; }
    QLabel* ValueLabel(Nudge which) const { return valueLabels[which]; }
    QPushButton* OkButton() const { return okButton; }
    QPushButton* CancelButton() const { return cancelButton; }
    QPushButton* DefaultButton() const { return defaultButton; }
    QPushButton* HelpButton() const { return helpButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildPanel(Nudge which, const QString& title, const QString& explanation, const QString& name);
    void ShowValues();

    std::array<int32_t, 4> values{};
    std::array<QToolButton*, 4> upArrows{};
    std::array<QToolButton*, 4> downArrows{};
    std::array<QLabel*, 4> valueLabels{};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* defaultButton = nullptr;
    QPushButton* helpButton = nullptr;
};
