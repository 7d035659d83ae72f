// The printers: those of WIN.INI [devices], and after them the system's queues.
//
// The driver "pdf" writes files into the directory that is its port. With any other driver, the port or else
// the device names a queue of the system.
#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>

#include <optional>

class QWidget;

namespace korva {

// One printer on one port.
struct PrinterEntry {
    QString device;
    QString driver;
    QString port;
    QString queue; // empty when no queue of the system is behind it

    QString Display() const { return device + " on " + port; }
    // As INI files name a printer.
    QString Key() const { return device + ',' + driver + ',' + port; }
    bool WritesFiles() const { return driver.compare("pdf", Qt::CaseInsensitive) == 0; }
};

// As things are when it is made.
class PrinterList {
public:
    PrinterList();

    const QList<PrinterEntry>& Entries() const { return entries_; }

    // The entry with exactly this device, driver and port; whatever follows them is ignored.
    std::optional<int> Find(const QString& key) const;

    // The one that WIN.INI [windows] device names. While that is empty: the system's default, and where the
    // system has none, the first that writes files.
    std::optional<int> Default() const { return default_; }

private:
    QList<PrinterEntry> entries_;
    std::optional<int> default_;
};

// The paper, orientation and margins last chosen for the printer, else its own.
QPageLayout PageLayoutOf(const PrinterEntry& printer);

// Lets the user choose them, and keeps the choice in WIN.INI. False when it could not be kept.
bool SetUpPrinter(const PrinterEntry& printer, QWidget* owner);

} // namespace korva
