#pragma once

#include <QLineEdit>

// A line edit for numbers typed with the decimal comma: a typed "." becomes
// ",", as in a spreadsheet set to the Polish locale.
class DecimalCommaEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DecimalCommaEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
