#include "app/session/command_enabling.h"

namespace korva {
namespace {

using enum Command;
using enum ScreenType;
using Commands = std::initializer_list<Command>;

constexpr Commands kBaseCommands = {
    Enter,      ScreenPrint, CommandsOff,    CommandsOn,      ExitPrintManager,
    DiaryStart, DiaryAppend, RecordingStart, RecordingAppend, StopSearch};

constexpr Commands kResearchCommands = {Dravel,
                                        BooleanSearch,
                                        Browse,
                                        ChangeClient,
                                        ChangeFile,
                                        ChangeLibrary,
                                        Cite,
                                        CostSummary,
                                        Panev,
                                        ChangeSearchLevel,
                                        DisplaySearchRequest,
                                        OmbriSearch,
                                        EnterStarPagination,
                                        ExitTolvar,
                                        ExitService,
                                        ExitStarPagination,
                                        FirstDocument,
                                        FirstPage,
                                        TolvarSearch,
                                        NalmoreSearch,
                                        Full,
                                        GoToDocument,
                                        GoToPage,
                                        GoDocuments,
                                        Guide,
                                        InformationPages,
                                        FilePrice,
                                        InformationSearch,
                                        InformationTime,
                                        KeepSearch,
                                        Quiv,
                                        Kordoc,
                                        Korsee,
                                        Korstat,
                                        VorpOff,
                                        VorpOn,
                                        ModifySearch,
                                        MoreLikeThis,
                                        NewSearch,
                                        NextDocument,
                                        NextPage,
                                        OnlineHelp,
                                        PreviousDocument,
                                        PreviousPage,
                                        PrintAllDocuments,
                                        PrintCurrentDocument,
                                        PrintManager,
                                        Quote,
                                        RecallWeskal,
                                        Resume,
                                        ResumeDravel,
                                        ResumeKorva,
                                        ResumeKorsee,
                                        ResumeKorstat,
                                        ResumeTambrys,
                                        SaveWeskal,
                                        OpenSearchLog,
                                        Segments,
                                        SelectService,
                                        SequentialBrowse,
                                        Tambrys,
                                        SortByRelevance,
                                        Sort,
                                        SuperQuiv,
                                        VariableQuiv,
                                        TermLocation,
                                        TermFrequency};

// Those that the mask's image flag allows.
constexpr Commands kFlaggedCommands = {
    BooleanSearch, DisplaySearchRequest, EnterStarPagination, ExitTolvar,      ExitStarPagination,
    TolvarSearch,  NalmoreSearch,        GoToDocument,        GoToPage,        GoDocuments,
    KeepSearch,    MoreLikeThis,         PrintAllDocuments,   SortByRelevance, SuperQuiv,
    TermLocation,  TermFrequency};

struct UceBit {
    int byte;
    unsigned bit;
    Commands commands;
};

constexpr UceBit kUceBits[] = {
    {0, 0x80, {SignOff}},
    {0, 0x40, {ChangeLibrary}},
    {0, 0x20, {ChangeFile}},
    {0, 0x08, {Dravel, Panev, Kordoc, Korsee, Korstat, RecallWeskal, SaveWeskal, SelectService, Tambrys}},
    {0, 0x04, {ExitService, Resume, ResumeDravel, ResumeKorva, ResumeKorsee, ResumeKorstat, ResumeTambrys}},
    {0, 0x02, {PrintCurrentDocument}},
    {1, 0x80, {Quiv}},
    {1, 0x40, {VariableQuiv}},
    {1, 0x20, {Full}},
    {1, 0x10, {Cite}},
    {1, 0x08, {Segments}},
    {1, 0x04, {ChangeSearchLevel}},
    {2, 0x80, {NextPage}},
    {2, 0x40, {PreviousPage}},
    {2, 0x08, {FirstPage}},
    {2, 0x04, {FirstDocument}},
    {2, 0x02, {NextDocument}},
    {2, 0x01, {PreviousDocument}},
    {3, 0x80, {InformationSearch}},
    {3, 0x40, {InformationTime}},
    {3, 0x08, {OnlineHelp, Guide}},
    {3, 0x04, {ChangeClient}},
    {3, 0x01, {ModifySearch}},
    {4, 0x80, {Sort}},
    {4, 0x40, {InformationPages}},
};

constexpr int kMaskDigits = 10;

// The flag is the top bit of the digit after the mask, and counts as set when that digit is left out.
bool HasImageFlag(const QString& uceInfo)
{
    const QChar digit = uceInfo.size() > kMaskDigits ? uceInfo[kMaskDigits] : QChar();
    return !uceInfo.isEmpty() && (digit < '0' || digit > '7');
}

unsigned MaskByte(const QString& uceInfo, int byte)
{
    return QStringView(uceInfo).mid(2 * byte, 2).toUInt(nullptr, 16);
}

QString LibraryAndFile(ScreenType type, const OlsInfo& header)
{
    const QString library = header.Library.value_or(QString());
    const QString file = header.File.value_or(QString());
    if (type == LibrarySelection || library.isEmpty())
        return {};
    return type == FileSelection || file.isEmpty() ? library : library + '/' + file;
}

} // namespace

CommandEnabling::CommandEnabling(CommandStates& states, WindowId window, bool uceActivation)
    : states_(states), window_(window), uceActivation_(uceActivation)
{
}

void CommandEnabling::InitCommandStates()
{
    states_.AddCommandStateWindow(window_, window_, true);
    states_.SetToggleCommand(window_, SignOff);
    Set(kBaseCommands, true);
    for (int number = 1; number <= kButtonMacroCommands.count; ++number)
        states_.EnableCommand(window_, kButtonMacroCommands.At(number));
    Set(kResearchCommands, !uceActivation_);
    states_.ApplyCommandStates(window_);
}

void CommandEnabling::UpdateScreenCommandStates(ScreenType type, const OlsInfo& header)
{
    const QString uceInfo = header.UceInfo.value_or(QString());
    const bool imageFlag = HasImageFlag(uceInfo);

    states_.SetWindowStatusText(window_, Pane::LibraryFile, LibraryAndFile(type, header));
    states_.SetWindowStatusText(window_, Pane::Client, header.ClientMatter.value_or(QString()));
    states_.SetWindowConnectorsVisible(window_, type == SearchRequest);

    Set({Korcite}, type == SearchRequest);
    Set({PrinterOn, PrinterOff}, !IsOneOf(type, {LogonId, DeferredDelivery, StartDelivery, DeliveryToPrinter,
                                                 SessionSummary, EndOfConnection, ConfirmSignOff}));
    Set({GoToImage, ShowFirstImage, ShowAllImages, ShowImage}, imageFlag);
    if (uceActivation_)
        ApplyUceInfo(type, uceInfo, imageFlag);
    else
        Set({SignOff}, type != EndOfConnection);
    states_.ApplyCommandStates(window_);
}

void CommandEnabling::ApplyUceInfo(ScreenType type, const QString& uceInfo, bool imageFlag)
{
    for (const auto& [byte, bit, commands] : kUceBits)
        Set(commands, (MaskByte(uceInfo, byte) & bit) != 0);
    Set(kFlaggedCommands, imageFlag);
    Set({NewSearch}, type == SearchRequest || imageFlag);
    Set({FilePrice}, type == FileSelection);
    Set({Quote}, type == LibrarySelection);
    Set({CostSummary, PrintManager}, !AsksForId(type));
    Set({OpenSearchLog, VorpOff, VorpOn, OmbriSearch}, !AsksForId(type) && type != ConfirmSignOff);
    Set({Browse, SequentialBrowse}, !IsOneOf(type, {LogonId, ClientId, LibrarySelection, FileSelection,
                                                    SessionSummary, ResumeResearch, ConfirmSignOff}));
}

void CommandEnabling::Set(Commands commands, bool enabled)
{
    for (const Command command : commands)
        states_.SetCommandEnabled(window_, command, enabled);
}

} // namespace korva
