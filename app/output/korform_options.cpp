#include "app/output/korform_options.h"

#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/environment.h"

#include <algorithm>

namespace korva {
namespace {

constexpr char kSection[] = "KORFORM";
constexpr int kMaxLineLength = 999;
constexpr int kSignificantLetters = 4;

constexpr std::pair<const char*, bool KorformOptions::*> kSwitches[] = {
    {"StripPgNos", &KorformOptions::StripPgNos},
    {"StripLevInfo", &KorformOptions::StripLevInfo},
    {"StripLeaders", &KorformOptions::StripLeaders},
    {"AttachDocID", &KorformOptions::AttachDocID},
};

// By KorformLayout.
constexpr const char* kLayoutNames[] = {"AutoWrap", "MaintFmt", "FixedLL"};

Profile KorformIni()
{
    QString path = AdminIni().String(kIniPaths, "KORFORM", {}, kMaxPathLength);
    ExpandEnvironmentPath(path);
    return Profile(path);
}

} // namespace

KorformOptions LoadKorformOptions()
{
    const Profile ini = KorformIni();
    if (ini.Path().isEmpty())
        return {Text::KorformIniNotNamed};
    if (const Access access = ReadAccess(ini.Path()); access != Access::Granted)
        return {access == Access::Denied ? Text::KorformIniUnreadable : Text::KorformIniMissing};

    KorformOptions options;
    for (const auto& [key, member] : kSwitches)
        options.*member = ini.String(kSection, key, "YES").startsWith('Y');
    const QString format = ini.String(kSection, "format");
    for (int layout = 0; layout < std::ssize(kLayoutNames); ++layout) {
        if (format.startsWith(QString(kLayoutNames[layout]).left(kSignificantLetters)))
            options.format = static_cast<KorformLayout>(layout);
    }
    options.lineLen = static_cast<std::int16_t>(
        std::clamp(ini.Int(kSection, "lineLen", options.lineLen), 0, kMaxLineLength));
    return options;
}

Text SaveKorformOptions(const KorformOptions& options)
{
    const Profile ini = KorformIni();
    if (ini.Path().isEmpty())
        return Text::KorformIniNotNamed;

    Profile::Entries entries;
    for (const auto& [key, member] : kSwitches)
        entries.emplaceBack(key, options.*member ? "YES" : "NO");
    entries.emplaceBack("format", kLayoutNames[static_cast<int>(options.format)]);
    entries.emplaceBack("lineLen", QString::number(options.lineLen));
    return ini.Write(kSection, entries) ? Text::None : Text::KorformOptionsNotSaved;
}

} // namespace korva
