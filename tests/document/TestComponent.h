/*
 * Defines TestComponent, a StoredComponent whose properties are each backed by a private field
 * through a getter and setter made by a macro. It also defines OtherComponent, a subclass that
 * adds nothing, and TestHost, which hands back the objects its ComponentKeeper base holds as
 * TestComponent pointers. The loadedCalls counter lets tests see how many times Loaded ran.
 */
#pragma once
// A stored class with one property of every kind, and a host that keeps what the filer reads.
#include "ComponentKeeper.h"
#include "document/StoredBrush.h"
#include "document/StoredComponent.h"
#include "document/StoredFont.h"
#include "document/StoredPen.h"

class TestComponent : public StoredComponent {
    Q_OBJECT
public:
    enum TestMood : int { tmCalm, tmBusy, tmWild };
    Q_ENUM(TestMood)

    using StoredComponent::StoredComponent;
    static const PropertyTable& properties();
    // Returns the same static table for every instance, OtherComponent's included, since the
    // subclass does not override it.
    const PropertyTable& storedProperties() const override { return properties(); }
    // Shifts the fields directly, without going through SetLeft and SetTop.
    void offsetBy(int dx, int dy) override
    {
        left += dx;
        top += dy;
    }
    // Counts calls rather than acting on them, so tests can check how many times the filer called
    // Loaded.
    void Loaded() override { ++loadedCalls; }

// Expands to a getter Name() and a setter SetName(v) over one field. These are the members whose
// pointers properties() takes. The macro is undefined right after use.
#define ACCESSOR(T, Name, field)                                                                             \
    T Name() const                                                                                           \
    {                                                                                                        \
        return field;                                                                                        \
    }                                                                                                        \
    void Set##Name(T v)                                                                                      \
    {                                                                                                        \
        field = v;                                                                                           \
    }
    ACCESSOR(int32_t, Left, left)
    ACCESSOR(int32_t, Top, top)
    ACCESSOR(int32_t, Count, count)
    ACCESSOR(bool, Flag, flag)
    ACCESSOR(bool, Shown, shown)
    ACCESSOR(TestMood, Mood, mood)
    ACCESSOR(uint32_t, Styles, styles)
    ACCESSOR(TColor, Color, color)
    ACCESSOR(int, Cursor, cursor)
    ACCESSOR(double, Ratio, ratio)
    ACCESSOR(float, Scale, scale)
    ACCESSOR(QString, Caption, caption)
    ACCESSOR(QByteArray, Data, data)
    ACCESSOR(StoredFont, Font, font)
    ACCESSOR(StoredPen, Pen, pen)
    ACCESSOR(StoredBrush, Brush, brush)
#undef ACCESSOR

    int loadedCalls = 0;

private:
    int32_t left = 0, top = 0, count = 0;
    // shown starts true and mood starts at tmCalm, so a fresh object is not all zero in every
    // field.
    bool flag = false, shown = true;
    TestMood mood = tmCalm;
    uint32_t styles = 0;
    TColor color = 0;
    int cursor = 0;
    double ratio = 0;
    float scale = 0;
    QString caption;
    QByteArray data;
    StoredFont font;
    StoredPen pen;
    StoredBrush brush;
};

// A second class, so that streams can hold more than one kind.
class OtherComponent : public TestComponent {
    Q_OBJECT
public:
    using TestComponent::TestComponent;
};

class TestHost : public swtest::ComponentKeeper {
public:
    // The static_cast assumes every kept object is a TestComponent or a subclass of it.
    TestComponent* at(int i) const { return static_cast<TestComponent*>(objects.at(size_t(i)).get()); }
};

void registerTestClasses();
