// Every command of the main program, by the number that key files and toolbar layouts use.
#pragma once

#include "app/support/events.h"

#include <cstdint>

namespace korva {

// Gives each command a fixed 16-bit number and the small tools that compute with those numbers and
// send them to windows. The values are spelled out because CKeyMap casts numbers from a text file
// straight to this type, so renumbering a command would silently change what existing files mean.
// PostCommand and PostCommandToFrame wrap a command in a PostedCommand, and the window that
// receives it passes it to its OnCommand. CommandRange relies on some neighbours staying
// consecutive, so a value may not be inserted among those.
enum class Command : std::uint16_t {
    None = 0,
    ChangeLibrary = 32768,
    Resume = 32769,
    Enter = 32770,
    RecordingStart = 32771,
    RecordingAppend = 32772,
    RecordingPause = 32773,
    RecordingStop = 32774,
    DiaryStart = 32776,
    DiaryAppend = 32777,
    DiaryStop = 32778,
    DiaryPause = 32779,
    DiaryResume = 32780,
    Korform = 32781,
    OpenTextFile = 32783,
    PrintFile = 32785,
    GeneralPreferences = 32787,
    CustomizeToolbar = 32788,
    DisplayPreferences = 32789,
    KeyboardMacros = 32790,
    SelectPrinter = 32791,
    PageSetup = 32792,
    Communications = 32793,
    PrinterOn = 32794,
    SignOn = 32795,
    PrinterOff = 32796,
    Exit = 32797,
    Copy = 32798,
    Paste = 32799,
    CopyToDiary = 32800,
    NewSearch = 32801,
    ModifySearch = 32802,
    ChangeSearchLevel = 32803,
    ChangeFile = 32805,
    ChangeClient = 32806,
    SaveWeskal = 32807,
    RecallWeskal = 32808,
    KeepSearch = 32809,
    OpenSearchLog = 32810,
    TolvarSearch = 32811,
    ExitTolvar = 32812,
    DisplaySearchRequest = 32813,
    StopSearch = 32814,
    GoToPage = 32819,
    GoToDocument = 32820,
    FirstPage = 32821,
    FirstDocument = 32822,
    NextPage = 32823,
    PreviousPage = 32824,
    NextDocument = 32825,
    PreviousDocument = 32826,
    Quiv = 32827,
    Full = 32828,
    Cite = 32829,
    VariableQuiv = 32830,
    Segments = 32831,
    RecordingResume = 32832,
    EnterStarPagination = 32833,
    ExitStarPagination = 32834,
    VorpOff = 32835,
    VorpOn = 32836,
    Dravel = 32837,
    Tambrys = 32838,
    Korsee = 32839,
    Korstat = 32840,
    Browse = 32841,
    ResumeTambrys = 32842,
    ResumeKorva = 32843,
    ResumeDravel = 32844,
    ResumeKorsee = 32845,
    ResumeKorstat = 32846,
    SelectService = 32847,
    ExitService = 32848,
    ScreenPrint = 32849,
    PrintCurrentDocument = 32850,
    PrintAllDocuments = 32851,
    InformationTime = 32852,
    InformationSearch = 32853,
    InformationPages = 32854,
    Panev = 32855,
    HelpSearch = 32856,
    HelpContents = 32857,
    ImagingTutorial = 32858,
    Guide = 32859,
    About = 32860,
    SignOff = 32861,
    NextImage = 32862,
    PreviousImage = 32863,
    GoToImage = 32864,
    SaveImages = 32865,
    BooleanSearch = 32866,
    CommandsOff = 32867,
    CommandsOn = 32868,
    CostSummary = 32869,
    ExitPrintManager = 32870,
    NalmoreSearch = 32871,
    GoDocuments = 32872,
    OnlineHelp = 32874,
    Kordoc = 32876,
    MoreLikeThis = 32877,
    FilePrice = 32878,
    PrintManager = 32879,
    Quote = 32880,
    Sort = 32881,
    SortByRelevance = 32882,
    SuperQuiv = 32883,
    TermLocation = 32884,
    TermFrequency = 32885,
    ViewFullScreen = 32886,
    ShowAllImages = 32887,
    Enlarge = 32888,
    Reduce = 32889,
    Restore = 32890,
    // The values from here to ZoomOther must stay consecutive and in this order, because
    // kZoomCommands reaches them by adding to Zoom25.
    Zoom25 = 32891,
    Zoom50 = 32892,
    Zoom75 = 32893,
    Zoom100 = 32894,
    Zoom125 = 32895,
    Zoom150 = 32896,
    Zoom200 = 32897,
    ZoomOther = 32898,
    EnlargeSelection = 32899,
    Rotate90 = 32900,
    Rotate270 = 32901,
    Rotate180 = 32902,
    RotateOriginal = 32903,
    PrintImages = 32904,
    AllCommands = 32905,
    ShowFirstImage = 32906,
    SequentialBrowse = 32907,
    ShowSecondRow = 32908,
    HideSecondRow = 32909,
    ShowImage = 32910,
    Korcite = 32911,
    Cascade = 32912,
    TileHorizontally = 32913,
    TileVertically = 32914,
    CycleWindows = 32915,
    FitWindowToImage = 32916,
    // GoToImage1 to GoToImage20 must stay without a gap, since kGoToImageCommands derives the
    // image number from the distance to this value.
    GoToImage1 = 32917,
    GoToImage2 = 32918,
    GoToImage3 = 32919,
    GoToImage4 = 32920,
    GoToImage5 = 32921,
    GoToImage6 = 32922,
    GoToImage7 = 32923,
    GoToImage8 = 32924,
    GoToImage9 = 32925,
    GoToImage10 = 32926,
    GoToImage11 = 32927,
    GoToImage12 = 32928,
    GoToImage13 = 32929,
    GoToImage14 = 32930,
    GoToImage15 = 32931,
    GoToImage16 = 32932,
    GoToImage17 = 32933,
    GoToImage18 = 32934,
    GoToImage19 = 32935,
    GoToImage20 = 32936,
    GoToText = 32937,
    ResendImage = 32940,
    ImagePreferences = 32941,
    SortImagesAscending = 32942,
    SortImagesDescending = 32943,
    HelpIndex = 32946,
    FitImageToWindow = 32947,
    OpenSavedImages = 32951,
    ButtonMacro1 = 32953,
    ButtonMacro2 = 32954,
    ButtonMacro3 = 32955,
    ButtonMacro4 = 32956,
    ButtonMacro5 = 32957,
    ButtonMacro6 = 32958,
    ButtonMacro7 = 32959,
    ButtonMacro8 = 32960,
    ButtonMacro9 = 32961,
    ButtonMacro10 = 32962,
    OmbriSearch = 32964,

