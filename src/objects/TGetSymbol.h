#pragma once
// The symbol picker (caption "Symbol Selector"): every character of a font, codes 32 to 255, in
// cells of a list; the "Font" button changes the font. The caller reads the chosen code and font
// after "Ok".
#include "document/StoredFont.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TGetSymbol : public QDialog {
    Q_OBJECT
public:
    static constexpr int FirstCode = 32, CodeCount = 224;
    // The list's own point size: the chosen font's size is not copied into it.
    static constexpr int ListPointSize = 16;

    explicit TGetSymbol(const StoredFont& font, QWidget* parent = nullptr);

    // The list's columns for the point size of its font.
    static int columnsFor(int pointSize);
    // Name, size and the style that shows ("Italic " wins over "Bold "), as the font button says.
    static QString fontCaption(const StoredFont& font);

    // The font last chosen in the dialog.
    StoredFont SelectedFont() const { return selectedFont; }
    // The selected character's code, or -1 when none is selected.
    int SelectedCode() const;
    void SetSelectedCode(int code);

    // The font dialog; if confirmed, the list shows the chosen face.
    void FontbuttonClick();

    QPushButton* Fontbutton;
    QListWidget* SymbolList;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showListFont();
    void describeCurrent();

    StoredFont selectedFont;
    QLabel* status;
    bool activated = false;
};
