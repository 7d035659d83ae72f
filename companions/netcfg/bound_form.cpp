/*
 * Builds form rows whose controls write each change straight into a text field that the caller
 * supplies, with no confirming step. The other methods find a row's label through its control, so
 * they need a control that has a labelled row in this form.
 */
#include "companions/netcfg/bound_form.h"

#include "include/text_field.h"
#include "platform/text.h"

#include <QLabel>

namespace korva {

BoundForm::BoundForm(const QString& name) : layout_(new QFormLayout(this))
{
    setObjectName(name);
}

// The connection keeps a reference to the field, which must therefore outlive the control.
QLineEdit* BoundForm::AddText(const QString& name, const QString& label, TextField& field)
{
    auto* edit = Named<QLineEdit>(name, DecodeText(FieldText(field)));
    edit->setMaxLength(kCommFieldSize - 1);
    connect(edit, &QLineEdit::textChanged, this,
            [&field](const QString& text) { SetField(field, text.toStdString()); });
    AddRow(label, edit);
    return edit;
}

QComboBox* BoundForm::AddNames(const QString& name, const QString& label, TextField& field,
                               const QStringList& names)
{
    auto* box = Named<QComboBox>(name);
    const QString current = DecodeText(FieldText(field));
    box->addItems(names);
    if (!current.isEmpty() && !names.contains(current, Qt::CaseInsensitive))
        box->addItem(current);
    // The match ignores case. The signal is connected only afterwards, so filling the box does not
    // overwrite the field.
    box->setCurrentIndex(box->findText(current, Qt::MatchFixedString));
    connect(box, &QComboBox::currentTextChanged, this,
            [&field](const QString& text) { SetField(field, text.toStdString()); });
    AddRow(label, box);
    return box;
}

void BoundForm::EnableRow(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    layout_->labelForField(control)->setEnabled(enabled);
}

// A null label clears the text and hides the row.
void BoundForm::LabelRow(QWidget* control, const char* label)
{
    static_cast<QLabel*>(layout_->labelForField(control))->setText(label);
    ShowRow(control, label != nullptr);
}

QString BoundForm::LabelOf(QWidget* control) const
{
    return static_cast<QLabel*>(layout_->labelForField(control))->text();
}

} // namespace korva
