/*
 * Runs the dialog in which buttons are dragged between a palette and the toolbars, and in which
 * the balloon delay is chosen. The category list drives the palette, and a button selected there
 * reaches Select, which shows its description and decides whether a macro can be defined for it.
 * Dragging is left to the ToolbarEditor member, which works for as long as the dialog exists.
 * Changes to the toolbars take effect at once, while the delay is stored only on accept.
 */
#include "app/toolbars/customize_toolbar_dlg.h"

#include "app/commands/command_table.h"
#include "app/support/messages.h"
#include "app/support/settings.h"
#include "app/toolbars/balloon_wnd.h"
#include "app/toolbars/button_palette.h"
#include "app/toolbars/cmd_tool_bar.h"
#include "app/toolbars/define_macro_dlg.h"

#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace korva {
namespace {

constexpr int kDelays[] = {0, 250, 500, 750, 1000, 1500, 2000}; // milliseconds
constexpr int kUsualDelay = 500;
constexpr int kLeastVisibleHeight = 70;
constexpr int kCategoryCharacters = 18;

} // namespace

// The list must not be empty, since its first toolbar supplies the owner window and the button
// style.
CCustomizeToolbarDlg::CCustomizeToolbarDlg(const QList<CCmdToolBar*>& toolbars, CBalloonWnd& balloon)
    : Dialog("customizeToolbar", "Customize Toolbar", toolbars.front()->window()),
      toolbars_(toolbars),
      balloon_(balloon),
      editor_(*this, toolbars),
      description_(Named<QLabel>("description")),
      defineMacro_(Named<QPushButton>("defineMacro", "&Define macro...")),
      helpOn_(Named<QRadioButton>("helpOn", "&On")),
      delay_(Named<QComboBox>("delay"))
{
    auto* categories = Named<QListWidget>("categories");
    categories->addItems(ButtonPalette::CategoryNames());
    // The row height can be measured only once the items are in. One row more than the count
    // leaves some spare height.
    categories->setFixedSize(kCategoryCharacters * fontMetrics().averageCharWidth(),
                             (categories->count() + 1) * categories->sizeHintForRow(0));
    auto* palette = new ButtonPalette(toolbars.front()->Style());

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(categories, 0, 0);
    grid->addWidget(palette, 0, 1);
    grid->addWidget(new QLabel("Select a category, then click a button to see its description. \n"
                               " Drag buttons to Toolbar to add, drag buttons off Toolbar to remove."),
                    1, 0, 1, 2);
    grid->addWidget(MakeDescription(), 2, 0, 1, 2);
    grid->addWidget(MakeButtonHelp(), 3, 0, 1, 2);
    grid->addWidget(MakeButtonColumn(), 0, 2, 4, 1);

    connect(categories, &QListWidget::currentRowChanged, palette, &ButtonPalette::ShowCategory);
    connect(palette, &ButtonPalette::Selected, this, &CCustomizeToolbarDlg::Select);
    // Selecting the first row after the connections are made is what fills the palette at the
    // start.
    categories->setCurrentRow(0);
    categories->setFocus();
}

// The editor keeps the user away from the frame, as modality would if it let the toolbars take part.
int CCustomizeToolbarDlg::exec()
{
    // QDialog::exec() would make the dialog modal and so cut the toolbars off from input. This
    // loop makes the caller wait all the same, until finished is emitted.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
    return result();
}

void CCustomizeToolbarDlg::accept()
{
    // A failure to store the delay is reported, but the dialog closes regardless.
    if (!balloon_.SetDelay(helpOn_->isChecked() ? delay_->currentData().toInt() : CBalloonWnd::kHelpOff))
        ShowMessageWithText(Text::SettingsNotSaved, UserIni().Path(), this);
    Dialog::accept();
}

void CCustomizeToolbarDlg::Place()
{
    // The base class chooses a position first. The dialog then moves down only if it would cover
    // the toolbars and at least 70 pixels remain below them: with a screen bottom of 1079, the
    // toolbars may end at 1009 but not at 1010.
    Dialog::Place();
    const CCmdToolBar* lowest = toolbars_.back();
    const int below = lowest->mapToGlobal(QPoint(0, lowest->height())).y();
    if (y() < below && below + kLeastVisibleHeight <= lowest->screen()->geometry().bottom())
        move(x(), below);
}

