/*
 * Builds a stack of pages from which the user picks a command: a grid of buttons for each
 * category, a grid of macros and a sorted list of the categories' commands. Each page reports its
 * choice through the Selected signal. Grid buttons do so when they become checked, the list when
 * its current row changes, and ShowCategory once more after it has switched pages.
 */
#include "app/toolbars/button_palette.h"

#include "app/commands/command_table.h"
#include "platform/desktop/dialog.h"

#include <QGridLayout>
#include <QListWidget>

#include <algorithm>

namespace korva {
namespace {

using enum Command;

constexpr int kColumns = 6;
constexpr QSize kPictureCell(48, 40);
constexpr QSize kTextCell(68, 40);

constexpr Command kFile[] = {
    RecordingStart,    RecordingStop, RecordingPause, ChangeClient, PrintCurrentDocument,
    PrintAllDocuments, ScreenPrint,   SignOn,         Enter};
constexpr Command kSearch[] = {ChangeLibrary, ChangeFile, BooleanSearch, NalmoreSearch,
                               OmbriSearch,   NewSearch,  MoreLikeThis,  ModifySearch,
                               TolvarSearch,  ExitTolvar, StopSearch};
constexpr Command kView[] = {Cite,         Quiv,         Full,          Segments, SuperQuiv,
                             VariableQuiv, TermLocation, TermFrequency, Sort};
constexpr Command kBrowse[] = {FirstPage,        PreviousPage, NextPage, FirstDocument,
                               PreviousDocument, NextDocument, ShowImage};
constexpr Command kServices[] = {Dravel,     Tambrys,      Korsee, Korstat,    Korcite,
                                 SaveWeskal, RecallWeskal, Resume, ExitService};

struct Category {
    const char* name;
    std::span<const Command> commands;
};

// "Macros" and "All Commands" follow these.
constexpr Category ToolbarPaletteTable[] = {
    {"File", kFile}, {"Search", kSearch}, {"View", kView}, {"Browse", kBrowse}, {"Services", kServices}};

// The cell size is a minimum: a button whose size hint is larger in either direction grows to fit
// it.
CommandButton* MakeCell(ButtonStyle style, Command command)
{
    auto* button = new CommandButton(style, command);
    button->setFixedSize(
        button->sizeHint().expandedTo(style == ButtonStyle::Text ? kTextCell : kPictureCell));
    return button;
}

} // namespace

ButtonPalette::ButtonPalette(ButtonStyle style) : style_(style)
{
    setObjectName("palette");
    QList<Command> all;
    // Pages are added in the order of CategoryNames, because ShowCategory uses one index for both.
    for (const Category& category : ToolbarPaletteTable) {
        const QList<Command> commands(category.commands.begin(), category.commands.end());
        addWidget(MakeGrid(commands));
        all += commands;
    }
    QList<Command> macros;
    // Macro numbers start at 1 and include the count itself. The macros are not added to the
    // combined list.
    for (int number = 1; number <= kButtonMacroCommands.count; ++number)
        macros << kButtonMacroCommands.At(number);
    addWidget(MakeGrid(macros));
    addWidget(MakeList(all));
}

// The index of a name here is the argument for ShowCategory: 0 is File, 5 is Macros and 6 is All
// Commands.
QStringList ButtonPalette::CategoryNames()
{
    QStringList names;
    for (const Category& category : ToolbarPaletteTable)
        names << category.name;
    return names + QStringList{"Macros", "All Commands"};
}

void ButtonPalette::ShowCategory(int category)
{
    setCurrentIndex(category);
    // On a grid page this is the first command's button; on the list page it is the only one,
    // which shows the current row's command.
    auto* first = currentWidget()->findChild<CommandButton*>();
    if (auto* list = currentWidget()->findChild<QListWidget*>())
        list->setCurrentRow(0);
    else
        first->setChecked(true);
    // Checking a button or setting a row that is already current signals nothing, so the selection
    // is reported here in any case. The command is read only now because setting the row may have
    // changed it.
    emit Selected(first->GetCommand());
}

QWidget* ButtonPalette::MakeGrid(const QList<Command>& commands)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins({});
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int cell = 0; const Command command : commands) {
        CommandButton* button = MakeCell(style_, command);
        button->setCheckable(true);
        // Exclusive among the buttons of one parent, so each page keeps its own checked button.
        button->setAutoExclusive(true);
        button->setFocusPolicy(Qt::StrongFocus);
        // A press that becomes a drag never becomes a click.
        connect(button, &QToolButton::pressed, this, [button] { button->setChecked(true); });
        // The button that loses its check is toggled too, and must not report itself as selected.
        connect(button, &QToolButton::toggled, this, [this, command](bool checked) {
            if (checked)
                emit Selected(command);
        });
        // Cells fill row by row: with six columns, cell 7 goes to row 1, column 1, both counted
        // from 0.
        grid->addWidget(button, cell / kColumns, cell % kColumns);
        ++cell;
    }
    return page;
}

QWidget* ButtonPalette::MakeList(QList<Command> commands)
{
    // The list is a copy, so sorting it leaves the caller's order alone. Lower case keeps capitals
    // from affecting the order.
    std::ranges::sort(commands, {}, [](Command command) { return CommandName(command).toLower(); });
    auto* list = Named<QListWidget>("allCommands");
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    for (const Command command : commands)
        list->addItem(CommandName(command));
    CommandButton* button = MakeCell(style_, commands.front());
    button->setFocusPolicy(Qt::NoFocus);
    connect(list, &QListWidget::currentRowChanged, this, [this, button, commands](int row) {
        // The rows match the sorted commands index for index. With no current row the index is -1,
        // and the first command stands in.
        button->SetCommand(commands.value(row, commands.front()));
        emit Selected(button->GetCommand());
    });

    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins({});
    layout->addWidget(list);
    layout->addWidget(button);
    return page;
}

} // namespace korva
