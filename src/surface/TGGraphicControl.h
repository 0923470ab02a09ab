#pragma once
// The common base of every object that can stand on a label. A windowless control: a QObject owned
// by its design panel and kept in the panel's z-ordered object list; the panel paints it and hands
// it mouse events. The base owns the geometry and its zoom, `Locked` and `Unselectable`, the
// right-click menu with the object commands, the selection squares, change notification, and the
// hooks through which printing draws the object and steps counters.
#include "document/StoredComponent.h"
#include "document/StoredFont.h"
#include "report/PrintPlacement.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPainter;
class QPicture;
class TBaseReport;
class TGBasePanel;

class TGGraphicControl : public StoredComponent {
    Q_OBJECT
public:
    explicit TGGraphicControl(QObject* owner = nullptr);
    ~TGGraphicControl() override;

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    // Positions and sizes in a file must lie within this many pixels: far beyond any sheet (over
    // 10,000 inches at 96 pixels per inch), yet sums and zoomed values of them stay far inside int.
    static constexpr int MaxCoordinate = 1 << 20;

    // Geometry in design-panel pixels at the current zoom, relative to the label's corner.
    int Left() const { return bounds.left(); }
    int Top() const { return bounds.top(); }
    int Width() const { return bounds.width(); }
    int Height() const { return bounds.height(); }
    QRect BoundsRect() const { return bounds; }
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    void SetBounds(int left, int top, int width, int height);
    void offsetBy(int dx, int dy) override { SetBounds(Left() + dx, Top() + dy, Width(), Height()); }

    int32_t Tag() const { return tag; }
    void SetTag(int32_t value) { tag = value; }
    int Cursor() const { return cursor; }
    void SetCursor(int value) { cursor = value; }
    QString Hint() const { return hint; }
    void SetHint(const QString& value) { hint = value; }
    bool Locked() const { return locked; }
    void SetLocked(bool value);
    bool Unselectable() const { return unselectable; }
    void SetUnselectable(bool value);
    bool Visible() const { return visible; }
    void SetVisible(bool value);

    float Zoom() const { return zoom; }
    virtual void SetZoom(float newZoom);
    // Takes the zoom the geometry already is at, without rescaling: objects placed, pasted, cloned
    // or read on a zoomed panel.
    void AdoptZoom(float value) { zoom = value; }
    // Asks the panel to repaint the object (and its selection squares).
    void Invalidate() const;

    // The design panel this object stands on, or nothing.
    TGBasePanel* Panel() const;

    // Called on a double-click while this is the only selected object, instead of the menu.
    std::function<void(TGGraphicControl*)> OnEdit;

