#pragma once
// The design panel's tools: pointing (select and edit) or one drawing tool per object kind.
enum TLPanelState : int {
    psPointing,
    psLabel,
    psSymbolLabel,
    psCounterLabel,
    psMultiLineLabel,
    psRectangle,
    psEllipse,
    psRoundRectangle,
    psLine,
    psImage,
    psDevezIvozi,
    psRichLabel,
    psZerizEror,
    psCircleText,
    psBarcode
};
constexpr int PanelStateCount = psBarcode + 1;
