#pragma once
// "About Stickwell": the program's picture, its build line, "Version " and the version text, and an
// "Ok" button that closes it.
#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // "Stickwell for Linux, 64-bit version" (the build this is).
    static QString BuildLine();
    QPushButton* OkButton() const { return okButton; }
    QLabel* VersionLabel() const { return versionLabel; }

private:
    QPushButton* okButton = nullptr;
    QLabel* versionLabel = nullptr;
};
