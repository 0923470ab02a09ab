#pragma once
// The text dialog of a text object (caption "Text"): one line of text.
#include <QDialog>

class QLineEdit;

class TGetLabelText : public QDialog {
    Q_OBJECT
public:
    explicit TGetLabelText(const QString& text, QWidget* parent = nullptr);
    QString text() const;
    QLineEdit* LabelText() const { return edit; }

private:
    QLineEdit* edit;
};
