// Cuts a row into the pieces that run-length codes are made of.
#pragma once

#include <QByteArrayView>

#include <vector>

namespace korva::imagelib {

struct Run {
    QByteArrayView bytes; // from 1 to 127 of them
    bool repeats;         // whether they are one byte several times over
};

std::vector<Run> SplitIntoRuns(QByteArrayView row);

} // namespace korva::imagelib
