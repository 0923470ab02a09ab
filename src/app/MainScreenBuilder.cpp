/*
 * Builds the main window's widgets into a MainScreenUi without connecting any commands. build
 * makes the central column and fills it from top to bottom with the tool bar, the top strip, the
 * scrolling design area, the bottom strip and the bottom bar. It then adds the File, Edit and Help
 * menus to the window's menu bar. Each builder stores the widgets it makes in the MainScreenUi
 * fields that build and the command classes read later. The helpers give buttons and actions their
 * object names, tool tips and glyphs, with each glyph drawn from an SVG resource at fixed sizes
 * and given a faded twin for the disabled state.
 */
#include "MainScreenBuilder.h"

#include "AppResources.h"
#include "DesignCanvas.h"
#include "surface/TGHandle.h"
#include "surface/TGStickwellPanel32.h"
#include "surface/TGraphicPanel.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One tool of the tool bar. state is both the button's id in the tool group and its key in
// ToolButtons, name is its object name, hint is its tool tip, and glyph names its picture under
// :/glyphs.
struct ToolDefinition {
    TLPanelState state;
    const char* name;
    const char* hint;
    const char* glyph;
};

// In tool bar order. "\r" in a hint is a line break.
constexpr ToolDefinition tools[] = {
    {psPointing, "Pointerbutton", "Selection tool", "pointer"},
    {psLabel, "DrawLabelButton", "Text tool", "text"},
    {psMultiLineLabel, "DrawMLTextButton", "Multi-line text tool", "multiline"},
    {psCounterLabel, "DrawCounterbutton", "Counter tool", "counter"},
    {psSymbolLabel, "DrawSymbolButton", "Symbol tool", "symbol"},
    {psRectangle, "DrawRectanglebutton", "Rectangle tool", "rectangle"},
    {psEllipse, "DrawEllipseButton", "Ellipse tool", "ellipse"},
    {psRoundRectangle, "DrawRoundrectbutton", "Round Rectangle tool", "roundrect"},
    {psLine, "DrawLinebutton", "Line Tool", "line"},
    {psImage, "DrawImageButton", "Clip Art Tool", "clipart"},
    {psDevezIvozi, "DrawDevezivozi", "Devezivozi tool \rMulti-purpose shapes and surfaces", "devezivozi"},
    {psRichLabel, "DrawRichText", "Rich Text tool \rMixed fonts, colors and styles", "richtext"},
    {psZerizEror, "DrawZerizErorButton",
     "ZerizEror tool \rSpecial Effects Text - fill with gradients or bitmaps", "zerizeror"},
    {psCircleText, "DrawCircleTextbutton", "CircleText Tool \rCircular or semi-circular text using any font",
     "circletext"},
    {psBarcode, "DrawBarcodeButton", "Barcode tool \rBarcodes and QR codes", "barcode"},
};

// Tool tips break lines on "\n", so each "\r" of a hint is turned into one; the text is read as
// Latin-1.
QString hintText(const char* hint)
{
    return QString::fromLatin1(hint).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Qt greys a disabled icon by darkening its colours, which leaves a grey glyph such as the
// multi-line tool's looking as it does when enabled: a disabled glyph is drawn faded instead.
QPixmap fadedGlyph(const QPixmap& drawn)
{
    // Converted to 32-bit ARGB so each scan line can be walked as an array of QRgb, one per pixel.
    QImage image = drawn.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The grey level is squeezed into 128..255, so black (0) becomes 128 and white (255)
            // stays 255. The alpha keeps 3/10 of its value, so a fully opaque 255 becomes 76.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 10);
        }
    }
    return QPixmap::fromImage(image);
}

