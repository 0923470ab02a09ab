#pragma once
// One entry of the recent-files list in the File menu, carrying its 1-based position in the list.
#include <QAction>

class TMRUMenuItem : public QAction {
    Q_OBJECT
public:
    TMRUMenuItem(int itemNumber, const QString& caption, QObject* parent)
        : QAction(caption, parent), number(itemNumber)
    {
    }
    int ItemNumber() const { return number; }

private:
    int number;
};
