#pragma once
// "Insert Field", offered next to the text of every text dialog: its menu lists the columns of the
// data file remembered for the design being edited, and choosing one inserts <<Column>> where the
// text cursor is. Without a remembered data file the menu says how to choose one.
#include <QToolButton>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

class InsertFieldButton : public QToolButton {
    Q_OBJECT
public:
    using Insert = std::function<void(const QString&)>;
    explicit InsertFieldButton(Insert insert, QWidget* parent = nullptr);

    // Inserters for the usual editors; a line edit reports the change as an edit by the user, so
    // samples that follow the typing follow the insertion too.
    static Insert into(QLineEdit* edit);
    static Insert into(QPlainTextEdit* edit);

    // Where the columns come from: the program sets this once (the main window's design and
    // SW.INI). Nothing set, or an empty list, offers no fields.
    using ColumnSource = std::function<QStringList()>;
    static void SetColumnSource(ColumnSource source);
    static QStringList Columns();

    static QString marker(const QString& column) { return QStringLiteral("<<%1>>").arg(column); }

private:
    void fillMenu();
    Insert insert;
};
