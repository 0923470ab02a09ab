/*
 * Edits a rich-text label's RTF in a dialog. The RTF is read into the QTextDocument of a
 * RichTextPageItem on a graphics scene, and a QGraphicsView shows that page at the label's size
 * and zoom. Two tool bars carry font name, size and colour, style, alignment, clipboard and zoom
 * commands. Each formatting command builds a character or block format and merges it at the caret.
 * Key and mouse releases resync the bars with the caret's format. RTFText returns the bytes first
 * read until the document changes, and only after that writes the document out as RTF.
 */
#include "TRichTextLabelEditor.h"

#include "RichTextPageItem.h"
#include "TGPRichBaseLabel.h"
#include "objects/rtf/RichTextEngine.h"
#include "objects/rtf/RtfReader.h"
#include "objects/rtf/RtfWriter.h"
#include "platform/Arithmetic.h"
#include "platform/ScreenMetrics.h"
#include "surface/ColorCombo.h"
#include "surface/DialogButtons.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int FontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

} // namespace

TRichTextLabelEditor::TRichTextLabelEditor(const QByteArray& rtf, QSize size, float objectZoom,
                                           std::optional<TColor> background, QWidget* parent)
    : QDialog(parent), original(rtf)
{
    setWindowTitle(QStringLiteral("Rich Text Editor"));
    setObjectName(QStringLiteral("TRichTextLabelEditor"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    buildPanel(rtf, size, objectZoom, background);
    buildLayout();

    // The item takes focus inside the scene and the caret goes to the start of the text; the view
    // then takes keyboard focus and passes keys on to the item.
    text->setFocus();
    QTextCursor start(text->document());
    text->setTextCursor(start);
    panel->setFocus();
    // The tool bar follows the caret: it shows the font where the user clicks or types.
    panel->viewport()->installEventFilter(this);
    // Both are watched: mouse releases reach the viewport, key releases reach the view.
    panel->installEventFilter(this);
    // Run once, so the bars show the format at the start of the text before any click or key.
    syncToolBar();
}

// The text on a page of the label's size at 100 %, shown at the engine's zoom.
void TRichTextLabelEditor::buildPanel(const QByteArray& rtf, QSize size, float objectZoom,
                                      std::optional<TColor> background)
{
    auto* scene = new QGraphicsScene(this);
    text = new RichTextPageItem;
    text->setObjectName(QStringLiteral("WPRichText1"));
    QTextDocument* document = text->document();
    // prepare runs before the RTF is read; Copy and Paste set up their scratch documents the same
    // way.
    RichTextEngine::prepare(*document);
    RtfReader::read(rtf, *document);
    document->setUndoRedoEnabled(true);
    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    scene->addItem(text);

    // The label's pixel box at objectZoom becomes its twips at 100 % and then engine units.
    // pageUnits keeps both sides for fitScene, and the width sets where the text wraps.
    const QSize twips = TGPRichBaseLabel::pageTwips(size, objectZoom, sw::pixelsPerInch());
    pageUnits = QSize(int(twips.width() / RichTextEngine::TwipsPerUnit),
                      int(twips.height() / RichTextEngine::TwipsPerUnit));
    text->setTextWidth(twips.width() / RichTextEngine::TwipsPerUnit);
    // Connected after the read, so loading is not an edit. Each later change makes RTFText write
    // the document and refits the scene to the text.
    connect(document, &QTextDocument::contentsChanged, this, [this] {
        edited = true;
        fitScene();
    });

    panel = new QGraphicsView(scene, this);
    panel->setObjectName(QStringLiteral("WPPanel"));
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No scroll bars; the view's size follows the zoom instead.
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setBackgroundBrush(background ? sw::toQColor(*background) : QColor(Qt::white));
    // One pixel larger each way than the label's box. This is the size at referenceZoom that
    // applyZoom scales from.
    referenceSize = QSize(size.width() + 1, size.height() + 1);
    // Both start at the object's zoom in whole percent, so 0.75 gives 75.
    zoom = referenceZoom = sw::rnd(double(objectZoom) * 100.0);
    panel->setFixedSize(referenceSize);
    applyZoom();
    fitScene();
}

void TRichTextLabelEditor::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    // Two rows, so every tool shows in the editor's first size.
    auto* fonts = new QToolBar(this);
    fonts->setObjectName(QStringLiteral("FontBar"));
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar"));
    buildToolBar(*fonts, *tools);
    layout->addWidget(fonts);
    layout->addWidget(tools);
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PageArea"));
    page->setAutoFillBackground(true);
    page->setBackgroundRole(QPalette::Mid);
    page->setMinimumSize(420, 160);
    auto* pageLayout = new QHBoxLayout(page);
    // The panel keeps its fixed size, centred in an area filled with the palette's Mid colour that
    // grows with the dialog.
    pageLayout->addWidget(panel, 0, Qt::AlignCenter);
    layout->addWidget(page, 1);
    layout->addWidget(addDialogButtons(*this, 40013));
}

bool TRichTextLabelEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Only releases count: by then the caret has moved, so the format read is where the click or
    // key left it.
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease) syncToolBar();
    // Nothing is filtered out; every event still reaches its target.
    return QDialog::eventFilter(watched, event);
}

