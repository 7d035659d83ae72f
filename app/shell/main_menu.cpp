#include "app/shell/main_menu.h"

#include "app/commands/command_table.h"
#include "app/support/options_off.h"

#include <QMenuBar>

namespace korva {
namespace {

using enum Command;

// A command, a separator, or a menu with its items.
struct Item {
    Item(Command id) : command(id) {}
    Item(const char* menuTitle, std::vector<Item> menuItems) : title(menuTitle), items(std::move(menuItems))
    {
    }

    Command command = None;
    const char* title = nullptr;
    std::vector<Item> items;
};

constexpr Command kSeparator = None;

std::vector<Item> Layout()
{
    // clang-format off
    return {
        {"&File", {
            SignOn, SignOff, ChangeClient, kSeparator,
            OpenTextFile, OpenSavedImages, Korform, kSeparator,
            {"Print/&Download", {PrintCurrentDocument, PrintAllDocuments, GoDocuments, kSeparator, ScreenPrint}},
            PrinterOn, PrinterOff, PrintManager, kSeparator,
            {"Session &Recording", {RecordingStart, RecordingAppend, RecordingPause, RecordingResume, RecordingStop}},
            {"Diar&y", {DiaryStart, DiaryAppend, DiaryPause, DiaryResume, DiaryStop}},
            KeepSearch, OpenSearchLog,
            {"&Information", {InformationSearch, InformationPages, InformationTime, Panev}},
            CostSummary, kSeparator,
            {"&Setup and Preferences", {
                Communications, GeneralPreferences, DisplayPreferences, ImagePreferences, kSeparator,
                CustomizeToolbar, KeyboardMacros, kSeparator,
                SelectPrinter, PageSetup}},
            AllCommands, kSeparator,
            Exit}},
        {"&Edit", {Copy, Paste, kSeparator, CopyToDiary}},
        {"&Search", {
            ChangeLibrary, ChangeFile, FilePrice, kSeparator,
            NewSearch, ModifySearch, ChangeSearchLevel, MoreLikeThis, kSeparator,
            BooleanSearch, NalmoreSearch, OmbriSearch, kSeparator,
            TolvarSearch, ExitTolvar, kSeparator,
            StopSearch}},
        {"&View", {
            Cite, Full, Quiv, VariableQuiv, SuperQuiv, Segments, kSeparator,
            TermLocation, TermFrequency, Sort, kSeparator,
            EnterStarPagination, ExitStarPagination, kSeparator,
            VorpOn, VorpOff}},
        {"&Browse", {
            NextPage, PreviousPage, FirstPage, GoToPage, kSeparator,
            NextDocument, PreviousDocument, FirstDocument, GoToDocument, kSeparator,
            SequentialBrowse}},
        {"Se&rvices", {
            Dravel, Tambrys, Korsee, Korstat, Korcite, kSeparator,
            SaveWeskal, RecallWeskal, kSeparator,
            SelectService,
            {"&Resume", {Resume, kSeparator, ResumeKorva, ResumeDravel, ResumeTambrys, ResumeKorsee, ResumeKorstat}},
            ExitService}},
        {"&Images", {
            ShowFirstImage, ShowAllImages, NextImage, PreviousImage, GoToImage, ResendImage, kSeparator,
            ShowImage, GoToText, ViewFullScreen, kSeparator,
            {"&Size", {
                Enlarge, Reduce, Restore, EnlargeSelection, kSeparator,
                Zoom25, Zoom50, Zoom75, Zoom100, Zoom125, Zoom150, Zoom200, ZoomOther, kSeparator,
                FitImageToWindow, FitWindowToImage}},
            {"&Rotate", {Rotate90, Rotate180, Rotate270, RotateOriginal}}, kSeparator,
            SaveImages, PrintImages}},
        {"&Window", {
            Cascade, TileHorizontally, TileVertically, CycleWindows, kSeparator,
            SortImagesAscending, SortImagesDescending}},
        {"&Help", {HelpContents, HelpSearch, ImagingTutorial, kSeparator, OnlineHelp, Guide, kSeparator, About}},
    };
    // clang-format on
}

constexpr std::pair<Command, const char*> kOptionNames[] = {
    {OpenTextFile, "IDF_OPEN_NOTEPAD_FILE"},
    {Korform, "IDF_OFFLINE_KORFORM"},
    {Communications, "IDF_SETUP_COMMUNICATIONS"},
    {GeneralPreferences, "IDF_SETUP_USER_PREFERENCES"},
    {DisplayPreferences, "IDF_SETUP_DISPLAY"},
    {CustomizeToolbar, "IDF_CUSTOMIZE_TOOLBAR"},
    {KeyboardMacros, "IDF_SETUP_KEYBOARD_MACROS"},
    {SelectPrinter, "IDF_SETUP_PRINTER"},
    {PageSetup, "IDF_SETUP_PAGE"},
    {ImagePreferences, "IDF_IMAGE_PREFERENCES"},
};

void Fill(QMenu& menu, const std::vector<Item>& items, const std::function<void(QMenu&, Command)>& addItem)
{
    for (const Item& item : items) {
        if (item.title)
            Fill(*menu.addMenu(item.title), item.items, addItem);
        else if (item.command == kSeparator)
            menu.addSeparator();
        else
            addItem(menu, item.command);
    }
}

} // namespace

MainMenu::MainMenu(QMenuBar& bar, const CommandStates& states) : states_(states)
{
    for (const Item& menu : Layout())
        Fill(*bar.addMenu(menu.title), menu.items,
             [this](QMenu& parent, Command id) { items_[id] = AddItem(parent, id); });
    items_[Copy]->setShortcut(QKeySequence("Ctrl+C"));
    items_[Paste]->setShortcut(QKeySequence("Ctrl+V"));

    const OptionsOff optionsOff("Menu");
    for (const auto& [command, name] : kOptionNames) {
        if (optionsOff.Contains(name))
            switchedOff_ << command;
        Enable(command, true);
    }
    connect(&states, &CommandStates::StatesChanged, this, &MainMenu::Refresh);
    Refresh();
}

void MainMenu::Enable(Command command, bool enabled)
{
    items_[command]->setEnabled(enabled && !switchedOff_.contains(command));
}

bool MainMenu::Allows(Command command) const
{
    const QAction* item = items_.value(command);
    return !item || item->isEnabled() || states_.IsCommandEnabled(command) != CommandState::NotInTable;
}

void MainMenu::CheckZoomCommand(Command command)
{
    for (int number = 1; number <= kZoomCommands.count; ++number)
        items_[kZoomCommands.At(number)]->setChecked(kZoomCommands.At(number) == command);
}

QAction* MainMenu::AddItem(QMenu& menu, Command command)
{
    const CommandInfo& info = *FindCommand(command);
    QAction* item = menu.addAction(info.menuText);
    item->setObjectName(info.name);
    item->setStatusTip(info.description);
    item->setCheckable(kZoomCommands.NumberOf(command) != 0);
    connect(item, &QAction::triggered, this, [this, item, command](bool checked) {
        // The check mark shows the zoom that the window has, and not the item that was clicked.
        item->setChecked(!checked);
        emit Chosen(command);
    });
    return item;
}

void MainMenu::Refresh()
{
    for (auto item = items_.cbegin(); item != items_.cend(); ++item) {
        const CommandState state = states_.IsCommandEnabled(item.key());
        if (state == CommandState::NotInTable)
            continue;
        item.value()->setVisible(states_.ShownCommand(item.key()) == item.key());
        item.value()->setEnabled(state == CommandState::Enabled);
    }
}

} // namespace korva
