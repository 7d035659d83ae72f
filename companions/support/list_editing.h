// What the dialogs that edit a list have in common.
#pragma once

#include <QLayout>
#include <QPushButton>

namespace korva {

// The list, with a column of buttons at its right. Enter stays with the dialog's default button.
QLayout* ListWithButtons(QWidget* list, const QList<QPushButton*>& buttons);

// Tells why the dialog cannot do what was asked, under the dialog's own title.
void Warn(QWidget& dialog, const QString& text);

} // namespace korva