    // Steps that the program posts to itself.
    RetrieveImagesStart = 15002,
    RetrieveImagesEnd = 15003,
    RepaintScreen = 27000,
    ScreenFontChanged = 27001,
    // This value and the four after it fill gaps between the user commands above, so the size of a
    // number does not tell an internal step from a user command. Check both lists before giving a
    // new command a free number.
    OpenDownloadDialog = 32938,
    BeforeSignOn = 32944,
    AbortSignOn = 32945,
    DownloadFinished = 32950,
    Connect = 32963,
};

// Consecutive commands that differ only in a number, which counts from 1.
struct CommandRange {
    Command first;
    int count;

    // Does not check the number, so the caller must keep it from 1 to count.
    // kGoToImageCommands.At(3) is 32917 + 3 - 1 = 32919, which is GoToImage3, but At(21) would
    // give 32937, which is GoToText.
    constexpr Command At(int number) const
    {
        return static_cast<Command>(static_cast<int>(first) + number - 1);
    }

    // 0 for a command outside the range.
    constexpr int NumberOf(Command command) const
    {
        // Working in int lets a command below the range come out as zero or negative instead of
        // wrapping round. ButtonMacro4 gives 32956 - 32953 + 1 = 4. GoToText gives 21 in the image
        // range, which exceeds the count of 20 and so becomes 0.
        const int number = static_cast<int>(command) - static_cast<int>(first) + 1;
        return number >= 1 && number <= count ? number : 0;
    }
};

inline constexpr CommandRange kGoToImageCommands{Command::GoToImage1, 20};
inline constexpr CommandRange kButtonMacroCommands{Command::ButtonMacro1, 10};
// The number here is a position and not a percentage: At(4) is 32894, Zoom100, and ZoomOther is
// number 8.
inline constexpr CommandRange kZoomCommands{Command::Zoom25, 8};

// A window that carries out commands. The main frame offers each to the active MDI child first.
class CommandTarget {
public:
    // False for a command that is not this window's.
    virtual bool OnCommand(Command command) = 0;

protected:
    // Protected and not virtual, so that nobody can delete a window through a CommandTarget
    // pointer; whoever holds one does not own the window.
    ~CommandTarget() = default;
};

// Its receiver hands the command to its own OnCommand.
struct PostedCommand {
    static constexpr int kType = 0x600;
    Command command;
};

inline void PostCommand(QObject& receiver, Command command)
{
    Post(receiver, PostedCommand{command});
}

// For senders that hold no reference to the main frame, such as CKeyMap::DispatchKey.
inline void PostCommandToFrame(Command command)
{
    PostToFrame(PostedCommand{command});
}

} // namespace korva