QIcon glyph(const char* name)
{
    // The SVG is loaded once and then rendered at each size below.
    const QIcon drawn(QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(name)));
    // Drawn at the sizes the bars use (48 for HiDPI screens), each with its faded twin.
    QIcon icon;
    for (const int side : {18, 24, 48}) {
        const QPixmap normal = drawn.pixmap(QSize(side, side));
        // Normal and Disabled pixmaps are added for every size, so Qt can pick the nearest size
        // for either state.
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(fadedGlyph(normal), QIcon::Disabled);
    }
    return icon;
}

QToolButton* toolButton(const char* name, const char* hint, const char* glyphName, bool checkable)
{
    // The button has no parent yet; it is owned by the widget whose layout it is later added to.
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hintText(hint));
    b->setIcon(glyph(glyphName));
    // A 24-pixel icon in a 32-pixel button. Tools and toggles are checkable, so they stay down
    // while active.
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(32, 32);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    // Keys stay with the design panel.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QFrame* separator()
{
    // A vertical sunken line, 28 pixels high, so it fits the 38-pixel tool bar inside its 3-pixel
    // top and bottom margins.
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(28);
    return line;
}

// The thin raised bar above and below the design area.
QWidget* strip(const char* name, TGraphicPanel::TAlign align)
{
    // A TGraphicPanel aligned to the top or the bottom and fixed at StripHeight, which is 9
    // pixels.
    auto* bar = new TGraphicPanel;
    bar->setObjectName(QLatin1String(name));
    bar->SetAlign(align);
    bar->setFixedHeight(MainScreenBuilder::StripHeight);
    return bar;
}

QPushButton* barButton(const char* name, const char* caption, const char* glyphName)
{
    // An "&" in the caption marks the Alt key letter, so "&Save" gives Alt+S. The 34-pixel minimum
    // height fits the 51-pixel bar inside its 6-pixel margins.
    auto* b = new QPushButton(glyph(glyphName), QString::fromLatin1(caption));
    b->setObjectName(QLatin1String(name));
    b->setIconSize(QSize(20, 20));
    b->setMinimumSize(96, 34);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QAction* item(QMenu* menu, const char* caption, const char* name)
{
    // The menu takes ownership of the new action, which gets the given object name as well as its
    // caption.
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QLatin1String(name));
    return a;
}

} // namespace

void MainScreenBuilder::build(QMainWindow& window, MainScreenUi& ui)
{
    // Called before any builder, since the bars load their glyphs from :/glyphs resource paths.
    initAppResources();
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("MainScreenContents"));
    auto* column = new QVBoxLayout(central);
    // No margins or spacing, so the bars and strips sit edge to edge.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    window.setCentralWidget(central);

    // The builders only create widgets and fill the ui fields, and the column adds those fields
    // afterwards, so the builders must run before the addWidget calls.
    buildToolBar(window, ui);
    buildDesignArea(window, ui);
    buildBottomBar(ui);
    column->addWidget(ui.ToolBar);
    column->addWidget(ui.TopStrip);
    // With a stretch factor of 1, the design area takes all the height that the fixed-height bars
    // and strips leave.
    column->addWidget(ui.DesignArea, 1);
    column->addWidget(ui.BottomStrip);
    column->addWidget(ui.BottomBar);
    // The menus go on the window's menu bar, not in the column.
    buildMenus(window, ui);
}

