#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class Document;
class TEngine;
class TProtocol;

// The columns of the readings grid `Tab1`. Their numbers are the ones
// SetReadingCell takes; the first four exist in every test, the vane columns
// only when the test includes vane tests (FVT or SLVT).
enum ReadingsColumn : int {
    ColDepth = 0,       // the row's depth, fixed
    ColBlows = 1,       // N, written
    ColTorque = 2,      // Torque, Nm, written
    ColCorrected = 3,   // NKor, computed
    ColMMax = 4,        // Nm, written
    ColMRMax = 5,       // Nm, written
    ColSpeed = 6,       // rev/min, written
    ColTimeToShear = 7, // min, written
    ColTau = 8,         // TauRes - TauPeak, MPa, computed
    ColIR = 9,          // computed
    ColILAvg = 10,      // computed
    ColILRange = 11,    // ILRes - ILPeak, computed
    ColMu = 12,         // computed
    // The dynamic point resistance, computed, shown on request after the
    // others; never written (SetReadingCell has no such columns).
    ColRd = 13, // r_d, MPa
    ColQd = 14, // q_d, MPa
};
inline constexpr int DpColumnCount = 4;
inline constexpr int VaneColumnCount = 13;
inline constexpr int ColumnKinds = 15; // every ReadingsColumn

// The readings of the current test as a table: one row per step of the depth
// grid (row r is the depth r x ReadingStep, r = 1 .. at least 300), and one
// empty row more when the deepest reading lies in the last of them, so that
// a count typed there adds a row as the probing goes deeper. A model
// column is the ReadingsColumn of the same number, except that the r_d and
// q_d columns, when shown, follow the last column of the test's kind
// (ColumnKind tells). The model
// holds no data of its own: every cell is read from the test when it is
// drawn, and every edit goes through SetReadingCell as one action of the
// document's undo history. The document may replace its test (New); the
// model always reads the current one.
class ReadingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Qt::UserRole + this: the header icon of a column (-1 none, else the
    // index of the DP / FVT / SLVT icon).
    static constexpr int HeaderIconRole = Qt::UserRole + 1;

    explicit ReadingsModel(Document& doc, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Brings the rows and columns in line with the test (its kind, its
    // deepest reading) and redraws every cell and title.
    void Refresh();

    // Shows or hides the two columns of the dynamic point resistance, r_d
    // and q_d (EN ISO 22476-2, with the engine's equipment figures); hidden
    // at first.
    void ShowResistance(bool shown);
    bool ResistanceShown() const { return Resistance; }
    // The ReadingsColumn a model column shows; -1 outside the model.
    int ColumnKind(int column) const;

    // The depth-grid row a model row stands for (the header is row 0 there).
    static int GridRow(int modelRow) { return modelRow + 1; }

    // A cell as drawn ("12,00 obr/min"), or without its unit as the cell
    // editor and the clipboard take it ("12,00"). Empty where the row holds
    // no reading (the depth column excepted).
    QString CellText(int modelRow, int column, bool withUnit = true) const;
    QString ColumnTitle(int column) const;
    // The widest text a cell of the column usually holds, to tell how far
    // the column can shrink on a small screen.
    QString WidestCellText(int column) const;

    // The explanation of a cell that refused what was typed into it, or
    // warns about what it holds (an unusual blow count); empty otherwise.
    // A refusal lasts while the cell still holds the value it kept.
    QString CellProblem(int modelRow, int column) const;
    bool CellRefused(int modelRow, int column) const;
    // Forgets every refusal (another test, an import).
    void ClearRefusals();

    // Empties the cells that hold a typed value, as one action; the number
    // of cells emptied. The depth and the computed columns stay.
    int ClearCells(const QModelIndexList& cells);
    // A reading missed in the field: every reading at the row's depth or
    // deeper moves one depth step down, leaving the row empty. False, and
    // nothing changed, when the deepest reading would leave the grid.
    bool InsertReading(int modelRow);
    // A reading doubled in the field: the row's reading goes and every
    // deeper reading moves one depth step up. False when there was nothing
    // to move (an empty row below the last reading).
    bool DeleteReading(int modelRow);

    // By ReadingsColumn (ColumnKind of a model column).
    static bool IsWritable(int kind);
    static bool IsComputed(int kind);
    static int ColumnWidth(int kind); // px
    static QFont CellFont(int kind);
    static QFont HeaderFont(int kind);
    // Fill of a data cell: by depth, or the colour of the computed columns.
    static QColor CellColour(int gridRow, int kind);
    // Fill of the fixed cells: the header row and the depth column.
    static QColor FixedColour();

signals:
    // After an edit: the refusal or warning to show in the status bar, or
    // an empty text when the value went in without remark.
    void CellEdited(const QString& problem);

private:
    // A refused edit: the cell, why, and the text the cell kept.
    struct Refusal {
        int row;
        int kind;
        QString reason;
        QString kept;
    };
    const Refusal* FindRefusal(int modelRow, int kind) const;
    void ForgetRefusal(int modelRow, int kind);

    TProtocol& Test() const;
    // SetReadingCell, and for the empty row below the grid the reading it
    // needs; a refused text leaves no reading behind.
    bool WriteCell(int modelRow, int kind, const std::string& text);

    // The texts that follow the language, looked up once per refresh
    // rather than once per cell drawn.
    void TranslateTexts();

    // The kinds of the model's columns for the test and the switch.
    std::vector<int> KindsFor(const TProtocol& test) const;

    Document& Doc;
    TEngine& Engine;
    int Rows;
    int Columns;
    bool Resistance = false;
    std::vector<int> Kinds; // ReadingsColumn of each model column
    QString SpeedUnit;      // after the speed, "obr/min"
    QStringList Titles;     // of the columns shown
    std::vector<Refusal> Refusals;
};
