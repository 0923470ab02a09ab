#pragma once
// The controls of the main window, created by MainScreenBuilder and owned by the window through
// Qt's parent chain. The window and its command classes reach them by these names.
#include "surface/PanelState.h"

#include <array>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QToolButton;
class QWidget;
class TGStickwellPanel32;

struct MainScreenUi {
    // Tool bar
    QWidget* ToolBar = nullptr;
    std::array<QToolButton*, PanelStateCount> ToolButtons{}; // indexed by TLPanelState
    QButtonGroup* ToolGroup = nullptr;
    QToolButton* ZoomSpinnerUp = nullptr;
    QToolButton* ZoomSpinnerDown = nullptr;
    QLabel* ZoomLabel = nullptr;
    QToolButton* ShowGrid = nullptr;
    QToolButton* SnapToGrid = nullptr;
    QToolButton* ShowArt = nullptr;

    // Design area between the two decorative strips
    QWidget* TopStrip = nullptr;
    QWidget* BottomStrip = nullptr;
    QScrollArea* DesignArea = nullptr;
    TGStickwellPanel32* LabelPanel = nullptr;
    QTextEdit* MasterRichText = nullptr; // "MASTERWPRICHTEXT", hidden

    // Bottom bar
    QWidget* BottomBar = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* QuickTipsButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QToolButton* MouseHelpButton = nullptr;
    QPushButton* ExitButton = nullptr;

    // Menus
    QMenu* FileMenu = nullptr;
    QMenu* NewMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ChangeLayoutMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* NewFromTemplate = nullptr;
    QAction* NewUserDefined = nullptr;
    QAction* Open = nullptr;
    QAction* Delete = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* PrintOrPreview = nullptr;
    QAction* FineTuning = nullptr;
    QAction* PrinterSetup = nullptr;
    QAction* Exit = nullptr;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* DefaultFont = nullptr;
    QAction* ChangeLayout = nullptr; // the submenu's own entry, captioned with the template name
    QAction* ChangeFromTemplate = nullptr;
    QAction* ChangeUserDefined = nullptr;
    QAction* Contents = nullptr;
    QAction* About = nullptr;
    QAction* Faq = nullptr;
    QAction* ShowHints = nullptr;
    QAction* ContinueCounters = nullptr;
    QAction* Configuration = nullptr;
    QAction* Support = nullptr;
    QAction* Website = nullptr;
};