    // Hooks of the kinds.
    virtual void CheckBounds();
    // Sets every ticked entry of the object menu (and its availability) from its function; runs
    // each time the menu opens.
    void UpdatePopupChecks();
    // A checkable entry whose tick follows `checked`, and whose availability follows `enabled` when
    // given, each time the menu opens: the one way every kind's ticks are kept right.
    QAction* addTicked(QMenu& menu, const QString& caption, std::function<void()> command,
                       std::function<bool()> checked, std::function<bool()> enabled = {});
    virtual void SetObjectFont(const StoredFont&) {}
    // The text an object shows for the text it holds: the one place where merge fields (<<Name>>)
    // take the values of the record being printed. Without a record (on the design panel) the
    // text shows as typed. Every kind that shows text draws what this gives.
    QString ShownText(const QString& text) const;
    // The same for text held as lines; a line that only merge fields filled, and that the record
    // leaves empty, is left out.
    QStringList ShownLines(const QStringList& lines,
                           qsizetype maxLines = std::numeric_limits<qsizetype>::max()) const;
    // The same for text inside a markup (rich text's RTF): the values as `escape` writes them.
    QString ShownMarkup(const QString& text, const std::function<QString(const QString&)>& escape) const;
    // Another record is being printed: a kind that keeps a layout of its text drops it here.
    virtual void MergeRecordChanged() {}
    virtual void AdvanceCounter() {}
    // For counters that continue from one print run to the next: after a job, the first number
    // not yet printed (nothing for kinds that count nothing), and making it the starting number.
    virtual std::optional<int32_t> NextCounterStart() const { return std::nullopt; }
    virtual void ContinueCounterAt(int32_t) {}
    virtual void ResetCounter() {}
    // Whether the object may draw differently from one label of a job to the next (a counter's
    // number). A job draws the objects that do not once and reuses that drawing on every label.
    virtual bool ChangesPerLabel() const { return false; }
    // Draws the object through the report canvas; offsets are the label's corner on the page, in inches.
    // Where this object lands for PrintObject (the design is at zoom 1 while printing).
    PrintPlacement printPlacement(const TBaseReport& Report, double XOffset, double YOffset) const
    {
        return PrintPlacement::of(Report, BoundsRect(), XOffset, YOffset);
    }
    virtual void PrintObject(TBaseReport& Report, double XOffset, double YOffset);
    // Why the object would not print as the user means it (data it cannot show); empty when it would.
    virtual QString PrintProblem() const { return {}; }
    // What a label file holding this object cannot do, said in a few words ("a barcode"): a kind
    // the Windows program does not know. Empty for the kinds it knows.
    virtual QString FileNote() const { return {}; }
    // What `draw` paints on the object's Width x Height pixels (at zoom 1 while printing), recorded
    // as a picture: texts print this way, exactly as the screen draws them, stretched over the box.
    QPicture recordPicture(const std::function<void(QPainter&)>& draw) const;
    void printRecorded(TBaseReport& Report, double XOffset, double YOffset,
                       const std::function<void(QPainter&)>& draw) const;
    // Draws the object with the painter's origin at the object's top-left corner.
    virtual void Paint(QPainter& painter);

    // The panel's paint pass for this object: the object itself, then its selection squares.
    void paintOn(QPainter& panelPainter);
    void DrawSelectionSquares(QPainter& panelPainter) const;

    void NotifyChanged();
    void PostHandleUpdate();

    // The object menu, built on its first use: a design of many objects costs no menus until one is asked
    // for.
    QMenu* ObjectMenu() const;
    bool MenuBuilt() const { return objectMenu != nullptr; }
    void ShowObjectMenu(const QPoint& globalPos);

    // Object commands.
    void BringToFront();
    void SendToBack();
    void CutObject();
    void CopyObject();
    void DeleteObject();
    TGGraphicControl* Clone();
    void ToggleLocked() { SetLocked(!locked); }
    void CenterVertically();
    void CenterHorizontally();

    // The last object on the panel of this object's class or one derived from it.
    TGGraphicControl* FindNewestOfKind() const;

    static QString TrimLeftSpaces(const QString& s);
    static QString TrimRightSpaces(const QString& s);
    static QString TrimSpaces(const QString& s) { return TrimLeftSpaces(TrimRightSpaces(s)); }

protected:
    // The size a kind starts with, before it is placed or read: not a change of bounds.
    void setInitialSize(int width, int height) { bounds.setSize(QSize(width, height)); }
    // Fills the object menu when it is first needed; each kind calls its base, then adds a
    // separator and its own items.
    virtual void BuildMenu(QMenu& menu);

private:
    void boundsChanged(const QRect& oldBounds);

    QRect bounds{0, 0, 0, 0};
    int32_t tag = 0;
    int cursor = 0;
    QString hint;
    bool locked = false;
    bool unselectable = false;
    bool visible = true;
    float zoom = 1.0f;
    bool boundsCheckBusy = false;
    QRect lastBounds; // empty until the first CheckBounds
    bool lastBoundsSet = false;
    mutable std::unique_ptr<QMenu> objectMenu;
    struct TickedEntry {
        QPointer<QAction> action;
        std::function<bool()> checked;
        std::function<bool()> enabled;
    };
    std::vector<TickedEntry> tickedEntries;
};
