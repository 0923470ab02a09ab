#include "ThicknessMenu.h"

#include <QMenu>

QList<QAction*> addThicknessMenu(QMenu& menu, QObject* context, std::function<void(int)> choose)
{
    QMenu* thickness = menu.addMenu(QStringLiteral("Line Thickness"));
    QList<QAction*> items;
    for (int n = 1; n <= 10; ++n) {
        QAction* item =
            thickness->addAction(QStringLiteral("%1 Point").arg(n), context, [choose, n] { choose(n); });
        item->setCheckable(true);
        items.append(item);
    }
    return items;
}

void tickThickness(const QList<QAction*>& items, int width)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setChecked(i + 1 == width);
}
