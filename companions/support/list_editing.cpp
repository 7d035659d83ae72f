/*
 * Lays out a list beside its buttons and shows a modal warning, for dialogs that edit lists.
 */
#include "companions/support/list_editing.h"

#include "platform/desktop/dialog.h"

#include <QBoxLayout>
#include <QMessageBox>

namespace korva {

QLayout* ListWithButtons(QWidget* list, const QList<QPushButton*>& buttons)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        column->addWidget(button);
    }
    column->addStretch();

    auto* row = new QHBoxLayout;
    row->addWidget(list);
    row->addLayout(column);
    return row;
}

void Warn(QWidget& dialog, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, dialog.windowTitle(), text, QMessageBox::Ok);
    // Qt would otherwise guess the format, and text that looks like HTML would be shown as markup.
    box.setTextFormat(Qt::PlainText);
    SetOwner(box, &dialog);
    box.exec();
}

} // namespace korva
