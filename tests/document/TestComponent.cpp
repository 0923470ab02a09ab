/*
 * Builds TestComponent's property table, with one entry per accessor pair, and registers both test
 * classes with the class registry.
 */
#include "TestComponent.h"

#include "document/ClassRegistry.h"
#include "document/PropertyFactories.h"

const PropertyTable& TestComponent::properties()
{
    using C = TestComponent;
    // A function-local static, so the table is built once on first use and shared by every
    // instance and by OtherComponent. The "Data.Data" entry's dotted name is used exactly as
    // written.
    static const PropertyTable table{
        props::integer("Left", &C::Left, &C::SetLeft),
        props::integer("Top", &C::Top, &C::SetTop),
        props::integer("Count", &C::Count, &C::SetCount, 0),
        props::boolean("Flag", &C::Flag, &C::SetFlag),
        props::boolean("Shown", &C::Shown, &C::SetShown, true),
        props::enumeration("Mood", &C::Mood, &C::SetMood, tmCalm),
        props::set("Styles", {"stA", "stB", "stC"}, &C::Styles, &C::SetStyles, 0),
        props::color("Color", &C::Color, &C::SetColor, sw::clBlack),
        props::cursor("Cursor", &C::Cursor, &C::SetCursor, 0),
        props::floating("Ratio", &C::Ratio, &C::SetRatio),
        props::floating("Scale", &C::Scale, &C::SetScale),
        props::text<C>("Caption", &C::Caption, &C::SetCaption),
        props::font<C>("Font", &C::Font, &C::SetFont),
        props::pen<C>("Pen", &C::Pen, &C::SetPen),
        props::brush<C>("Brush", &C::Brush, &C::SetBrush),
        props::binary<C>("Data.Data", &C::Data, &C::SetData),
    };
    return table;
}

void registerTestClasses()
{
    // The registry call is a template on the class type, so each class must be registered with its
    // own call.
    ClassRegistry::instance().registerClass<TestComponent>();
    ClassRegistry::instance().registerClass<OtherComponent>();
}
