#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

// The soil symbol of a layer drawn as the report's lithological profile
// draws it: subscripts, the Greek pi, the lines one under the other, on the
// layer's colour, as many lines as the band holds. The drawing goes through
// the report's own symbol code and page engine, so what is seen here is
// what is printed.
class SoilSymbolPreview : public QWidget {
    Q_OBJECT
public:
    explicit SoilSymbolPreview(QWidget* parent = nullptr);

    static constexpr double ZoomPxPerMm = 5.0; // a little larger than on paper

    // The layer name in the symbol notation ("#" between lines).
    void SetName(const std::string& name);
    // 0x00BBGGRR
    void SetColour(int32_t colour);
    const std::string& Name() const { return LayerName; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string LayerName;
    int32_t Colour = 0x00FFFFFF;
};
