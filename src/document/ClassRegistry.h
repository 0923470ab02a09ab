#pragma once
// The classes that may occur in label files, by their stream name. The design panel registers the
// label object classes when it is created; registering the same class again is harmless.
#include "StoredComponent.h"

#include <QByteArray>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<StoredComponent>()>;

    static ClassRegistry& instance();

    template <class T> void registerClass()
    {
        add(T::staticMetaObject.className(), &T::staticMetaObject, [] { return std::make_unique<T>(); });
    }
    // Throws "A class named %s already exists" for a second, different class under one name.
    void add(const QByteArray& name, const QMetaObject* meta, Factory factory);
    // Nothing when no class of that name is registered.
    std::unique_ptr<StoredComponent> create(const QByteArray& className) const;
    bool contains(const QByteArray& className) const;
    // Every registered name, in byte order.
    std::vector<QByteArray> classNames() const;

private:
    struct Entry {
        const QMetaObject* meta;
        Factory factory;
    };
    std::map<QByteArray, Entry> classes;
};
