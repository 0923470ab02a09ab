#pragma once
// The special-effect text's "Symbol Selector": one of the installed symbol fonts (a Wingdings
// first where there is one) and its 224 characters, codes 32 to 255, in a list of 15 columns. The
// caller reads the chosen character and font name after "Ok". With no symbol font installed it
// says so and ends at once (NoSymbolFonts()); the caller then does not show it.
#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

class TZerizErorGetSymbol : public QDialog {
    Q_OBJECT
public:
    static constexpr int FirstCode = 32, CodeCount = 224, Columns = 15, RowHeight = 26, ListPointSize = 18;

    explicit TZerizErorGetSymbol(QWidget* parent = nullptr);

    // Fills the font list from the installed symbol fonts.
    void LoadFontsList();
    bool NoSymbolFonts() const { return noFonts; }
    // The character last clicked (empty when none) and the font name last chosen.
    QString ChosenCharacter() const { return chosenCharacter; }
    QString ChosenFont() const { return chosenFont; }
    // "Ok" or a double click: closes with Ok once a font or a character is known.
    void CopyCharButtonClick();

    QComboBox* SymbolSets;
    QListWidget* SymbolList;
    QPushButton* CopyCharButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fontChosen(int index);
    void rememberCurrent();

    QString chosenCharacter, chosenFont;
    bool noFonts = false;
};