// Enter in the font boxes applies what was typed there (the boxes do that themselves); it does
// not close the editor.
void TRichTextLabelEditor::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    // Focus can be the combo box itself or its line-edit child, so both are checked.
    if (enter && focus &&
        (fontName->isAncestorOf(focus) || fontSize->isAncestorOf(focus) || focus == fontName ||
         focus == fontSize)) {
        // Accepted and not passed on, so QDialog never treats this Enter as pressing the default
        // button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TRichTextLabelEditor::syncToolBar()
{
    const QTextCharFormat format = currentFormat();
    // Text with no family of its own shows the document's default family, and the same goes for
    // size; a format with no colour shows black.
    const QStringList families = format.fontFamilies().toStringList();
    fontName->setEditText(families.isEmpty() ? Document()->defaultFont().family() : families.first());
    const qreal points = format.hasProperty(QTextFormat::FontPointSize)
                             ? format.fontPointSize()
                             : Document()->defaultFont().pointSizeF();
    // QString::number drops a trailing .0, so 12 pt shows as "12", as in the list.
    fontSize->setCurrentText(QString::number(points));
    fontColor->setColor(format.hasProperty(QTextFormat::ForegroundBrush)
                            ? sw::fromQColor(format.foreground().color())
                            : sw::clBlack);
}

QTextDocument* TRichTextLabelEditor::Document() const
{
    return text->document();
}

QByteArray TRichTextLabelEditor::RTFText() const
{
    const QTextDocument& document = *text->document();
    // Unedited text returns the bytes first read, unchanged.
    if (!edited) return original;
    // An edited document with nothing left in it gives empty RTF rather than the writer's output.
    if (document.isEmpty()) return {};
    return RtfWriter::write(document);
}

void TRichTextLabelEditor::buildToolBar(QToolBar& fonts, QToolBar& bar)
{
    fontName = new QFontComboBox(&fonts);
    fontName->setObjectName(QStringLiteral("FontName"));
    fontName->setToolTip(QStringLiteral("Font"));
    // Starts on the engine's default font; syncToolBar then shows the name at the caret.
    fontName->setCurrentFont(RichTextEngine::defaultFont());
    // textActivated fires when a name is picked or typed and confirmed, not while the user browses
    // the list.
    connect(fontName, &QFontComboBox::textActivated, this, &TRichTextLabelEditor::SetFontFamily);
    fonts.addWidget(fontName);

    fontSize = new QComboBox(&fonts);
    fontSize->setObjectName(QStringLiteral("FontSize"));
    fontSize->setToolTip(QStringLiteral("Font size"));
    fontSize->setEditable(true);
    for (const int points : FontSizes)
        fontSize->addItem(QString::number(points));
    fontSize->setCurrentText(QStringLiteral("10"));
    // Typed sizes go through applyFontSize, which checks them first.
    connect(fontSize, &QComboBox::textActivated, this, &TRichTextLabelEditor::applyFontSize);
    fonts.addWidget(fontSize);

    fontColor = new ColorCombo(&fonts);
    fontColor->setObjectName(QStringLiteral("FontColor"));
    fontColor->setToolTip(QStringLiteral("Font colour"));
    connect(fontColor, &ColorCombo::colorChosen, this, &TRichTextLabelEditor::SetFontColor);
    fonts.addWidget(fontColor);

    // Adds a tool-bar action that calls slot. A shortcut, if one is given, works anywhere in the
    // dialog's window.
    const auto action = [&](const char* name, const QString& caption, const QString& tip, auto slot,
                            const QKeySequence& keys = {}) {
        QAction* a = bar.addAction(caption, this, slot);
        a->setObjectName(QLatin1String(name));
        // The button shares its action's name, so its what's-this note finds it.
        if (QWidget* button = bar.widgetForAction(a)) button->setObjectName(a->objectName());
        a->setToolTip(tip);
        if (!keys.isEmpty()) {
            a->setShortcut(keys);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        return a;
    };
    action("NormalButton", QStringLiteral("N"), QStringLiteral("Normal"), [this] { SetNormal(); });
    // Each style button's letter is drawn in its own style, from a copy of the dialog's font.
    QFont styled = font();
    styled.setBold(true);
    action(
        "BoldButton", QStringLiteral("B"), QStringLiteral("Bold (Ctrl+B)"),
        [this] { SetBold(currentFormat().fontWeight() < QFont::DemiBold); }, QKeySequence::Bold)
        ->setFont(styled);
    styled.setBold(false);
    styled.setItalic(true);
    // Italic and underline toggle from the caret's own format in the same way.
    action(
        "ItalicButton", QStringLiteral("I"), QStringLiteral("Italic (Ctrl+I)"),
        [this] { SetItalic(!currentFormat().fontItalic()); }, QKeySequence::Italic)
        ->setFont(styled);
    styled.setItalic(false);
    styled.setUnderline(true);
    action(
        "UnderlineButton", QStringLiteral("U"), QStringLiteral("Underline (Ctrl+U)"),
        [this] { SetUnderline(!currentFormat().fontUnderline()); }, QKeySequence::Underline)
        ->setFont(styled);
    bar.addSeparator();
    action("LeftButton", QStringLiteral("Left"), QStringLiteral("Align left"),
           [this] { SetAlignment(Qt::AlignLeft); });
    action("RightButton", QStringLiteral("Right"), QStringLiteral("Align right"),
           [this] { SetAlignment(Qt::AlignRight); });
    action("JustifyButton", QStringLiteral("Justify"), QStringLiteral("Justify"),
           [this] { SetAlignment(Qt::AlignJustify); });
    action("CenterButton", QStringLiteral("Center"), QStringLiteral("Centre"),
           [this] { SetAlignment(Qt::AlignHCenter); });
    bar.addSeparator();
    // The text's own keys (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z) stay with the text; these are for the mouse.
    action("CopyButton", QStringLiteral("Copy"), QStringLiteral("Copy"), [this] { Copy(); });
    action("CutButton", QStringLiteral("Cut"), QStringLiteral("Cut"), [this] { Cut(); });
    action("PasteButton", QStringLiteral("Paste"), QStringLiteral("Paste"), [this] { Paste(); });
    bar.addSeparator();
    action("ZoomInButton", QStringLiteral("Zoom In"), QStringLiteral("Zoom In"), [this] { ZoomIn(); });
    action("ZoomOutButton", QStringLiteral("Zoom Out"), QStringLiteral("Zoom Out"), [this] { ZoomOut(); });
}

QTextCharFormat TRichTextLabelEditor::currentFormat() const
{
    return text->textCursor().charFormat();
}

void TRichTextLabelEditor::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = text->textCursor();
    cursor.mergeCharFormat(format);
    // An empty paragraph keeps the format for what is typed into it.
    if (cursor.block().length() <= 1) cursor.mergeBlockCharFormat(format);
    // The changed cursor goes back to the item, and focus returns to the text, so typing carries
    // on after a tool-bar click.
    text->setTextCursor(cursor);
    text->setFocus();
}

void TRichTextLabelEditor::SetBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void TRichTextLabelEditor::SetItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
}

