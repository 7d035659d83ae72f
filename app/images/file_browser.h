// The files of one directory beside its subdirectories, with a choice of types and of drives below them.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;

namespace korva {

class FileBrowser : public QWidget {
    Q_OBJECT

public:
    // Starts at the directory, or else at the nearest one above it that exists.
    explicit FileBrowser(const QString& directory);

    // What these two offer and do is for the dialog to say.
    QListWidget& Files() { return *files_; }
    QComboBox& Types() { return *types_; }

    // Ends in a backslash.
    const QString& Directory() const { return directory_; }
    // Relative to the present one. False, with nothing changed, when it cannot be listed.
    bool ChangeDirectory(const QString& path);
    // With wildcards. "*.*" matches every name.
    void SetPattern(const QString& pattern);

signals:
    void DirectoryChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Browse(const QString& path);
    void ListFiles();
    void SetPathText();

    QString directory_;
    QString pattern_;
    QLabel* path_;
    QListWidget* files_;
    QListWidget* directories_;
    QComboBox* types_;
    QComboBox* drives_;
};

} // namespace korva
