/*
 * Keeps the program's one copy of the image preferences and moves it to and from a section of the
 * settings file, with one table of keys and members serving both directions.
 */
#include "app/images/image_preferences.h"

#include "app/support/messages.h"
#include "app/support/settings.h"

namespace korva {
namespace {

constexpr char kSection[] = "Image Preferences";
constexpr char kFormatKey[] = "DefaultFormat";

constexpr std::pair<const char*, bool ImagePreferences::*> kFlags[] = {
    {"SingleImgMode", &ImagePreferences::SingleImgMode},
    {"AutoSave", &ImagePreferences::AutoSave},
    {"PromptSave", &ImagePreferences::PromptSave},
    {"HeaderShowImgName", &ImagePreferences::HeaderShowImgName},
    {"HeaderShowMap", &ImagePreferences::HeaderShowMap},
    {"SoundRetrDone", &ImagePreferences::SoundRetrDone},
    {"SoundPrtDone", &ImagePreferences::SoundPrtDone},
};

ImagePreferences current;

} // namespace

// The reference is to the shared copy, so a later read or write changes what its holder sees.
const ImagePreferences& ImagePrefs()
{
    return current;
}

void ReadImagePreferences()
{
    const Profile ini = ImageIni();
    // Starting from the struct's defaults keeps values of an earlier read from lingering.
    current = {};
    for (const auto& [key, flag] : kFlags)
        current.*flag = ini.Flag(kSection, key, current.*flag);
    // A number outside the table becomes 0, because DefaultSaveFormat() indexes the table
    // unchecked.
    const int format = ini.Int(kSection, kFormatKey);
    current.DefaultFormat = format >= 0 && format < std::ssize(ImageFormatTable) ? format : 0;
}

void WriteImagePreferences(const ImagePreferences& preferences)
{
    current = preferences;
    Profile::Entries entries;
    for (const auto& [key, flag] : kFlags)
        entries.append({key, QString::number(current.*flag)});
    entries.append({kFormatKey, QString::number(current.DefaultFormat)});
    if (!ImageIni().Write(kSection, entries))
        ShowMessageWithText(Text::SettingsNotSaved, ImageIni().Path());
}

} // namespace korva
