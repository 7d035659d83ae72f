// The clients of the administrator's data file, in the order and the columns that [CLIENT] asks for.
#pragma once

#include "platform/profile.h"

class QTreeWidget;

namespace korva {

class ClientList {
public:
    // Reports the first error; the lines before it stay in the list.
    void Load(const Profile& settings);

    QString Id(int index) const { return clients_[index].id; }
    // The fields that are shown, with a tab between them.
    QString GetDisplayLine(int index) const;
    // Fills the list and sizes its columns.
    void SetupListBox(QTreeWidget& list) const;

private:
    enum class Column { None, Id, Description };

    struct Client {
        QString id;
        QString description;

        QString Field(Column column) const { return column == Column::Id ? id : description; }
    };

    bool ReadColumns(const Profile& settings);
    bool ParseLine(const QString& line, int number, const QString& file);
    qsizetype FindInsertPos(const QString& key) const;

    QList<Client> clients_;
    Column first_ = Column::None;
    Column second_ = Column::None;
    int tabStop_ = 0;
    bool sorted_ = false;
    bool truncationShown_ = false;
};

// The path in [CLIENT] DATA_FILE, which is not expanded.
QString DataFilePath(const Profile& settings);

} // namespace korva
