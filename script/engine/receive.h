// One "receive" line of a step: what to wait for, where to go then, and how often that may happen.
#pragma once

#include "script/engine/matcher.h"
#include "script/engine/scrputil.h"

#include <QByteArrayList>

namespace korva {

struct Recv {
    // The step's name and the path are for the reports.
    Result parseRecv(const QByteArray& value, const QByteArray& step, const QString& path);

    // NULL in the file: the step goes on at once.
    bool IsNull() const { return match.isEmpty(); }

    QByteArray match;
    QByteArray nextStep;
    int count = 0;
    Matcher matcher;
};

// The fields between the commas of a timer or a receive, without the empty ones.
QByteArrayList SplitFields(const QByteArray& value);
QByteArray ToStepName(const QByteArray& field);
int ToNumber(const QByteArray& field);

} // namespace korva
