#include "app/support/string_table.h"

#include "app/support/comm_error_texts.h"

namespace korva {
namespace {

constexpr int kFirstCommErrorText = 6000;

constexpr std::pair<Text, const char*> kTexts[] = {
    {Text::ImageOutOfRange, "The image you have requested is out of range."},
    {Text::ImageNumberOutOfRange, "The image you have requested is out of range."},
    {Text::ImageDownloadCancelled, "The image download process has been cancelled."},
    {Text::ImageNotAvailable, "The image is not available."},
    {Text::ImageTemporarilyUnavailable,
     "The image is temporarily unavailable from KORVA-VELMO.  Keep your research and try again before the "
     "end of the day."},
    {Text::LineProblem,
     "The software has detected a problem with your phone line connection. Please check all modem "
     "connections and try signing back on."},
    {Text::SendFailed, "The software has detected an error while attempting to send data."},
    {Text::NoPrinterContext,
     "There was an error obtaining a printer device context.  The print action could not be performed."},
    {Text::PrintFailed, "There was an error printing.  The print action could not be performed."},
    {Text::DiaryIsRecordingFile,
     "The file you chose is the currently open session record file.  The diary file was not opened."},
    {Text::NoWritePermission, "You do not have the correct permissions to write to the selected file."},
    {Text::CannotAccessFile, "You cannot access the selected file."},
    {Text::RecordingIsDiaryFile,
     "The file you chose is the currently open diary file.  The session record file was not opened."},
    {Text::ValidationOutOfResources,
     "There was an error executing the Client Validation program. Not enough System Resources are "
     "available."},
    {Text::ValidationFailed, "There was an error executing the Client Validation program."},
    {Text::ConnectionFailed,
     "Your connection attempt has failed. Please ensure your communication settings are correct and try "
     "again."},
    {Text::InvalidImagePage,
     "An error has occurred downloading an image.  The image retrieved has an invalid page number."},
    {Text::SelectDownloadOption, "Please select one of the download options."},
    {Text::InvalidDirectories,
     "Not all directory and path names are valid. Please ensure all directory names are correct and the "
     "directories are created."},
    {Text::DdeInitializeFailed, "There was an error initializing KORVA-VELMO as a DDE service."},
    {Text::DdeRegisterFailed, "KORVA-VELMO was unable to register its DDE service."},
    {Text::CannotOpenFile, "There was an error opening the file.  You will need to rename the file."},
    {Text::DiaryWriteFailed, "There was an error writing to the Diary file.  The Diary file will be closed."},
    {Text::RecordingWriteFailed,
     "There was an error writing to the Session Record file.  The Session Record file will be closed."},
    {Text::UnknownPrintFormat,
     "An unkown enhanced print response has been detected in one of your INI files. Your print format "
     "requested may not be able to be delivered as you have requested."},
    {Text::ImageManagerFailed,
     "An error occurred creating the Image Manager.  Images cannot be viewed at this time."},
    {Text::SameColors, "The same color cannot be chosen for both the text color and the background color."},
    {Text::NoPrinters,
     "There are no system printers defined.  Use the 'Control Panel' to add printers to your system."},
    {Text::ImageAlreadyOpen, "Image \"%s\" is already opened for viewing"},
    {Text::InvalidImageNumber, "Invalid image number specified."},
    {Text::FileNotFound, "The file \"%s\" could not be found."},
    {Text::FileNotAccessible, "The file \"%s\" could not be accessed."},
    {Text::DiskFullCreatingFile, "The disk is full; could not create file \"%s\"."},
    {Text::ErrorLoadingImage, "Error while loading %s."},
    {Text::FileErrorLoadingImage, "A file error has occurred while loading \"%s\"."},
    {Text::ImagePrintFailed, "An error has occurred while printing."},
    {Text::DirectoryNotCreated, "The directory \"%s\" could not be created."},
    {Text::InvalidImageRange, "Please specify a valid image range."},
    {Text::NoImagesSelected, "No images were selected."},
    {Text::ImageExists, "The image \"%s\" already exists. Please specify another name or directory."},
    {Text::ImageNameMissing, "Please specify an image name."},
    {Text::NumberMustBePositive, "Please specify a numeric value greater than 0."},
    {Text::ConfirmToolbarReset,
     "The original settings for the Toolbar at installation will be restored. Continue? "},
    {Text::DiarySaveFailed, "Diary Save Unsuccessful."},
    {Text::ConfirmCancelSave,
     "Canceling this save dialog box will require you to download these images in order to view them again. "
     "Do you want to save them now?"},
    {Text::NoRoomForButton, "There is not enough space on the Toolbar to add a new button."},
    {Text::NoButtonsToRemove, "There are no buttons on the Toolbar to remove."},
    {Text::ImageDownloadAborted, "The on-line system has aborted the image download process."},
    {Text::ImageFrameFailed,
     "Unable to transmit a correct image frame, the image download process is going to be halted."},
    {Text::NoRoomToMoveButton,
     "There is not enough space on the Toolbar to change the position of this button."},
    {Text::NoPrintersForDownload,
     "The 'Printer' option cannot be selected because there are no system printers defined."},
    {Text::KorformIniNotNamed, "The ADMIN.INI file does not name an INI file for KORFORM."},
    {Text::KorformIniMissing,
     "The KORFORM INI file that the ADMIN.INI file names does not exist.  The default values are shown."},
    {Text::KorformUsesDefaults,
     "WARNING: The INI file used by KORFORM does not exist.  The default values will be used."},
    {Text::KorformIniUnreadable, "You do not have read access to the KORFORM INI file."},
    {Text::KorformOptionsNotSaved,
     "Error writing KORFORM options to the INI file specified in the ADMIN.INI file."},
    {Text::KorformInputUnreadable, "You do not have read access to the KORFORM input file."},
    {Text::KorformInputMissing, "The KORFORM input file does not exist."},
    {Text::KorformOutputUnwritable, "You do not have write access to the KORFORM output file."},
    {Text::KorformInvalidInput, "Invalid KORFORM input file name."},
    {Text::KorformInvalidOutput, "Invalid KORFORM output file name."},
    {Text::KorformSameFile, "The KORFORM input filename and output filename must be different."},
    {Text::KorformCloseFailed, "Error occurred closing a KORFORM file."},
    {Text::KorformReadFailed, "Error occurred reading the KORFORM input file."},
    {Text::KorformWriteDenied,
     "Error occurred writing to the KORFORM output file.  You may not have the proper write permissions."},
    {Text::KorformWriteFailed,
     "Error occurred writing to the KORFORM output file.  You may not have enough disk space available."},
    {Text::KorformUnknownFormat,
     "The KORFORM input file is of an unrecognized document format.  The document must be a completed "
     "KORVA-VELMO 'Print Doc' or 'Print All' document."},
    {Text::KorformTempOpenFailed,
     "Error opening a temporary file.  Check that your TMP or TEMP environmental variable is set correctly."},
    {Text::KorformTempWriteFailed,
     "Error writing to a temporary file.  You may not have enough disk space available."},
    {Text::KorformTooManyHeaderLines,
     "The KORFORM input file has more header lines than KORFORM can handle."},
    {Text::KorformOutOfMemory, "Error allocating memory needed by KORFORM."},
    {Text::KorformUnknownError, "KORFORM failed due to an unknown error #%1."},
    {Text::KorformUnknownEnd,
     "The KORFORM input file has an unrecognized END of document.  The document must be a completed "
     "KORVA-VELMO 'Print Doc' or 'Print All' document."},
    {Text::ConfirmCancelKorform, "Do you want to cancel the KORFORM conversion?"},
    {Text::KorformOpenOutputFailed, "Error occurred opening your KORFORM output file."},
    {Text::FileExists, "File Exists"},
    {Text::KorformOutputExists, "KORFORM Output File Exists"},
    {Text::ConfirmExit,
     "Exit will discontinue any prints to the attached printer and downloads.  Your research and any pending "
     "prints will be saved until 2 AM EST.  Do you want to exit now?"},
    {Text::ConfirmSendId, "Do you want to send your KORVA-VELMO ID to start a new research session?"},
    {Text::NotConnected, "The connection has not yet been established."},
    {Text::Working, "Working"},
    {Text::WorkingOn, " on "},
    {Text::Ready, "Ready"},
    {Text::ConfirmPrinterOff,
     "We have to turn 'Printer On' off in order to free up the printer.\nDo you want to proceed?"},
    {Text::ConfirmResend,
     "The Resend command will attempt to resend the current image to the workstation.  If the image is still "
     "not satisfactory, try again later."},
    {Text::ResendImage, "Resend Image"},
    {Text::KorformLoadFailed, "There was an error loading the KORFORM DLL."},
    {Text::KorformEntryMissing, "There was an error getting the Proc Address from the KORFORM DLL."},
    {Text::AlreadySignedOn, "You are already signed on to the online system."},
    {Text::NoErrorInfo,
     "KORVA-VELMO Internal Error: Call to COM_GetErrorInfo in CZelCom::GetConnected failed."},
    {Text::RestoreDefaultButtons, "Restore Default Buttons"},
    {Text::ProductName, "KORVA-VELMO"},
    {Text::LowResourcesSaving,
     "Your System Resources are low. This image will be saved in the default format.  Use the 'Open Saved "
     "Images' menu item to change formats."},
    {Text::LowResourcesShowing,
     "Your System Resources are low. Please close some of your open windows or applications to see the "
     "remaining downloaded images."},
    {Text::ImageFileMissing, "Can't find image file: \"%s\"."},
    {Text::ImageFileCorrupt, "File is corrupt or not a valid image file: \"%s\"."},
    {Text::ImageFileModified, "File has been modified since original download: \"%s\"."},
    {Text::ImageNotLoaded, "Not able to load this image: \"%s\"."},
    {Text::ImageFileNotCreated, "Unable to create file: \"%s\"."},
    {Text::DiskFullSaving, "Disk is full; cannot save \"%s\"."},
    {Text::ImageNotSaved, "An error occurred while saving \"%s\"."},
    {Text::ZoomLimitReached, "Zoom limit reached."},
    {Text::ImagePrintJob, "KORVA-VELMO Image Print"},
    {Text::NumberOutOfRange, "Please specify a numeric value in the range of %d to %d."},
    {Text::ImageAutoSaved, "Image \"%s\" automatically saved as \"%s\"."},
    {Text::ImageSavedByUser, "Image \"%s\" saved by user as \"%s\"."},
    {Text::AskSaveUnsavedImages,
     "Do you want to save any of these images? Any unsaved images must be downloaded again to be viewed."},
    {Text::AskSaveImages, "Do you want to save any of these images?"},
    {Text::ConfirmCloseImages, "This will close all of the images that you are currently viewing."},
    {Text::Tutorial, "KORVA-VELMO Tutorial"},
    {Text::SearchConnectors, "Search Connectors"},
    {Text::ExitApplication, "Exit Application"},
    {Text::ViewingSavedImages, "Viewing Saved Images"},
    {Text::ToolbarNotShowing, "The Toolbar must be showing in order to perform this command."},
    {Text::CtrlCReserved,
     "A keyboard macro cannot be assigned to the <CONTROL>-C keystroke.  This key combination is assigned by "
     "the system to the 'Copy' function."},
    {Text::CtrlVReserved,
     "A keyboard macro cannot be assigned to the <CONTROL>-V keystroke.  This key combination is assigned by "
     "the system to the 'Paste' function."},
    {Text::ImageCopyFailed, "An error has occurred while copying this image to the clipboard."},
    {Text::NoConnectionsDefined, "There are no connections defined in the Communication Setup."},
    {Text::NoConnectionList, "An error occurred getting the communication information."},
    {Text::NoPrimaryConnection, "There is no primary connection selected in the Communication Setup."},
    {Text::NetCfgInitializeFailed, "An error occurred initializing the Communications DLL."},
    {Text::NoDialInformation,
     "There was an error getting the dial information for the attempted connection."},
    {Text::NoLogonInformation,
     "There was an error getting the logon information for the attempted connection."},
    {Text::NetCfgLoadFailed, "There was an error loading the Communications DLL."},
    {Text::NetCfgEntriesMissing,
     "There was an error getting the Proc Addresses from the Communications DLL."},
    {Text::TempImageNotOpened, "The temporary image download file could not be opened. "},
    {Text::TempImageNotWritten, "Unable to write to the temporary image file."},
    {Text::PrinterOnNotice,
     "While 'Printer On' is selected, your printer will not be available for other applications."},
    {Text::TransferTooLarge,
     "The on-line system sent more than 16 MB in one piece.  The transfer has been stopped."},
    {Text::ColorImageNotSaved, "Error saving \"%s\" (color image) in the format specified."},
    {Text::ImageSavedAsPcx, "\"%s\" cannot hold a color image, which has been saved as a PCX file instead."},
    {Text::InvalidFrameCode,
     "The Research software has received an invalid image frame code. Unfortunately the software can not "
     "recover from this situation and is shutting down. Have a nice day!"},
    {Text::CodecTablesMissing,
     "Unable to find the ZEVI image library at the path specified.  Please verify that the [TPICTCOM], "
     "TPCPATH= entry in your WIN.INI file is correct."},
    {Text::DiskFullLoading, "Disk is full; cannot load image \"%s\"."},
    {Text::FullScreenDecodeFailed, "Unable to Decompress Image,  Leaving Full Screen Mode!"},
    {Text::FullScreenLowResources, "Your System Resources are low.  Leaving Full Screen Mode!"},
    {Text::OnlyImage, "Only Image on Desktop!"},
    {Text::UpgradeError, "KORVA-VELMO Upgrade Error"},
    {Text::WorkingOnDisplay, "Working on Display..."},
    {Text::SavingImage, "Saving Image..."},
    {Text::StillSignedOn,
     "You are still signed on to KORVA-VELMO.  You must sign off before exiting Windows."},
    {Text::ConnectorAnd, "and"},
    {Text::ConnectorOr, "or"},
    {Text::ConnectorWithin, "w/n (in 'n' words of)"},
    {Text::ConnectorPrecedes, "pre/n (preceeds by 'n' words)"},
    {Text::ConnectorExpander, "! (Expander)"},
    {Text::ConnectorUniversal, "* (Universal)"},
    {Text::ViewSegments, "View Segments"},
    {Text::CancelTheDownload, "Cancel the Download"},
    {Text::CancelInProgress, "Cancel in Progress.  Please wait..."},
    {Text::DayNames, "Sun,Mon,Tue,Wed,Thu,Fri,Sat"},
    {Text::MonthNames, "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"},
    {Text::CurrentImage, "&Current Image"},
    {Text::AllImagesInGroup, "&All images in this group"},
    {Text::Saved, "(saved)"},
    {Text::ImageOfTotal, "Image %d of %d"},
    {Text::SavingFile, "Saving %s.  Please wait..."},
    {Text::Dravel, "Dravel"},
    {Text::EnterCitation, "Enter Citation:"},
    {Text::Korcite, "KORCITE"},
    {Text::Korsee, "KORSEE"},
    {Text::Korstat, "KORSTAT"},
    {Text::Tambrys, "TAMBRY'S"},
    {Text::ImageDisplayFailed, "An error occurred displaying an image."},
    {Text::UpgradeEntriesMissing, "There was an error getting the Proc Addresses from the Upgrade DLL."},
    {Text::KorformInputSelection, "KORFORM Input File Selection"},
    {Text::KorformOutputSelection, "KORFORM Output File Selection"},
    {Text::DownloadFileSelection, "Download File Selection"},
    {Text::KorformOutputBlank,
     "The KORFORM Output file was left blank.\nWe will use the following output file name:\n"},
    {Text::VariableNotSet, "The following path contains an environmental variable that does not exist."},
    {Text::ExpandedPathTooLong,
     "The following path exceeds the maximum length after the environmental variables are expanded."},
    {Text::KeyFileUnreadable,
     "Error reading the Keyboard Data File specified in User Preference INI file.\n\nData File:  "},
    {Text::Warning, "Warning"},
    {Text::ConfirmLargeFormat,
     "Images saved in this format require considerably more disk space than compressed formats ( like TIFF "
     "G4 FAX ).  Are you sure you want to change to this format?"},
    {Text::ImageNameInvalid,
     "Please use only letters and digits for the image name, with no directory or extension."},
    {Text::ImageTooLong, "The image is larger than the on-line system announced, and has been discarded."},
    {Text::NotOnAnyDrive,
     "\"%s\" is on none of your drives.\n\nChoose a place on one of the drives that the dialog lists, or add "
     "a drive to the [drives] section of WIN.INI."},
    {Text::SettingsNotSaved, "Your settings could not be written to \"%s\"."},
    {Text::InstallationFailed,
     "The files of drive C: could not be installed in %s.\n\nCheck that the directory can be written and "
     "that the disk is not full."},
};

} // namespace

QString LoadText(Text id)
{
    for (const auto& [number, text] : kTexts) {
        if (number == id)
            return text;
    }
    for (const auto& [number, text] : kCommErrorTexts) {
        if (static_cast<Text>(number) == id)
            return text;
    }
    return {};
}

Text CommErrorText(int code)
{
    for (const auto& [number, text] : kCommErrorTexts) {
        if (number == kFirstCommErrorText - code)
            return static_cast<Text>(number);
    }
    return Text::None;
}

} // namespace korva
