#pragma once
// The texture picker of the multi-purpose shapes: its example is a shape, 75 x 75 pixels at
// (9, 10) until the caller copies its own shape into it.
#include "TextureBrowser.h"

class TDevezIvozi;

class TGBrushImageBrowser : public TextureBrowser {
    Q_OBJECT
public:
    explicit TGBrushImageBrowser(QWidget* parent = nullptr);

    TDevezIvozi* ExampleDevezIvozi; // owned by the dialog

protected:
    void setExampleTexture(const SurfaceTexture& texture) override;
};
