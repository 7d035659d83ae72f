/*
 * Takes one conversion from a pair of paths to a finished output file. SettleKorformOutput gives a
 * nameless output a name, and RunKorform does the run: it checks the options and the input, lets
 * SettleMode loop until a writable output and a write mode are agreed, and only then loads the
 * formatter library and calls it. The output path travels by reference through all of these steps,
 * so a name picked on the way stays with the caller even when the run fails later.
 */
#include "app/output/korform_run.h"

#include "app/output/file_exists_dlg.h"
#include "app/support/messages.h"
#include "app/support/path_prompts.h"
#include "platform/drives.h"
#include "platform/module.h"

#include <algorithm>
#include <optional>

namespace korva {
namespace {

constexpr std::pair<KorformResult, Text> kErrors[] = {
    {KorformResult::NoInputPath, Text::KorformInvalidInput},
    {KorformResult::NoOutputPath, Text::KorformInvalidOutput},
    {KorformResult::CannotOpen, Text::KorformOpenOutputFailed},
    {KorformResult::CloseFailed, Text::KorformCloseFailed},
    {KorformResult::ReadFailed, Text::KorformReadFailed},
    {KorformResult::WriteFailed, Text::KorformWriteFailed},
    {KorformResult::SameFile, Text::KorformSameFile},
    {KorformResult::OutputNotWritable, Text::KorformWriteDenied},
    {KorformResult::TooManyLevelLinesInARow, Text::KorformUnknownFormat},
    {KorformResult::EndInsideLevelLines, Text::KorformUnknownEnd},
    {KorformResult::CannotCreateCopy, Text::KorformTempOpenFailed},
    {KorformResult::CopyWriteFailed, Text::KorformTempWriteFailed},
    {KorformResult::LevelTableFull, Text::KorformTooManyHeaderLines},
    {KorformResult::OutOfMemory, Text::KorformOutOfMemory},
};

void ReportKorformError(KorformResult result, QWidget* owner)
{
    // A result outside the table is still reported, with its number put into the text for unknown
    // errors.
    const auto* error = std::ranges::find(kErrors, result, &std::pair<KorformResult, Text>::first);
    AppMessageBox(owner, error != std::end(kErrors)
                             ? LoadText(error->second)
                             : LoadText(Text::KorformUnknownError).arg(static_cast<int>(result)));
}

// Rename when the user has to name another output.
FileExistsChoice ChooseMode(const QString& input, const QString& output, ExistingOutput existing,
                            QWidget* owner)
{
    // Output is empty here when the user left the file dialog without a name but did not want to
    // give up.
    if (output.isEmpty())
        return FileExistsChoice::Rename;
    // Nothing can be lost where no file exists, so the question is skipped and Replace creates it.
    const Access access = WriteAccess(output);
    if (access == Access::Missing)
        return FileExistsChoice::Replace;
    // Tested before the caller's own Append or Replace is honoured, so that neither can write to a
    // file that is denied or is the input itself.
    if (access == Access::Denied || IsSameFile(input, output)) {
        ShowMessage(access == Access::Denied ? Text::KorformOutputUnwritable : Text::KorformSameFile, owner);
        return FileExistsChoice::Rename;
    }
    if (existing != ExistingOutput::Ask)
        return existing == ExistingOutput::Append ? FileExistsChoice::Append : FileExistsChoice::Replace;
    return RunFileExistsDlg(output, Text::KorformOutputExists, owner);
}

// False when the user gives up.
bool ChooseAnotherOutput(QString& output, QWidget* owner)
{
    const QString chosen =
        ChooseFile({.title = "Specify KORFORM output file",
                    .filters = {"All files (*.*)", "Documents (*.doc)", "KORFORM files (*.frm)"},
                    .mode = FileChoice::Mode::Save,
                    .directory = GetDirectoryPart(output).value_or(QString()),
                    .name = GetFileNamePart(output)},
                   owner);
    // Any answer but No gives up. After No the empty path is stored, ChooseMode answers Rename for
    // it, and the file dialog opens again.
    if (chosen.isEmpty() &&
        AppMessageBoxById(owner, Text::ConfirmCancelKorform, Text::None, BoxButtons::YesNo) != Answer::No)
        return false;
    output = chosen;
    return true;
}

std::optional<KorformMode> SettleMode(const QString& input, QString& output, ExistingOutput existing,
                                      QWidget* owner)
{
    // Each round either settles a mode, gives up or changes the output. For example, with Replace
    // preset and the output equal to the input, the user is told so and names another file; if
    // that one exists, the next round asks about it.
    for (;;) {
        const FileExistsChoice choice = ChooseMode(input, output, existing, owner);
        if (choice == FileExistsChoice::Append || choice == FileExistsChoice::Replace)
            return choice == FileExistsChoice::Append ? KorformMode::Append : KorformMode::Replace;
        // Ended is tested first, so it leaves without opening another file dialog.
        if (choice == FileExistsChoice::Ended || !ChooseAnotherOutput(output, owner))
            return std::nullopt;
        // What the user chose before was meant for another file.
        existing = ExistingOutput::Ask;
    }
}

} // namespace

FileChoice KorformOutputChoice()
{
    return {.title = LoadText(Text::KorformOutputSelection),
            .filters = {"KORFORM Documents (*.frm)", "Text files (*.txt)", "All files (*.*)"},
            .mode = FileChoice::Mode::ExistingOrNew};
}

bool SettleKorformOutput(const QString& input, QString& output, QWidget* owner)
{
    // Only the name part is tested, but the proposal replaces the whole path. For an input
    // C:\DATA\REPORT.TXT it is C:\DATA\REPORT.FRM.
    if (GetFileNamePart(output).isEmpty()) {
        const QString proposed = ChangeFileExtension(input, "FRM");
        if (AppMessageBox(owner, LoadText(Text::KorformOutputBlank) + proposed, {}, BoxButtons::OkCancel) !=
            Answer::Ok)
            return false;
        // Stored before the check, so the caller sees the proposed path even when the check
        // returns false.
        output = proposed;
    }
    return CheckOutputFilePath(output, owner);
}

bool RunKorform(const QString& input, QString& output, ExistingOutput existing, QWidget* owner,
                const KorformOptions& options)
{
    // A missing INI is only announced and the run goes on; any other status ends it.
    if (options.status == Text::KorformIniMissing)
        ShowMessage(Text::KorformUsesDefaults, owner);
    else if (options.status != Text::None)
        return Refuse(options.status, owner);
    // Comes before SettleMode, so nobody is asked about an output for an input that cannot be
    // read.
    if (const Access access = ReadAccess(input); access != Access::Granted)
        return Refuse(access == Access::Denied ? Text::KorformInputUnreadable : Text::KorformInputMissing,
                      owner);

    const auto mode = SettleMode(input, output, existing, owner);
    if (!mode)
        return false;

    // The bound pointer leads into this library, so the Module is a local that lives until the
    // call below has returned.
    const Module library(kFormatterLibrary);
    // The type follows the declaration of FMT_KRFRM, but the name in Bind is a plain string that
    // the compiler cannot check against it.
    decltype(FMT_KRFRM)* format = nullptr;
    // When binding fails, the state of the library tells the cause: loaded without the entry, or
    // not loaded.
    if (!library.Bind(format, "FMT_krfrm"))
        return Refuse(library ? Text::KorformEntryMissing : Text::KorformLoadFailed, owner);
    // The UTF-8 copies of the paths are temporaries that last until the call returns.
    const KorformResult result =
        format(options.StripLeaders, options.StripLevInfo, options.StripPgNos, options.AttachDocID,
               options.format, options.lineLen, input.toUtf8(), output.toUtf8(), *mode);
    if (result != KorformResult::Done)
        ReportKorformError(result, owner);
    return result == KorformResult::Done;
}

} // namespace korva
