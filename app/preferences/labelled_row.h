// A control with a label that can be disabled together with it.
#pragma once

#include <QGridLayout>
#include <QLabel>

namespace korva {

// Adds them below the grid's last row, and gives the label.
inline QLabel* AddLabelledRow(QGridLayout& grid, const QString& text, QWidget* control)
{
    auto* label = new QLabel(text);
    label->setBuddy(control);
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(control, row, 1);
    return label;
}

} // namespace korva
