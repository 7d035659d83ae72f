#include "app/support/settings.h"

#include "app/support/macros.h"
#include "platform/environment.h"
#include "platform/text.h"

#include <algorithm>

namespace korva {
namespace {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kWhite = 7;

MaskingSettings ReadMaskingSettings()
{
    const auto flag = [](const char* key) { return AdminIni().Flag("Character Masking", key); };
    const QString substitute = AdminIni().String("Character Masking", "SubstChar");
    const char first = substitute.isEmpty() ? '\0' : substitute.front().toLatin1();
    return {flag("Encryption"), flag("MaskId"), flag("MaskPassword"), first != '\0' ? first : ' '};
}

ImageSettings ReadImageSettings()
{
    const auto number = [](const char* key, int fallback) {
        return AdminIni().Int("Image Settings", key, fallback);
    };
    const int loadedCount = number("ImgLoadedCount", 0);
    return {.ImgDnldTimeOut = std::max(number("ImgDnldTimeOut", 5000), 1),
            .ImgRetransCnt = number("ImgRetransCnt", 3),
            .ImgLoadedCount = loadedCount == 0 ? 0 : std::clamp(loadedCount, 2, 500),
            .UserSaveMsg = number("UserSaveMsg", 1) != 0,
            .AutoSaveMsg = number("AutoSaveMsg", 1) != 0,
            .ImageMaxedIfSession = number("ImageMaxedIfSession", 0) != 0,
            .ImageDebug = ReadImageDebug()};
}

DebugSettings ReadDebugSettings()
{
    const auto flag = [](const char* key) { return AdminIni().Flag("Debug", key); };
    const auto logFile = [&](const char* switchKey, const char* key, const char* fallback) {
        return flag(switchKey) ? AdminIni().String("Debug", key, fallback, kMaxPathLength) : QString();
    };
    return {.EscSInfo = flag("EscSInfo"),
            .EscIInfo = flag("EscIInfo"),
            .CommInfo = flag("CommInfo"),
            .Sgml = flag("Sgml"),
            .DetailProcess = flag("DetailProcess"),
            .DumpComBuf = flag("DumpComBuf"),
            .DumpToFile = flag("DumpToFile"),
            .ImgRetrans = flag("ImgRetrans"),
            .LineStatus = flag("LineStatus"),
            .SessionDebugFile = logFile("SessionDebug", "SessionDebugFile", "c:\\kor_sess.dbg"),
            .DdeDebugFile = logFile("DebugDde", "DdeDebugFile", "c:\\kor_dde.dbg")};
}

} // namespace

bool ReadImageDebug()
{
    return AdminIni().Int("Image Settings", "ImageDebug", 0) != 0;
}

IniPaths& Paths()
{
    static IniPaths paths;
    return paths;
}

AppSettings& Settings()
{
    static AppSettings settings;
    return settings;
}

LinkStatus& Status()
{
    static LinkStatus status;
    return status;
}

Profile AdminIni()
{
    return Profile(Paths().admin);
}

Profile UserIni()
{
    return Profile(Paths().userPreferences);
}

Profile DisplayIni()
{
    return Profile(Paths().display);
}

Profile SessionIni()
{
    return Profile(Paths().session);
}

Profile MacroIni()
{
    return Profile(Paths().macros);
}

Profile DownloadIni()
{
    return Profile(Paths().downloadPrint);
}

Profile ImageIni()
{
    return Profile(Paths().imagePreferences);
}

FontSetting ReadFontSetting(const QString& section)
{
    constexpr int kMaxFaceLength = 31;
    const Profile ini = DisplayIni();
    return {.height = ini.Int(section, "Font Height"),
            .weight = ini.Int(section, "Font Weight"),
            .italic = ini.Flag(section, "Font Italic"),
            .underline = ini.Flag(section, "Font Underline"),
            .charSet = ini.Int(section, "Font CharSet"),
            .family = ini.Int(section, "Font Family"),
            .face = ini.String(section, "Font Face", "Courier", kMaxFaceLength)};
}

bool WriteFontSetting(const QString& section, const FontSetting& font)
{
    return DisplayIni().Write(section, {{"Font Height", QString::number(font.height)},
                                        {"Font Weight", QString::number(font.weight)},
                                        {"Font Italic", QString::number(font.italic)},
                                        {"Font Underline", QString::number(font.underline)},
                                        {"Font CharSet", QString::number(font.charSet)},
                                        {"Font Family", QString::number(font.family)},
                                        {"Font Face", font.face}});
}

unsigned ColorIndexToRGB(int index)
{
    return kColors[index >= 0 && index < std::ssize(kColors) ? index : kBlue].rgb;
}

DisplaySettings ReadDisplaySettings()
{
    const auto number = [](const char* key, int fallback) {
        return DisplayIni().Int(kDisplaySettings, key, fallback);
    };
    const int background = number("BkgndColor", kWhite);
    const int text = background == kBlack ? kWhite : kBlack;
    return {.backgroundColor = background,
            .normalTextColor = number("NormTxtColor", text),
            .boldTextColor = number("BoldTxtColor", text),
            .commandButtons = static_cast<CommandButtons>(number("Command Buttons", 1)),
            .infoBar = number("Info Status Bar", 1) != 0,
            .statusBar = number("Status Bar", 1) != 0,
            .searchConnectors = number("Search Connectors", 1) != 0,
            .screenFont = ReadFontSetting(kScreenFontSection),
            .printFont = ReadFontSetting(kPrintFontSection)};
}

void ReadSettings()
{
    AppSettings& settings = Settings();
    settings.display = ReadDisplaySettings();
    settings.masking = ReadMaskingSettings();
    settings.images = ReadImageSettings();
    settings.debug = ReadDebugSettings();
    settings.showSecondRow = UserIni().Flag("Toolbar", "Show2ndRow");
    for (int number = 1; QString & name : settings.buttonMacroNames)
        name = MacroIni().String(kButtonMacroNames, Format("Macro%d", number++), {}, kMaxButtonMacroName);
}

} // namespace korva
