#pragma once
// Anything the label filer can write and read back: a QObject whose class name (Q_OBJECT is
// required) is its name in the stream, with a table of stored properties. Its object name is the
// component name of the stream.
#include "PropertyDescriptor.h"

#include <QObject>

class StoredComponent : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QByteArray streamClassName() const { return metaObject()->className(); }
    virtual const PropertyTable& storedProperties() const = 0;

    // True from creation by the reader until its loaded(): setters then do not notify.
    bool isLoading() const { return loading; }
    void beginLoading() { loading = true; }
    void endLoading()
    {
        loading = false;
        Loaded();
    }

    // The component name the stream held (every object read gets a fresh name; a conversion keeps this one).
    const QString& storedName() const { return streamName; }
    void setStoredName(const QString& name) { streamName = name; }

    // Pasted objects land this many pixels right and down.
    virtual void offsetBy(int dx, int dy) = 0;
    // After every stored property has been read (and by the panel after it creates an object).
    virtual void Loaded() {}

private:
    bool loading = false;
    QString streamName;
};
