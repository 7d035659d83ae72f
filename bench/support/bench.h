// Measures our code beside a peer in the same run, and reports the ratio.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace korva::bench {

// Each benchmark program defines this. It runs in a sandbox with an installed drive C:, in an application on
// the offscreen platform.
void RunComparisons();

// The median wall-clock time of one call, in milliseconds.
double Milliseconds(const std::function<void()>& work);

double Median(std::vector<double> samples);

struct Comparison {
    QString subject;
    double ours;
    QString peer;
    double theirs;
    QString unit;
    double limit; // the highest ours / theirs that is acceptable
};

// Prints one line. A ratio above its limit makes the program fail.
void Report(const Comparison& comparison);

} // namespace korva::bench
