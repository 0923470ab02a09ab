/*
 * Maps stream class names to a meta object and a factory in one process-wide registry. The
 * registry is a function-local static, created on first use. Readers look names up with contains()
 * and create().
 */
#include "ClassRegistry.h"

#include "StreamError.h"

ClassRegistry& ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const QByteArray& name, const QMetaObject* meta, Factory factory)
{
    const auto it = classes.find(name);
    // The same meta object under the same name is a no-op that keeps the first factory.
    if (it != classes.end()) {
        if (it->second.meta != meta)
            throw StreamError(
                QStringLiteral("A class named %1 already exists").arg(QString::fromLatin1(name)));
        return;
    }
    classes.emplace(name, Entry{meta, std::move(factory)});
}

std::unique_ptr<StoredComponent> ClassRegistry::create(const QByteArray& className) const
{
    const auto it = classes.find(className);
    // An unknown name gives nullptr; the factory is not called.
    return it == classes.end() ? nullptr : it->second.factory();
}

bool ClassRegistry::contains(const QByteArray& className) const
{
    return classes.count(className) != 0;
}

std::vector<QByteArray> ClassRegistry::classNames() const
{
    std::vector<QByteArray> names;
    for (const auto& entry : classes)
        names.push_back(entry.first);
    return names;
}
