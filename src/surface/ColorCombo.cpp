/*
 * Fills a combo box with sixteen named colours, each with a swatch icon and its TColor stored as
 * item data, followed by a "Custom..." entry that carries no data. setColor selects the entry
 * whose RGB matches, or inserts a single custom entry just before "Custom...". entryActivated
 * treats valid item data as a colour and the missing data as "Custom...". Only entryActivated
 * emits colorChosen.
 */
#include "ColorCombo.h"

#include "CommonDialogs.h"

#include <QPainter>
#include <QPixmap>

namespace {

const std::pair<const char*, TColor> StandardColors[] = {
    {"Black", sw::clBlack},   {"Maroon", sw::clMaroon},   {"Green", sw::clGreen}, {"Olive", sw::clOlive},
    {"Navy", sw::clNavy},     {"Purple", sw::clPurple},   {"Teal", sw::clTeal},   {"Gray", sw::clGray},
    {"Silver", sw::clSilver}, {"Red", sw::clRed},         {"Lime", sw::clLime},   {"Yellow", sw::clYellow},
    {"Blue", sw::clBlue},     {"Fuchsia", sw::clFuchsia}, {"Aqua", sw::clAqua},   {"White", sw::clWhite},
};

// The frame rectangle is shrunk by one pixel so that its black outline falls on the last row and
// column of the 16 x 12 pixmap and is not clipped off.
QIcon swatch(TColor color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(sw::toQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

ColorCombo::ColorCombo(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(18);
    for (const auto& [name, value] : StandardColors)
        addItem(swatch(value), QLatin1String(name), QVariant::fromValue<qint32>(value));
    addItem(QStringLiteral("Custom..."));
    connect(this, &QComboBox::activated, this, &ColorCombo::entryActivated);
    setColor(sw::clBlack);
}

int ColorCombo::indexOfColor(TColor value) const
{
    // The colours are compared through colorToRGB, so two TColor values with the same RGB find the
    // same first entry. "Custom..." has no data and is skipped.
    for (int i = 0; i < count(); ++i)
        if (itemData(i).isValid() && sw::colorToRGB(itemData(i).value<qint32>()) == sw::colorToRGB(value))
            return i;
    return -1;
}

void ColorCombo::setColor(TColor value)
{
    current = value;
    int index = indexOfColor(value);
    if (index < 0) {
        // A colour of its own: one entry before "Custom...", replaced by the next such colour.
        if (customIndex >= 0) removeItem(customIndex);
        // With the old custom entry removed, count() - 1 is the position of "Custom...". With 16
        // standard colours plus "Custom...", that gives 16, so the new entry goes just before it.
        customIndex = count() - 1;
        const QColor c = sw::toQColor(value);
        insertItem(customIndex, swatch(value), c.name(QColor::HexRgb).toUpper(),
                   QVariant::fromValue<qint32>(value));
        index = customIndex;
    }
    setCurrentIndex(index);
}

void ColorCombo::entryActivated(int index)
{
    if (itemData(index).isValid()) {
        current = itemData(index).value<qint32>();
        emit colorChosen(current);
        return;
    }
    // "Custom...": the colour dialog; cancelling it keeps the colour.
    if (const auto chosen = sw::chooseColor(current)) {
        setColor(*chosen);
        emit colorChosen(current);
    } else {
        // Reselects the kept colour's entry, because activating "Custom..." left "Custom..."
        // selected.
        setColor(current);
    }
}
