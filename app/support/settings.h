// The program-wide state: where the INI files are, what was read from them at start-up, and the link's
// status.
#pragma once

#include "platform/profile.h"

#include <array>

namespace korva {

inline constexpr char kProductSection[] = "Korva/Velmo Version 4.0"; // of WIN.INI
inline constexpr char kIniPaths[] = "ini paths";                     // of the administrator's INI
inline constexpr char kUserSettings[] = "Current USP Settings";      // of the user preferences
inline constexpr char kDisplaySettings[] = "Current FSD Settings";   // of the display INI
inline constexpr char kSessionSettings[] = "SESSION";                // of the session INI

// DOS paths, with environment references expanded. Directories end in a backslash.
struct IniPaths {
    QString admin;
    QString display;
    QString optionsOff;
    QString userPreferences;
    QString session;
    QString macros;
    QString downloadPrint;
    QString imagePreferences;
    QString commDirectory;
    QString commDirectoryAsWritten;
    QString tempImageDirectory;
    QString imagesDirectory;
};

IniPaths& Paths();

Profile AdminIni();
Profile UserIni();
Profile DisplayIni();
Profile SessionIni();
Profile MacroIni();
Profile DownloadIni();
Profile ImageIni();

// As the display INI keeps a font. See fonts.h.
struct FontSetting {
    int height = 0; // in pixels: negative for the characters, positive for the whole cell, 0 for the default
    int weight = 0;
    bool italic = false;
    bool underline = false;
    int charSet = 0;
    int family = 0;
    QString face;
};

inline constexpr char kScreenFontSection[] = "Current FSD Font";
inline constexpr char kPrintFontSection[] = "Current FSD Print Font";

FontSetting ReadFontSetting(const QString& section);
bool WriteFontSetting(const QString& section, const FontSetting& font);

struct NamedColor {
    const char* name;
    unsigned rgb;
};

// The INI files store the position in this list.
inline constexpr NamedColor kColors[] = {
    {"Black", 0x000000},   {"Blue", 0x0000FF}, {"Cyan", 0x00FFFF},  {"Gray", 0xC0C0C0},   {"Green", 0x008000},
    {"Magenta", 0x800080}, {"Red", 0xFF0000},  {"White", 0xFFFFFF}, {"Yellow", 0xFFFF00},
};

// Blue for a number outside the list.
unsigned ColorIndexToRGB(int index);

enum class CommandButtons { None, Text, Pictures };

struct DisplaySettings {
    int backgroundColor; // these three are positions in kColors
    int normalTextColor;
    int boldTextColor;
    CommandButtons commandButtons;
    bool infoBar;
    bool statusBar;
    bool searchConnectors;
    FontSetting screenFont;
    FontSetting printFont;
};

DisplaySettings ReadDisplaySettings();

struct MaskingSettings {
    bool Encryption;
    bool MaskId;
    bool MaskPassword;
    char SubstChar = ' ';
};

struct ImageSettings {
    int ImgDnldTimeOut; // milliseconds
    int ImgRetransCnt;
    int ImgLoadedCount; // 0 for no limit
    bool UserSaveMsg;
    bool AutoSaveMsg;
    bool ImageMaxedIfSession;
    bool ImageDebug;
};

// [Image Settings] ImageDebug, which each new image manager reads again.
bool ReadImageDebug();

struct DebugSettings {
    bool EscSInfo;
    bool EscIInfo;
    bool CommInfo;
    bool Sgml;
    bool DetailProcess;
    bool DumpComBuf;
    bool DumpToFile;
    bool ImgRetrans;
    bool LineStatus;
    QString SessionDebugFile; // these two are empty while their log is off
    QString DdeDebugFile;
};

inline constexpr int kMaxButtonMacroName = 24;

struct AppSettings {
    DisplaySettings display;
    MaskingSettings masking;
    ImageSettings images;
    DebugSettings debug;
    bool showSecondRow;
    std::array<QString, 10> buttonMacroNames;
    bool startedForDde; // with "/D"
    int ddeTimeoutMinutes = 60;
};

AppSettings& Settings();

// Fills Settings() from the files that Paths() names.
void ReadSettings();

struct LinkStatus {
    bool online;
    bool signOnRunning;
    bool disconnectRequested;
    bool disconnecting;
    bool busy;                 // a session waits for the host, or a disconnect runs: most commands only beep
    bool sessionWindowClosing; // keeps the frame open in spite of "Signoff Close"
    bool logonAnswered;
};

LinkStatus& Status();

} // namespace korva