void TRichTextLabelEditor::SetUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeFormat(format);
}

void TRichTextLabelEditor::SetNormal()
{
    QTextCharFormat format;
    // Clears weight, italic, underline and strike-out only; face, size and colour are left as they
    // are.
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    mergeFormat(format);
}

void TRichTextLabelEditor::SetAlignment(Qt::Alignment alignment)
{
    QTextCursor cursor = text->textCursor();
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // A block format, so the alignment applies to every paragraph the caret or selection touches.
    cursor.mergeBlockFormat(format);
    text->setTextCursor(cursor);
    text->setFocus();
}

void TRichTextLabelEditor::SetFontFamily(const QString& family)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    mergeFormat(format);
}

void TRichTextLabelEditor::SetFontSize(qreal points)
{
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
}

void TRichTextLabelEditor::applyFontSize(const QString& typed)
{
    bool ok = false;
    const double points = typed.toDouble(&ok);
    // The text must parse and lie between 1 point and RtfReader::MaxHalfPoints / 2 points;
    // otherwise the size is ignored.
    if (ok && points >= 1 && points <= RtfReader::MaxHalfPoints / 2) SetFontSize(points);
}

void TRichTextLabelEditor::SetFontColor(TColor color)
{
    QTextCharFormat format;
    format.setForeground(sw::toQColor(color));
    mergeFormat(format);
}

