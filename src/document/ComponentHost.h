#pragma once
// What the label filer needs of the surface that holds label objects (the design panel): its
// objects in z-order (back to front), their names, and a way to take over objects that were read.
#include <QList>
#include <memory>
#include <vector>

class StoredComponent;

class ComponentHost {
public:
    virtual ~ComponentHost() = default;
    virtual QList<StoredComponent*> storedComponents() const = 0;
    // Puts the objects on top of the others, in the given order.
    virtual void adoptComponents(std::vector<std::unique_ptr<StoredComponent>> components) = 0;
};
