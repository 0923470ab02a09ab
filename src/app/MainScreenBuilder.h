#pragma once
// Builds the main window's controls: the tool bar with the fourteen tools, the zoom spinner and
// the three toggles; the decorative strips around the white design area that holds the design
// panel; the bottom bar; and the menus. Only construction: the window connects the commands.
#include "MainScreenUi.h"

class QMainWindow;

class MainScreenBuilder {
public:
    static constexpr int ToolBarHeight = 38;
    static constexpr int StripHeight = 9;
    static constexpr int BottomBarHeight = 51;
    // Where the design panel first stands in the design area.
    static constexpr int PanelLeft = 21, PanelTop = 20;

    static void build(QMainWindow& window, MainScreenUi& ui);

private:
    static void buildToolBar(QMainWindow& window, MainScreenUi& ui);
    static void buildDesignArea(QMainWindow& window, MainScreenUi& ui);
    static void buildBottomBar(MainScreenUi& ui);
    static void buildMenus(QMainWindow& window, MainScreenUi& ui);
};
