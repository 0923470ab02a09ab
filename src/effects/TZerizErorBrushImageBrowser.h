#pragma once
// The texture picker of the special-effect text: its example is a special-effect text, 142 x 73
// pixels at (2, 2) until the caller copies its own object into it.
#include "TextureBrowser.h"

class TGZerizEror;

class TZerizErorBrushImageBrowser : public TextureBrowser {
    Q_OBJECT
public:
    explicit TZerizErorBrushImageBrowser(QWidget* parent = nullptr);

    TGZerizEror* ZerizErorExample; // owned by the dialog

protected:
    void setExampleTexture(const SurfaceTexture& texture) override;
};
