/*
 * Provides a texture browser whose example is a TDevezIvozi shape: each previewed texture is set
 * as that shape's image.
 */
#include "TGBrushImageBrowser.h"

#include "TDevezIvozi.h"

TGBrushImageBrowser::TGBrushImageBrowser(QWidget* parent) : TextureBrowser(parent)
{
    ExampleDevezIvozi = new TDevezIvozi(this);
    ExampleDevezIvozi->SetBounds(9, 10, 75, 75);
    showExample(*ExampleDevezIvozi);
}

void TGBrushImageBrowser::setExampleTexture(const SurfaceTexture& texture)
{
    ExampleDevezIvozi->SetImage(texture);
}