QWidget* CCustomizeToolbarDlg::MakeDescription()
{
    description_->setTextFormat(Qt::PlainText);
    auto* group = new QGroupBox(" Description ");
    (new QVBoxLayout(group))->addWidget(description_);
    return group;
}

QWidget* CCustomizeToolbarDlg::MakeButtonHelp()
{
    // Each entry carries its milliseconds as data, by which it is found again; 250 reads "0.25
    // seconds".
    for (const int delay : kDelays)
        delay_->addItem(QString::asprintf("%2.2f seconds", delay / 1000.0), delay);
    auto* off = Named<QRadioButton>("helpOff", "O&ff");
    auto* label = new QLabel("Dela&y before showing:");
    label->setBuddy(delay_);

    auto* group = new QGroupBox("Button Help");
    auto* row = new QHBoxLayout(group);
    row->addWidget(helpOn_);
    row->addWidget(off, 1);
    row->addWidget(label);
    row->addWidget(delay_);

    // Connected before either button is checked, so that starting with Off also disables the
    // delay. Off selects 500 milliseconds, which is then the choice offered when help is turned on
    // again.
    connect(off, &QRadioButton::toggled, this, [this, label](bool isOff) {
        label->setDisabled(isOff);
        delay_->setDisabled(isOff);
        if (isOff)
            delay_->setCurrentIndex(delay_->findData(kUsualDelay));
    });
    // findData gives -1 for a value that is not in the list, and the next line then checks Off.
    delay_->setCurrentIndex(delay_->findData(balloon_.Delay()));
    (delay_->currentIndex() >= 0 ? helpOn_ : off)->setChecked(true);
    return group;
}

QWidget* CCustomizeToolbarDlg::MakeButtonColumn()
{
    auto* close = Named<QPushButton>("close", "&Close");
    auto* reset = Named<QPushButton>("reset", "Re&set to Default");
    connect(defineMacro_, &QPushButton::clicked, this, &CCustomizeToolbarDlg::OnDefineMacro);
    connect(reset, &QPushButton::clicked, this, &CCustomizeToolbarDlg::OnReset);

    QDialogButtonBox* buttons = MakeButtons(HelpContext::Toolbars, QDialogButtonBox::NoButton);
    buttons->setOrientation(Qt::Vertical);
    buttons->addButton(close, QDialogButtonBox::AcceptRole);
    buttons->addButton(defineMacro_, QDialogButtonBox::ActionRole);
    buttons->addButton(reset, QDialogButtonBox::ActionRole);
    close->setDefault(true);
    return buttons;
}

void CCustomizeToolbarDlg::Select(Command command)
{
    selected_ = command;
    const int macro = kButtonMacroCommands.NumberOf(command);
    // Macro numbers count from 1 and the names from 0, so macro 3 has its name at index 2. Zero
    // means that the command is no button macro, and its description comes from the command table.
    description_->setText(macro ? Settings().buttonMacroNames[macro - 1] : FindCommand(command)->description);
    defineMacro_->setEnabled(macro != 0);
}

void CCustomizeToolbarDlg::OnDefineMacro()
{
    CDefineMacroDlg(kButtonMacroCommands.NumberOf(selected_), toolbars_.front()->Style(), this).exec();
    // Selecting the command again shows the new name, which the macro dialog has put into the
    // settings.
    Select(selected_);
}

void CCustomizeToolbarDlg::OnReset()
{
    if (AppMessageBoxById(this, Text::ConfirmToolbarReset, Text::RestoreDefaultButtons, BoxButtons::YesNo,
                          BoxIcon::Warning) != Answer::Yes)
        return;
    // Only the rows given to the dialog are reset, so a hidden second row keeps its layout. The
    // loop ends at the first failure, and rows already reset stay so.
    for (CCmdToolBar* toolbar : toolbars_) {
        if (!toolbar->ResetToDefault())
            return;
    }
}

} // namespace korva
