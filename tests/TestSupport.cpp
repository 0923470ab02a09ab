/*
 * Helpers for reading and writing files, hex dumps and menus. The write helper reports failures
 * through gtest assertions.
 */
#include "TestSupport.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace swtest {

QByteArray fileContents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFileContents(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_ macros return only from this void helper. The calling test goes on running unless it
    // checks HasFatalFailure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

QByteArray fromHex(const char* spacedHex)
{
    // Spaces are removed before decoding, so "01 00" and "0100" give the same bytes.
    return QByteArray::fromHex(QByteArray(spacedHex).replace(' ', ""));
}

bool skipsForbidden()
{
    return qEnvironmentVariable("STICKWELL_REQUIRE_ALL") == QLatin1String("1");
}

QStringList menuCaptions(const QMenu* menu)
{
    QStringList out;
    if (!menu) return out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QAction* menuEntry(const QMenu* menu, const QString& caption)
{
    if (!menu) return nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == caption) return a;
        // The search is depth first: an entry inside a submenu is found before later entries of
        // the outer menu.
        if (QAction* inner = menuEntry(a->menu(), caption)) return inner;
    }
    return nullptr;
}

} // namespace swtest