void MainScreenBuilder::buildToolBar(QMainWindow& window, MainScreenUi& ui)
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setFixedHeight(ToolBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(1);

    // The group is parented to the window and is exclusive, so one tool is down at a time; each
    // button's id is its TLPanelState.
    ui.ToolGroup = new QButtonGroup(&window);
    ui.ToolGroup->setExclusive(true);
    for (const ToolDefinition& t : tools) {
        QToolButton* b = toolButton(t.name, t.hint, t.glyph, true);
        // A tool whose object kind this build does not have would draw nothing: offer it greyed.
        b->setEnabled(t.state == psPointing || TGStickwellPanel32::kind(t.state) != nullptr);
        // ToolButtons is indexed by panel state.
        ui.ToolButtons[t.state] = b;
        ui.ToolGroup->addButton(b, t.state);
        row->addWidget(b);
        // Selection apart from the drawing tools, the plain shapes apart from the special ones.
        if (t.state == psPointing || t.state == psSymbolLabel || t.state == psImage) {
            row->addSpacing(4);
            row->addWidget(separator());
            row->addSpacing(4);
        }
    }
    // The selection tool starts pressed.
    ui.ToolButtons[psPointing]->setChecked(true);

    row->addSpacing(4);
    row->addWidget(separator());
    row->addSpacing(6);
    // One hint serves the magnifier, both arrows and the percentage.
    const QString zoomHint =
        QStringLiteral("Press plus (+) or minus (-) to \rincrease or decrease the zoom percentage")
            .replace('\r', '\n');
    auto* magnifier = new QLabel;
    magnifier->setObjectName(QStringLiteral("ZoomGlyph"));
    magnifier->setPixmap(glyph("zoom").pixmap(QSize(18, 18)));
    magnifier->setToolTip(zoomHint);
    row->addWidget(magnifier);
    auto* spinner = new QVBoxLayout;
    spinner->setSpacing(0);
    spinner->setContentsMargins(0, 0, 0, 0);
    ui.ZoomSpinnerUp = new QToolButton;
    ui.ZoomSpinnerUp->setObjectName(QStringLiteral("ZoomSpinnerUp"));
    ui.ZoomSpinnerDown = new QToolButton;
    ui.ZoomSpinnerDown->setObjectName(QStringLiteral("ZoomSpinnerDown"));
    // Two 18 × 15 arrow buttons stacked in a column form a spinner 30 pixels high.
    for (QToolButton* b : {ui.ZoomSpinnerUp, ui.ZoomSpinnerDown}) {
        b->setArrowType(b == ui.ZoomSpinnerUp ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(18, 15);
        b->setToolTip(zoomHint);
        b->setFocusPolicy(Qt::NoFocus);
        spinner->addWidget(b);
    }
    row->addLayout(spinner);
    // The label starts at 100%, and its fixed width of 40 keeps the tool bar from shifting as the
    // percentage changes.
    ui.ZoomLabel = new QLabel(QStringLiteral("100%"));
    ui.ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    ui.ZoomLabel->setToolTip(zoomHint);
    ui.ZoomLabel->setFixedWidth(40);
    ui.ZoomLabel->setAlignment(Qt::AlignCenter);
    QFont zoomFont(QStringLiteral("Arial"), 10);
    zoomFont.setBold(true);
    ui.ZoomLabel->setFont(zoomFont);
    row->addWidget(ui.ZoomLabel);

    row->addSpacing(4);
    row->addWidget(separator());
    row->addSpacing(4);
    // The three toggles are checkable tool buttons outside the tool group, so each keeps its own
    // state.
    ui.ShowGrid = toolButton("ShowGrid", "Show grid toggle", "grid", true);
    ui.SnapToGrid = toolButton("SnapToGrid", "Snap to Grid toggle", "snap", true);
    ui.ShowArt = toolButton("ShowArt", "Show art toggle", "art", true);
    row->addWidget(ui.ShowGrid);
    row->addWidget(ui.SnapToGrid);
    row->addWidget(ui.ShowArt);
    // The stretch keeps every control packed to the left.
    row->addStretch();
    ui.ToolBar = bar;
}

void MainScreenBuilder::buildDesignArea(QMainWindow& window, MainScreenUi& ui)
{
    // The strips go above and below the design area; build puts them on either side of it in the
    // column.
    ui.TopStrip = strip("TopStrip", TGraphicPanel::alTop);
    ui.BottomStrip = strip("BottomStrip", TGraphicPanel::alBottom);

    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("DesignArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Not resizable, so the canvas keeps its own size and the scroll area adds scroll bars when
    // the canvas is larger than the view. The canvas sits at the top left.
    area->setWidgetResizable(false);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setFocusPolicy(Qt::NoFocus);
    // Base and Window are both white and the viewport fills its own background, so the area around
    // the canvas shows white.
    area->setBackgroundRole(QPalette::Base);
    QPalette white = area->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);
    area->viewport()->setAutoFillBackground(true);

    auto* canvas = new DesignCanvas;
    ui.LabelPanel = new TGStickwellPanel32;
    ui.LabelPanel->setObjectName(QStringLiteral("LabelPanel"));
    // The design panel is placed on the canvas at PanelLeft, PanelTop, which is (21, 20).
    canvas->setPanel(ui.LabelPanel, PanelLeft, PanelTop);
    area->setWidget(canvas);
    canvas->watchViewport(area->viewport());
    TGStickwellPanel32* panel = ui.LabelPanel;
    // A press on the canvas outside the panel clears the panel's selection. The panel is the
    // connection's context, so the connection ends when the panel is destroyed.
    QObject::connect(canvas, &DesignCanvas::emptyAreaPressed, panel,
                     [panel] { panel->SelectionHandle()->ClearSelection(); });
    ui.DesignArea = area;

    // Rich-text labels find their layout engine by this name on the window that owns them.
    ui.MasterRichText = new QTextEdit(&window);
    // Parented to the window and hidden, and never put in a layout.
    ui.MasterRichText->setObjectName(QStringLiteral("MASTERWPRICHTEXT"));
    ui.MasterRichText->hide();
}

void MainScreenBuilder::buildBottomBar(MainScreenUi& ui)
{
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("BottomBar"));
    bar->setFixedHeight(BottomBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(8);
    // Print, Quick tips, Save and Cancel sit left of the stretch; Help, the mouse help button and
    // Exit sit on the right.
    ui.PrintButton = barButton("PrintButton", "&Print/Preview", "print");
    ui.QuickTipsButton = barButton("QuickTipsButton", "Quick tips", "tips");
    ui.SaveButton = barButton("SaveButton", "&Save", "save");
    ui.CancelButton = barButton("CancelButton", "&Cancel", "cancel");
    ui.HelpButton = barButton("HelpButton", "Help", "help");
    ui.ExitButton = barButton("ExitButton", "E&xit", "exit");
    // A tool button rather than a bar button, so it shows only the glyph, with its hint as tool
    // tip.
    ui.MouseHelpButton = new QToolButton;
    ui.MouseHelpButton->setObjectName(QStringLiteral("MouseHelpButton"));
    ui.MouseHelpButton->setIcon(glyph("whatsthis"));
    ui.MouseHelpButton->setIconSize(QSize(22, 22));
    ui.MouseHelpButton->setFixedSize(36, 34);
    ui.MouseHelpButton->setFocusPolicy(Qt::NoFocus);
    ui.MouseHelpButton->setToolTip(
        QStringLiteral("Click here, then click anything in the window to see what it does"));
    // Save and Cancel start hidden. They are still added to the row, so showing them puts them
    // between Quick tips and the stretch.
    ui.SaveButton->hide();
    ui.CancelButton->hide();
    row->addWidget(ui.PrintButton);
    row->addWidget(ui.QuickTipsButton);
    row->addWidget(ui.SaveButton);
    row->addWidget(ui.CancelButton);
    row->addStretch();
    row->addWidget(ui.HelpButton);
    row->addWidget(ui.MouseHelpButton);
    row->addWidget(ui.ExitButton);
    ui.BottomBar = bar;
}

void MainScreenBuilder::buildMenus(QMainWindow& window, MainScreenUi& ui)
{
    QMenuBar* bar = window.menuBar();
    ui.FileMenu = bar->addMenu(QStringLiteral("&File"));
    ui.FileMenu->setObjectName(QStringLiteral("FileMenu"));
    ui.NewMenu = ui.FileMenu->addMenu(QStringLiteral("&New"));
    ui.NewMenu->setObjectName(QStringLiteral("NewMenu"));
    ui.NewFromTemplate = item(ui.NewMenu, "From Template", "NewFromTemplate");
    ui.NewUserDefined = item(ui.NewMenu, "User Defined Layout", "NewUserDefined");
    // Ctrl+N, Open and Print take the platform's standard keys; Save, Save As, Exit, Undo and Redo
    // get fixed Ctrl combinations.
    ui.NewFromTemplate->setShortcut(QKeySequence::New);
    ui.Open = item(ui.FileMenu, "&Open", "Open");
    ui.Open->setShortcut(QKeySequence::Open);
    ui.Delete = item(ui.FileMenu, "&Delete", "Delete");
    ui.FileMenu->addSeparator();
    ui.Save = item(ui.FileMenu, "Save", "Save");
    ui.Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ui.SaveAs = item(ui.FileMenu, "Save &As...", "SaveAs");
    ui.SaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ui.FileMenu->addSeparator();
    ui.PrintOrPreview = item(ui.FileMenu, "&Print or Preview", "PrintOrPreview");
    ui.PrintOrPreview->setShortcut(QKeySequence::Print);
    ui.FineTuning = item(ui.FileMenu, "Printer Fine &Tuning", "FineTuning");
    ui.PrinterSetup = item(ui.FileMenu, "Printer &Setup", "PrinterSetup");
    // Checkable; MainScreenCommands saves the preferences when this action is triggered.
    ui.ContinueCounters = item(ui.FileMenu, "Continue counters after printing", "ContinueCounters");
    ui.ContinueCounters->setCheckable(true);
    ui.FileMenu->addSeparator();
    ui.Exit = item(ui.FileMenu, "E&xit", "Exit");
    ui.Exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    ui.EditMenu = bar->addMenu(QStringLiteral("&Edit"));
    ui.EditMenu->setObjectName(QStringLiteral("EditMenu"));
    ui.Undo = item(ui.EditMenu, "&Undo", "Undo");
    ui.Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ui.Redo = item(ui.EditMenu, "&Redo", "Redo");
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z.
    ui.Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    ui.EditMenu->addSeparator();
    // The caption is a placeholder until LayoutCommands::SetDefaultFontCaption writes the font
    // into it.
    ui.DefaultFont = item(ui.EditMenu, "&Default Font - ", "DefaultFont");
    ui.ChangeLayoutMenu = ui.EditMenu->addMenu(QStringLiteral("Change Label Layout"));
    ui.ChangeLayoutMenu->setObjectName(QStringLiteral("ChangeLayoutMenu"));
    // The submenu's own action is kept so that SetTemplateCaption can retitle the submenu with the
    // current template.
    ui.ChangeLayout = ui.ChangeLayoutMenu->menuAction();
    ui.ChangeFromTemplate = item(ui.ChangeLayoutMenu, "From Template", "ChangeFromTemplate");
    ui.ChangeUserDefined = item(ui.ChangeLayoutMenu, "User Defined Layout", "ChangeUserDefined");

    ui.HelpMenu = bar->addMenu(QStringLiteral("&Help"));
    ui.HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    ui.Contents = item(ui.HelpMenu, "&Contents", "Contents");
    ui.Contents->setShortcut(QKeySequence(Qt::Key_F1));
    ui.About = item(ui.HelpMenu, "&About", "About");
    ui.Faq = item(ui.HelpMenu, "Frequently Asked Questions", "Faq");
    ui.HelpMenu->addSeparator();
    ui.ShowHints = item(ui.HelpMenu, "Show Hints", "ShowHints");
    ui.ShowHints->setCheckable(true);
    // Hints start switched on.
    ui.ShowHints->setChecked(true);
    ui.Configuration = item(ui.HelpMenu, "Configuration Information", "Configuration");
    ui.Support = item(ui.HelpMenu, "Technical Support", "Support");
    ui.HelpMenu->addSeparator();
    ui.Website = item(ui.HelpMenu, "Visit Our Internet Website", "Website");
}
