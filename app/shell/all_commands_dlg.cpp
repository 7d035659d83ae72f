/*
 * Presents the command table in two forms, both sorted by name: a dialog with the commands that
 * are not disabled, and a Markdown reference of those that have a description. In the dialog, each
 * item carries its command's id. ChosenCommand reads that id back, both for the description shown
 * below the list and for the caller.
 */
#include "app/shell/all_commands_dlg.h"

#include "app/commands/command_table.h"
#include "platform/text.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace korva {
namespace {

std::vector<CommandInfo> SortedByName()
{
    // Sorting works on a copy, so the shared table keeps its own order. The comparison ignores
    // case.
    std::vector<CommandInfo> commands(CommandTable().begin(), CommandTable().end());
    std::ranges::sort(
        commands, [](const CommandInfo& a, const CommandInfo& b) { return qstricmp(a.name, b.name) < 0; });
    return commands;
}

} // namespace

CAllCommandsDlg::CAllCommandsDlg(const CommandStates& states, QWidget* owner)
    : Dialog("allCommands", "All Commands", owner), list_(Named<QListWidget>("commands"))
{
    for (const CommandInfo& info : SortedByName()) {
        // Only Disabled hides a command here; every other state lets it be listed.
        if (!info.inAllCommands || states.IsCommandEnabled(info.id) == CommandState::Disabled)
            continue;
        // A command without a host command shows its name alone, without empty parentheses. The
        // shorter format leaves the second argument unused.
        auto* item = new QListWidgetItem(
            Format(*info.hostCommand ? "%s (%s)" : "%s", info.name, info.hostCommand), list_);
        // The row number cannot identify the command, because sorting and skipping have shifted
        // the rows.
        item->setData(Qt::UserRole, static_cast<int>(info.id));
    }
    list_->setMinimumSize(400, 260);

    auto* label = new QLabel("&Command:");
    label->setBuddy(list_);
    auto* description = Named<QLabel>("description");
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignTop);
    // Room for two lines is kept, so that the layout stays steady when the selection moves between
    // short and wrapped descriptions.
    description->setMinimumHeight(2 * fontMetrics().lineSpacing());
    auto* group = new QGroupBox("Description");
    (new QVBoxLayout(group))->addWidget(description);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_, 1);
    layout->addWidget(group);
    layout->addWidget(MakeButtons(HelpContext::AllCommands));

    connect(list_, &QListWidget::currentRowChanged, description,
            [this, description] { description->setText(FindCommand(ChosenCommand())->description); });
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // This must follow the connection above, since the change of the current row is what fills in
    // the first description.
    list_->setCurrentRow(0);
    list_->setFocus();
}

// Exit is always listed, so there is always a current item.
Command CAllCommandsDlg::ChosenCommand() const
{
    return static_cast<Command>(list_->currentItem()->data(Qt::UserRole).toInt());
}

HelpTopic CommandReferenceTopic()
{
    QString markdown =
        "# Command reference\n\nYou can also type a host command and press Enter. Key definition files "
        "name a command by its number.\n\n| Command | Host command | Number | What it does "
        "|\n|---|---|---|---|\n";
    for (const CommandInfo& info : SortedByName()) {
        // No command states are consulted, so the reference also has commands that are disabled at
        // the moment.
        if (*info.description)
            markdown += Format("| %s | %s | %d | %s |\n", info.name, info.hostCommand,
                               static_cast<int>(info.id), info.description);
    }
    return {.fileName = "commands.md", .title = "Command reference", .markdown = markdown};
}

} // namespace korva
