#include "app/output/file_exists_dlg.h"

#include "platform/desktop/dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace korva {
namespace {

constexpr int kPathColumns = 56;
constexpr int kIndent = 16;

constexpr std::pair<const char*, const char*> kExplanations[] = {
    {"Replace", "-  Write over the existing file"},
    {"Append", "-  Append to the end of the existing file"},
    {"Rename", "-  Specify a new file name"},
};

constexpr std::pair<const char*, FileExistsChoice> kButtons[] = {
    {"&Append", FileExistsChoice::Append},
    {"&Replace", FileExistsChoice::Replace},
    {"Re&name", FileExistsChoice::Rename},
};

// A long path goes on to a second line at a backslash.
QString OnTwoLines(QString path)
{
    const qsizetype backslash = path.lastIndexOf('\\', kPathColumns);
    return path.size() > kPathColumns && backslash > 0 ? path.insert(backslash, '\n') : path;
}

class CFileExistsDlg : public Dialog {
public:
    CFileExistsDlg(const QString& path, Text caption, QWidget* owner)
        : Dialog("fileExists", LoadText(caption), owner)
    {
        auto* name = Named<QLabel>("path", OnTwoLines(path.toLower()));
        name->setTextFormat(Qt::PlainText);
        name->setIndent(kIndent);

        auto* options = new QGridLayout;
        options->setContentsMargins(kIndent, 0, kIndent, kIndent / 2);
        options->setColumnStretch(1, 1);
        for (int row = 0; const auto& [option, explanation] : kExplanations) {
            options->addWidget(new QLabel(option), row, 0);
            options->addWidget(new QLabel(explanation), row++, 1);
        }

        auto* buttons = new QDialogButtonBox;
        for (const auto& [label, choice] : kButtons) {
            QPushButton* button = buttons->addButton(label, QDialogButtonBox::ActionRole);
            button->setObjectName(QString(label).remove('&').toLower());
            connect(button, &QPushButton::clicked, this,
                    [this, code = static_cast<int>(choice)] { done(code); });
        }

        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(new QLabel("The specified file already exists:"));
        layout->addWidget(name);
        layout->addSpacing(kIndent / 2);
        layout->addWidget(new QLabel("You have three options:"));
        layout->addLayout(options);
        layout->addWidget(buttons);
    }

    void reject() override { done(static_cast<int>(FileExistsChoice::Escaped)); }
};

} // namespace

FileExistsChoice RunFileExistsDlg(const QString& path, Text caption, QWidget* owner)
{
    return static_cast<FileExistsChoice>(CFileExistsDlg(path, caption, owner).exec());
}

} // namespace korva
