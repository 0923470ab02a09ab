/*
 * Each time the menu is about to open, it is rebuilt from the single column source shared by all
 * buttons, so it follows the current data file. Choosing a column passes its <<Column>> marker to
 * the Insert function given at construction. The into() helpers build such functions for line
 * edits and plain text edits.
 */
#include "InsertFieldButton.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// A function-local static shared by every button. It stays empty until SetColumnSource assigns it.
InsertFieldButton::ColumnSource& source()
{
    static InsertFieldButton::ColumnSource s;
    return s;
}

} // namespace

InsertFieldButton::InsertFieldButton(Insert insert, QWidget* parent)
    : QToolButton(parent), insert(std::move(insert))
{
    setObjectName(QStringLiteral("InsertFieldButton"));
    setText(QStringLiteral("Insert &Field"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("InsertFieldMenu"));
    setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &InsertFieldButton::fillMenu);
}

void InsertFieldButton::fillMenu()
{
    // aboutToShow fires on every opening, so the previous entries are cleared first.
    menu()->clear();
    const QStringList columns = Columns();
    if (columns.isEmpty()) {
        menu()
            ->addAction(QStringLiteral("(No data file: choose one under Data in the print dialog)"))
            ->setEnabled(false);
        return;
    }
    for (const QString& column : columns) {
        // An ampersand in a column name is no shortcut.
        QString caption = column;
        // A column named "A&B" is shown as "A&&B", which the menu displays as A&B. The lambda
        // captures the unchanged name, so the marker stays <<A&B>>.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        menu()->addAction(caption, this, [this, column] { insert(marker(column)); });
    }
}

InsertFieldButton::Insert InsertFieldButton::into(QLineEdit* edit)
{
    return [edit](const QString& text) {
        edit->insert(text);
        // QLineEdit::insert does not emit textEdited by itself, so the signal is emitted here with
        // the resulting text.
        emit edit->textEdited(edit->text());
        edit->setFocus();
    };
}

InsertFieldButton::Insert InsertFieldButton::into(QPlainTextEdit* edit)
{
    return [edit](const QString& text) {
        edit->insertPlainText(text);
        edit->setFocus();
    };
}

void InsertFieldButton::SetColumnSource(ColumnSource value)
{
    source() = std::move(value);
}

QStringList InsertFieldButton::Columns()
{
    // An unset std::function is tested first, so calling Columns gives an empty list instead of
    // throwing bad_function_call.
    return source() ? source()() : QStringList();
}
