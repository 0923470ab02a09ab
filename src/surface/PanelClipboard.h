#pragma once
// Cut, copy, paste and delete for a design panel, through the scratch file "Clipbrd.tmp" in the
// program directory, with the rule that a paste by key or menu within a second of the previous
// one is ignored (a held Ctrl+V must not pile up copies).
#include <QString>
#include <cstdint>

class TGBasePanel;
class TGGraphicControl;
enum class ClipboardKind;

class PanelClipboard {
public:
    explicit PanelClipboard(TGBasePanel& panel);
    // Deletes the scratch file, errors ignored.
    ~PanelClipboard();
    PanelClipboard(const PanelClipboard&) = delete;
    PanelClipboard& operator=(const PanelClipboard&) = delete;

    const QString& file() const { return fileName; }
    // On the selection.
    void operation(ClipboardKind kind);
    // From an object's own menu: on the whole selection when the object is selected, else on the
    // object alone; its paste knows no one-second rule.
    void operation(ClipboardKind kind, TGGraphicControl* object);

private:
    void paste();
    void deleteSelection();

    TGBasePanel& panel;
    QString fileName;
    uint32_t lastPasteTick = 0; // 0: no paste yet
};
