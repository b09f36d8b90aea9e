#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include <functional>

class TGeoProfile;
class TGeoProfileItem;

// The profile grid's model: reads the test's profile directly and writes
// every cell edit straight into it. Row r is layer r; one empty row follows
// the last layer. The profile is fetched through a function each time,
// because New and Open replace the test it belongs to.
class ProfileModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColStart,    // top depth, m
        ColName,     // soil symbol text, "#" included
        ColGrading,  // well graded: "tak" / "nie" / not answered
        ColU,        // coefficient of uniformity
        ColCU,       // coefficient C with subscript U
        ColUse,      // "SD " / "FVT " (read only)
        ColCategory, // vane-test soil category (read only)
        ColWspKor,   // vane correction coefficient
        ColumnCount
    };
    static constexpr int ColumnWidths[ColumnCount] = {130, 200, 80, 80, 80, 80, 100, 50}; // px
    static constexpr int HeaderPoints = 8;

    // The grid's face, Tahoma, the same from the first paint on.
    static QFont GridFace();
    // The header's titles: bold, HeaderPoints.
    static QFont HeaderFont();

    // profile: the profile shown, or null (no test yet: no rows).
    ProfileModel(std::function<TGeoProfile*()> profile, std::function<void()> markModified,
                 QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes the typed text into the layer's field and marks the test
    // modified. A text equal to the one the editor started with changes
    // nothing, so confirming a cell never rounds its value to the decimals
    // shown. A new top depth re-sorts the layers; the current cell follows
    // its layer.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // How a cell edit reaches the profile: the page makes it an action of
    // the undo history. Without it the edit is made directly.
    std::function<bool(const std::function<bool()>& change)> Record;

    // The layer shown in a row, or null for the empty last row.
    TGeoProfileItem* LayerAt(int row) const;
    // Sorts the layers and recomputes their sizes; the current cell follows
    // its layer.
    void Normalize();
    // The profile changed behind the model (layers added, deleted, loaded):
    // sets the row count and redraws.
    void Reload();
    // Header captions follow the interface language.
    void Recaption();

    // What a cell shows.
    static QString CellText(const TGeoProfileItem& layer, int column);
    // What the cell editor starts with: the cell text without " m", and an
    // empty text where the cell asks for a value.
    static QString EditText(const TGeoProfileItem& layer, int column);
    // Typing into the grading column: empty = not answered; "1", "tak" or
    // the interface language's yes = well graded, "0", "nie" or its no = not;
    // other text = answered, the answer as it was.
    static void SetGradingFromText(TGeoProfileItem& layer, const QString& text);

private:
    // Only called with a profile present (a row exists).
    TGeoProfile& Profile() const { return *ProfileOf(); }
    std::function<TGeoProfile*()> ProfileOf;
    std::function<void()> MarkModified;
    int ReportedRows = 0; // the row count the views were last told
};
