// Everything that the host reads from data/host: its screens, its libraries and their documents.
#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

namespace korva::host {

struct ScreenLayout {
    QString csmState;
    QString uceInfo;
    bool wide = false;
    QString text;
};

struct Document {
    int number;
    QString citation;
    QString title;
    QStringList lines;
    QByteArrayList sheets; // host image files
};

struct File {
    int databaseNumber;
    QString name;
    QString description;
    QList<Document> documents;
};

struct Library {
    QString name;
    QString description;
    QList<File> files;
};

struct Content {
    QHash<QString, ScreenLayout> screens;
    QList<Library> libraries;
};

// Nothing when a file is missing.
std::optional<Content> LoadContent();

// With the blanks before it that put it in the middle of 80 columns.
QString Centered(const QString& text);

} // namespace korva::host
