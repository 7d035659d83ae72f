// SPOOLER: the system's print queues and Qt's page set-up. They are a module of their own because the
// libraries behind them are slow to load, and most sessions never print.
#pragma once

#include "include/export.h"

#include <QList>
#include <QPageLayout>
#include <QString>

class QWidget;

namespace korva {

inline constexpr char kSpoolerLibrary[] = "SPOOLER.DLL";

struct PrintQueue {
    QString name;
    QString model; // may be empty
    bool isDefault;
};

struct QueuedJob {
    QString queue;
    QString title;
    QString nativePath;
    bool raw; // bytes for the printer itself; otherwise a PDF
    QPageSize paper;
};

class Spooler {
public:
    virtual QList<PrintQueue> Queues() const = 0;
    // Invalid when the queue does not tell.
    virtual QPageSize DefaultPaper(const QString& queue) const = 0;
    virtual bool Submit(const QueuedJob& job) const = 0;
    // False when the user cancelled. Without a queue, any paper may be chosen.
    virtual bool RunPageSetup(const QString& title, const QString& queue, QPageLayout& layout,
                              QWidget* owner) const = 0;

protected:
    ~Spooler() = default;
};

KORVA_EXPORT const Spooler* GetSpooler();

} // namespace korva
