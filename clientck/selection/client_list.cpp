#include "clientck/selection/client_list.h"

#include "app/support/path_names.h"
#include "app/support/validation_channel.h"
#include "clientck/selection/client_messages.h"
#include "platform/files.h"

#include <QTreeWidget>

#include <algorithm>

namespace korva {
namespace {

constexpr char kSection[] = "CLIENT";
constexpr int kMaxDescriptionLength = 50;
constexpr int kColumnGap = 10;

QString TrimField(QString field)
{
    return TrimBlanks(field.replace('\t', ' '));
}

} // namespace

QString DataFilePath(const Profile& settings)
{
    return settings.String(kSection, "DATA_FILE");
}

void ClientList::Load(const Profile& settings)
{
    if (!ReadColumns(settings))
        return;
    const QString file = DataFilePath(settings);
    const auto contents = ReadFile(file);
    if (!contents) {
        ShowClientMessage(ClientText::DataFileNotOpened, file);
        return;
    }
    int number = 0;
    for (const QString& line : TextLines(*contents)) {
        if (!ParseLine(line, ++number, file))
            break;
    }
}

bool ClientList::ReadColumns(const Profile& settings)
{
    const auto column = [&](const char* key) {
        const auto value = static_cast<Column>(settings.Int(kSection, key));
        return value == Column::Id || value == Column::Description ? value : Column::None;
    };
    first_ = column("FIRST_COL");
    second_ = column("SECOND_COL");
    if (first_ == Column::None || first_ == second_)
        first_ = std::exchange(second_, Column::None);
    tabStop_ = settings.Int(kSection, "TABSTOP");
    sorted_ = settings.Flag(kSection, "SORT");
    return first_ != Column::None || ShowClientMessage(ClientText::InvalidFirstColumn, settings.Path());
}

bool ClientList::ParseLine(const QString& line, int number, const QString& file)
{
    Client client{TrimField(line.left(kMaxClientIdLength)), TrimField(line.mid(kMaxClientIdLength))};
    if (client.id.isEmpty())
        return ShowClientMessage(ClientText::BlankId, QString::number(number), file);

    if (first_ == Column::Description || second_ == Column::Description) {
        if (client.description.isEmpty())
            return ShowClientMessage(ClientText::BlankDescription, QString::number(number), file);
        if (client.description.size() > kMaxDescriptionLength && !std::exchange(truncationShown_, true))
            ShowClientMessage(ClientText::DescriptionsCut, QString::number(kMaxDescriptionLength));
        client.description.truncate(kMaxDescriptionLength);
    }
    clients_.insert(sorted_ ? FindInsertPos(client.Field(first_)) : clients_.size(), client);
    return true;
}

// After all that do not sort behind the key, so that equal keys keep the file's order.
qsizetype ClientList::FindInsertPos(const QString& key) const
{
    const auto before = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    return std::ranges::upper_bound(clients_, key, before,
                                    [this](const Client& c) { return c.Field(first_); }) -
           clients_.begin();
}

QString ClientList::GetDisplayLine(int index) const
{
    const Client& client = clients_[index];
    return second_ == Column::None ? client.Field(first_)
                                   : client.Field(first_) + '\t' + client.Field(second_);
}

void ClientList::SetupListBox(QTreeWidget& list) const
{
    list.setColumnCount(second_ == Column::None ? 1 : 2);
    for (int index = 0; index < clients_.size(); ++index)
        new QTreeWidgetItem(&list, GetDisplayLine(index).split('\t'));
    for (int column = 0; column < list.columnCount(); ++column)
        list.resizeColumnToContents(column);
    if (second_ != Column::None)
        list.setColumnWidth(0, tabStop_ > 0 ? tabStop_ : list.columnWidth(0) + kColumnGap);
}

} // namespace korva
