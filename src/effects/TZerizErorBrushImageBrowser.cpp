/*
 * Gives the texture picker a special-effect text as its example, and puts each texture the picker
 * tries onto that example.
 */
#include "TZerizErorBrushImageBrowser.h"

#include "TGZerizEror.h"

TZerizErorBrushImageBrowser::TZerizErorBrushImageBrowser(QWidget* parent) : TextureBrowser(parent)
{
    ZerizErorExample = new TGZerizEror(this);
    ZerizErorExample->SetBounds(2, 2, 142, 73);
    showExample(*ZerizErorExample);
}

void TZerizErorBrushImageBrowser::setExampleTexture(const SurfaceTexture& texture)
{
    ZerizErorExample->SetImage(texture);
}