void TRichTextLabelEditor::Copy()
{
    const QTextCursor cursor = text->textCursor();
    if (!cursor.hasSelection()) return;
    // As RTF for rich-text programs, as HTML and plain text for the rest.
    QTextDocument selected;
    // The selection is copied into a prepared scratch document, so RtfWriter writes it as a whole
    // document.
    RichTextEngine::prepare(selected);
    QTextCursor(&selected).insertFragment(cursor.selection());
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), RtfWriter::write(selected));
    data->setHtml(cursor.selection().toHtml());
    data->setText(cursor.selection().toPlainText());
    // The clipboard takes ownership of data.
    QGuiApplication::clipboard()->setMimeData(data);
}

void TRichTextLabelEditor::Cut()
{
    // With no selection, Copy does nothing and removeSelectedText removes nothing.
    Copy();
    QTextCursor cursor = text->textCursor();
    cursor.removeSelectedText();
    text->setTextCursor(cursor);
}

void TRichTextLabelEditor::Paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return;
    QTextCursor cursor = text->textCursor();
    // RTF is tried first under three MIME names, and the first one present is read and inserted.
    // HTML, then plain text, are used only when none of the three is present.
    for (const QString& type :
         {QStringLiteral("text/rtf"), QStringLiteral("text/richtext"), QStringLiteral("application/rtf")})
        if (data->hasFormat(type)) {
            QTextDocument pasted;
            RichTextEngine::prepare(pasted);
            RtfReader::read(data->data(type), pasted);
            cursor.insertFragment(QTextDocumentFragment(&pasted));
            text->setTextCursor(cursor);
            return;
        }
    if (data->hasHtml())
        cursor.insertFragment(QTextDocumentFragment::fromHtml(data->html()));
    else if (data->hasText())
        cursor.insertText(data->text());
    text->setTextCursor(cursor);
}

void TRichTextLabelEditor::ZoomIn()
{
    // The bound is checked before the step, so zoom moves by ZoomStep and stays between MinZoom
    // and MaxZoom.
    if (zoom >= MaxZoom) return;
    zoom += ZoomStep;
    applyZoom();
}

void TRichTextLabelEditor::ZoomOut()
{
    if (zoom <= MinZoom) return;
    zoom -= ZoomStep;
    applyZoom();
}

void TRichTextLabelEditor::applyZoom()
{
    // The view keeps its reference proportion: with referenceZoom 100 and a 201 × 101 reference,
    // zoom 150 gives 302 × 152.
    panel->setFixedSize(sw::rnd(double(zoom) * referenceSize.width() / referenceZoom),
                        sw::rnd(double(zoom) * referenceSize.height() / referenceZoom));
    // Zoom percent times the screen's pixels per inch over 96: 100 % is a scale of 1.0 at 96 ppi
    // and 1.5 at 144 ppi.
    const double scale = zoom / 100.0 * sw::pixelsPerInch() / 96.0;
    panel->setTransform(QTransform::fromScale(scale, scale));
}

// The page, or the text where it runs beyond the page, so the caret can always be seen.
void TRichTextLabelEditor::fitScene()
{
    const QRectF page(0, 0, pageUnits.width(), pageUnits.height());
    // Runs at start and on every change, so the scene shrinks back to the page when the text
    // shrinks.
    panel->scene()->setSceneRect(page.united(QRectF(QPointF(0, 0), text->boundingRect().size())));
}
