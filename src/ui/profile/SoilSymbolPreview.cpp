#include "ui/profile/SoilSymbolPreview.h"

#include "model/GeoProfile.h"
#include "pages/Pages.h"
#include "pages/qt/PageOutput.h"
#include "soils/SoilSymbols.h"

#include <QPainter>

namespace {

// The report's profile column: black symbols of 3.3 mm cells, centred on
// the band, the line anchor 0.2 mm below the band's middle.
constexpr double SymbolFontHeightMm = 3.3;
constexpr double AnchorBelowMiddleMm = 0.2;

} // namespace

SoilSymbolPreview::SoilSymbolPreview(QWidget* parent) : QWidget(parent) {
    setObjectName("SymbolPreview");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void SoilSymbolPreview::SetName(const std::string& name) {
    if (name == LayerName)
        return;
    LayerName = name;
    update();
}

void SoilSymbolPreview::SetColour(int32_t colour) {
    if (colour == Colour)
        return;
    Colour = colour;
    update();
}

QSize SoilSymbolPreview::sizeHint() const {
    return {120, 110};
}

void SoilSymbolPreview::paintEvent(QPaintEvent*) {
    // A page the size of the widget: the band of the layer.
    const double widthMm = width() / ZoomPxPerMm;
    const double heightMm = height() / ZoomPxPerMm;
    TVrPages pages;
    pages.Range = TRange{0, 0, widthMm, heightMm};
    pages.BackgroundColor = static_cast<ColorRef>(Colour);
    TVrPage* page = pages.NewPage();
    page->MeasureByBox = false; // as the report measures its text
    page->SetTextJustify(jtMiddle | jtCenter);
    page->Font.SetColor(0);
    page->Font.SetHeight(SymbolFontHeightMm);
    const TGeoProfileItem layer(0.0, LayerName, Colour);
    // The symbol wraps and shrinks within the width it has on the card.
    DrawLayerSymbol(layer, *page, heightMm, heightMm / 2 + AnchorBelowMiddleMm, widthMm / 2,
                    SoilSymbolWidthMm);

    QPainter painter(this);
    RenderPageOnPainter(pages, 0, painter, ZoomPxPerMm);
    // The surface leaves its brush on the painter: the frame is an outline.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
