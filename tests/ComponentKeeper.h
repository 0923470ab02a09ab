#pragma once
// A component host for tests that read label objects without a design panel: it keeps what the
// filer hands over, in order. Header only, so that test programs without the document library
// can still link the shared test main.
#include "document/ComponentHost.h"
#include "document/StoredComponent.h"

namespace swtest {

class ComponentKeeper : public ComponentHost {
public:
    QList<StoredComponent*> storedComponents() const override
    {
        QList<StoredComponent*> out;
        for (const auto& o : objects)
            out.append(o.get());
        return out;
    }
    void adoptComponents(std::vector<std::unique_ptr<StoredComponent>> components) override
    {
        for (auto& c : components)
            objects.push_back(std::move(c));
    }
    int count() const { return int(objects.size()); }

    std::vector<std::unique_ptr<StoredComponent>> objects;
};

} // namespace swtest
