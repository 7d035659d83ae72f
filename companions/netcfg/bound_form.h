// A form whose controls write each change straight into the fields of a record.
#pragma once

#include "include/comm_records.h"
#include "platform/desktop/dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include <utility>

namespace korva {

// The fields must outlive the form. A value that is not among the choices is kept until the user picks one.
class BoundForm : public QWidget {
public:
    using TextField = char[kCommFieldSize];

    explicit BoundForm(const QString& name);

    QLineEdit* AddText(const QString& name, const QString& label, TextField& field);
    QComboBox* AddNames(const QString& name, const QString& label, TextField& field,
                        const QStringList& names);

    template <typename Code>
    QComboBox* AddCodes(const QString& name, const QString& label, Code& field,
                        const QList<std::pair<QString, Code>>& choices)
    {
        auto* box = Named<QComboBox>(name);
        for (const auto& [text, code] : choices)
            box->addItem(text, static_cast<int>(code));
        box->setCurrentIndex(box->findData(static_cast<int>(field)));
        connect(box, &QComboBox::currentIndexChanged, this,
                [box, &field] { field = static_cast<Code>(box->currentData().toInt()); });
        AddRow(label, box);
        return box;
    }

    void AddRow(const QString& label, QWidget* control) { layout_->addRow(label, control); }
    void ShowRow(QWidget* control, bool visible) { layout_->setRowVisible(control, visible); }
    void EnableRow(QWidget* control, bool enabled);
    // A null label hides the row.
    void LabelRow(QWidget* control, const char* label);
    QString LabelOf(QWidget* control) const;

private:
    QFormLayout* layout_;
};

} // namespace korva
