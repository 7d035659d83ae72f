/*
 * Decides which commands can have a button on a toolbar row and what that button shows.
 * FindButtonFace tries the numbered commands first, whose faces are made from their number, and
 * then searches the fixed table for the row. ButtonHelpText doesn't use the tables: it takes its
 * text from the command's name or, for a macro, from the user's settings.
 */
#include "app/toolbars/button_table.h"

#include "app/commands/command_table.h"
#include "app/support/settings.h"
#include "platform/text.h"

#include <algorithm>

namespace korva {
namespace {

// One fixed face. The label may be left out, which gives a button face with an empty label.
struct Entry {
    Command command;
    const char* icon;
    const char* label = "";
};

using ToolbarButtonTable = std::span<const Entry>;

// Serves both the first and the second row. A label carries its own line break where it is meant
// to take two lines. The order of the entries has no effect on the toolbars, since they are
// searched by command.
constexpr Entry kMainButtons[] = {
    {Command::RecordingStart, "recording-start", "Start\nRecord"},
    {Command::RecordingStop, "recording-stop", "Stop\nRecord"},
    {Command::RecordingPause, "recording-pause", "Pause\nRecord"},
    {Command::RecordingResume, "recording-resume", "Resume\nRecord"},
    {Command::ChangeClient, "change-client", "Client"},
    {Command::PrintCurrentDocument, "print-current-document", "Print\nDoc"},
    {Command::PrintAllDocuments, "print-all-documents", "Print\nAll"},
    {Command::ScreenPrint, "screen-print", "Print\nScreen"},
    {Command::SignOn, "sign-on", "Sign\nOn"},
    {Command::SignOff, "sign-off", "Sign\nOff"},
    {Command::ChangeLibrary, "change-library", "Library"},
    {Command::ChangeFile, "change-file", "File"},
    {Command::BooleanSearch, "boolean-search", "Boolean"},
    {Command::NewSearch, "new-search", "New\nSearch"},
    {Command::MoreLikeThis, "more-like-this", "More\nLike"},
    {Command::StopSearch, "stop-search", "Stop"},
    {Command::Cite, "cite", "Cite"},
    {Command::Full, "full", "Full"},
    {Command::Segments, "segments", "Segments"},
    {Command::TermLocation, "term-location", "Where"},
    {Command::TermFrequency, "term-frequency", "Why"},
    {Command::Sort, "sort", "Sort"},
    {Command::FirstPage, "first-page", "First\nPage"},
    {Command::PreviousPage, "previous-page", "Prev\nPage"},
    {Command::NextPage, "next-page", "Next\nPage"},
    {Command::FirstDocument, "first-document", "First\nDoc"},
    {Command::PreviousDocument, "previous-document", "Prev\nDoc"},
    {Command::NextDocument, "next-document", "Next\nDoc"},
    {Command::Dravel, "dravel", "Dravel"},
    {Command::Tambrys, "tambrys", "TAMBRY'S"},
    {Command::Resume, "resume", "Resume"},
    {Command::Quiv, "quiv", "QUIV"},
    {Command::NalmoreSearch, "nalmore-search", "NALMORE"},
    {Command::TolvarSearch, "tolvar-search", "TOLVAR"},
    {Command::ExitTolvar, "exit-tolvar", "Exit\nTOLVAR"},
    {Command::SuperQuiv, "super-quiv", "Super\nQUIV"},
    {Command::VariableQuiv, "variable-quiv", "Var\nQUIV"},
    {Command::Korsee, "korsee", "KORSEE"},
    {Command::Korstat, "korstat", "KORSTAT"},
    {Command::SaveWeskal, "save-weskal", "Save\nWESKAL"},
    {Command::ModifySearch, "modify-search", "Modify"},
    {Command::Enter, "enter", "Enter"},
    {Command::ShowImage, "show-image", "Image"},
    {Command::ExitService, "exit-service", "Exit\nService"},
    {Command::HideSecondRow, "hide-second-row", "Hide\nRow 2"},
    {Command::ShowSecondRow, "show-second-row", "Show\nRow 2"},
    {Command::Korcite, "korcite", "KORCITE"},
    {Command::RecallWeskal, "recall-weskal", "Recall\nWESKAL"},
    {Command::OmbriSearch, "ombri-search", "OMBRI"},
};

// Serves the image row only. These entries have no labels, so their faces consist of an icon
// alone.
constexpr Entry kImageButtons[] = {
    {Command::PreviousImage, "previous-image"},
    {Command::NextImage, "next-image"},
    {Command::Reduce, "reduce"},
    {Command::Restore, "restore"},
    {Command::Enlarge, "enlarge"},
    {Command::Rotate90, "rotate-90"},
    {Command::Rotate180, "rotate-180"},
    {Command::Rotate270, "rotate-270"},
    {Command::RotateOriginal, "rotate-original"},
    {Command::PrintImages, "print-images"},
    {Command::SaveImages, "save-images"},
    {Command::ViewFullScreen, "view-full-screen"},
    {Command::EnlargeSelection, "enlarge-selection"},
    {Command::FitWindowToImage, "fit-window-to-image"},
    {Command::GoToText, "go-to-text"},
    {Command::GoToImage, "go-to-image"},
    {Command::FitImageToWindow, "fit-image-to-window"},
};

// Searches from the front, so a second entry for the same command would never be reached. The face
// gets its own copies of the strings.
std::optional<ButtonFace> Find(ToolbarButtonTable table, Command command)
{
    const auto entry = std::ranges::find(table, command, &Entry::command);
    if (entry == table.end())
        return std::nullopt;
    return ButtonFace{entry->icon, entry->label};
}

} // namespace

// Each kind of row tries just one numbered range: the image row never looks for macros, and the
// other two never look for numbered images. A command found in neither the range nor the table
// gives no face, which tells the caller that it can't be placed there.
std::optional<ButtonFace> FindButtonFace(ToolbarRow row, Command command)
{
    if (row == ToolbarRow::Images) {
        // Zero means that the command is not in the range and sends it on to the table. The
        // command numbered 3 gets the shared icon with a 3 and no label.
        const int image = kGoToImageCommands.NumberOf(command);
        return image ? ButtonFace{"numbered-image", {}, image} : Find(kImageButtons, command);
    }
    const int macro = kButtonMacroCommands.NumberOf(command);
    // Macro 3 gets the label "Macro" with 3 on the line below, and the same number for its icon.
    return macro ? ButtonFace{"macro", Format("Macro\n%d", macro), macro} : Find(kMainButtons, command);
}

// The result can be empty when the command has no name, and CBalloonWnd::Show then hides the
// balloon.
QString ButtonHelpText(Command command)
{
    const int macro = kButtonMacroCommands.NumberOf(command);
    if (!macro)
        return CommandName(command);
    // Macros count from 1 but their names are stored from 0, so macro 1 reads entry 0. The
    // settings must hold an entry for every macro number.
    const QString& name = Settings().buttonMacroNames[macro - 1];
    // A macro that the user has not named still gets a general text, so its help is never empty.
    return name.isEmpty() ? "Macro" : name;
}

} // namespace korva
