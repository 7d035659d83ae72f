/*
 * Builds a row of label, edit and Browse button and hands back plain pointers to the three
 * widgets, which belong to the layout's parent and not to the PathField. The click handler holds
 * its own copies of the edit pointer and the choice, so the returned struct may be dropped.
 */
#include "app/output/path_field.h"

#include "app/support/path_names.h"
#include "platform/desktop/dialog.h"
#include "platform/environment.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korva {
namespace {

constexpr int kVisibleCharacters = 40;

// The choice is a copy, so a directory or name set for one click does not carry over to the next.
void Browse(QLineEdit& edit, FileChoice choice)
{
    const QString path = NormalizeDirectory(edit.text());
    // A directory opens without a proposed name. C:\OUT\A.TXT opens C:\OUT and proposes A.TXT,
    // unless the name fails its check.
    if (IsExistingDirectory(path)) {
        choice.directory = path;
    } else {
        choice.directory = GetDirectoryPart(path).value_or(QString());
        if (const QString name = GetFileNamePart(path); CheckFileNamePart(name) == PathFault::None)
            choice.name = name;
    }
    if (const QString chosen = ChooseFile(choice, edit.window()); !chosen.isEmpty())
        edit.setText(chosen.toUpper());
}

} // namespace

void PathField::SetEnabled(bool enabled) const
{
    label->setEnabled(enabled);
    edit->setEnabled(enabled);
    browse->setEnabled(enabled);
}

void PathField::SetFocus() const
{
    edit->setFocus();
    edit->end(false);
}

PathField AddPathField(QGridLayout& grid, const QString& name, const QString& label, const QString& button,
                       const FileChoice& choice)
{
    const PathField field{new QLabel(label), Named<QLineEdit>(name),
                          Named<QPushButton>(name + "Browse", button)};
    field.label->setBuddy(field.edit);
    field.edit->setMaxLength(kMaxPathLength);
    field.edit->setMinimumWidth(kVisibleCharacters * field.edit->fontMetrics().averageCharWidth());
    QObject::connect(field.browse, &QPushButton::clicked,
                     [edit = field.edit, choice] { Browse(*edit, choice); });

    // Read once before the widgets are added, since adding them raises the count. An empty
    // QGridLayout already reports one row.
    const int row = grid.rowCount();
    grid.addWidget(field.label, row, 0);
    grid.addWidget(field.edit, row, 1);
    grid.addWidget(field.browse, row, 2);
    return field;
}

} // namespace korva
