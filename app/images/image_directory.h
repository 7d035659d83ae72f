// The directory that takes one document's images, such as C:\KORVA\IMAGES\MonJan05\Dir001\.
#pragma once

#include <QString>

namespace korva {

class ImageDirectory {
public:
    ImageDirectory() = default;
    Q_DISABLE_COPY_MOVE(ImageDirectory)
    ~ImageDirectory() { RemoveIfEmpty(); }

    // Ends in a backslash; empty while there is none.
    const QString& Path() const { return path_; }
    QString FileFor(int imageNumber, const QString& extension) const;

    // Makes a new one unless the present one still exists under the images path. A failure is reported.
    bool Ensure();
    // And the day's directory with it, when that holds nothing else.
    void RemoveIfEmpty();

private:
    bool CreateImageDirectory();

    QString path_;
};

} // namespace korva
