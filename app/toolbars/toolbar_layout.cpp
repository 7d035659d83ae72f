/*
 * Reads and writes the order of a toolbar row's buttons in the user's ini file. A section holds
 * the count of places and, under the keys 0, 1, 2 and so on, a command number for each place. The
 * default layout comes from a second section and is only read here.
 */
#include "app/toolbars/toolbar_layout.h"

#include "app/support/settings.h"
#include "platform/text.h"

#include <algorithm>
#include <utility>

namespace korva {
namespace {

constexpr char kCountKey[] = "NumOfButtons";
// More than any screen has room for.
constexpr int kMaxButtons = 256;

QByteArray Section(ToolbarRow row)
{
    return "ToolBar" + QByteArray::number(static_cast<int>(row));
}

ToolbarLayout ReadSection(const QByteArray& section, ToolbarRow row)
{
    const IniText ini = UserIni().Load();
    const auto number = [&](const QByteArray& key) {
        return LeadingNumber(DecodeText(ini.Value(section, key).value_or(QByteArray())));
    };
    const int count = number(kCountKey);
    // The first row always has its own last button; the others need one place to stand on.
    const int least = row == ToolbarRow::First ? 0 : 1;

    ToolbarLayout layout;
    while (layout.size() < std::clamp(count, least, kMaxButtons)) {
        const int id = number(QByteArray::number(layout.size()));
        const auto command = static_cast<Command>(id);
        // The range is tested on the number itself, since the cast to Command may narrow it.
        layout << (std::in_range<std::uint16_t>(id) && FindButtonFace(row, command) ? command : kSeparator);
    }
    // A count of 1000 with known buttons only at 0 to 11 fills 256 places, which are cut back to
    // 12.
    while (count > kMaxButtons && layout.size() > least && layout.back() == kSeparator)
        layout.removeLast();
    return layout;
}

} // namespace

ToolbarLayout ReadToolbarLayout(ToolbarRow row)
{
    return ReadSection(Section(row), row);
}

ToolbarLayout ReadDefaultLayout(ToolbarRow row)
{
    return ReadSection("Default" + Section(row), row);
}

bool WriteToolbarLayout(ToolbarRow row, const ToolbarLayout& layout)
{
    const QByteArray section = Section(row);
    return UserIni().Edit([&](IniText& ini) {
        ini.Set(section, kCountKey, QByteArray::number(layout.size()));
        for (int position = 0; position < layout.size(); ++position)
            ini.Set(section, QByteArray::number(position),
                    QByteArray::number(static_cast<int>(layout[position])));
        for (const QByteArray& key : ini.Keys(section)) {
            // toInt has to run first, as it sets numbered. For an empty layout the count's own key
            // gives 0 >= 0, and only numbered keeps it.
            if (bool numbered = false; key.toInt(&numbered) >= layout.size() && numbered)
                ini.Remove(section, key);
        }
    });
}

} // namespace korva
