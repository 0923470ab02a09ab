#pragma once
// A design panel for the label object tests, with objects added as the drawing tools add them;
// a dialog answer set by a test does not outlive it.
#include "platform/ModalRunner.h"
#include "surface/TGBasePanel.h"

#include <QRect>
#include <gtest/gtest.h>

class ObjectFixture : public ::testing::Test {
protected:
    void TearDown() override { sw::setModalRunner({}); }

    // Loaded, then placed in the box, as a new object on the panel.
    template <class T> T* add(QRect r)
    {
        auto* object = new T;
        object->Loaded();
        panel.AddObject(object, r);
        return object;
    }

    TGBasePanel panel;
};
