// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the benches: a measured thing and its baseline run in alternating rounds, each
// reported as the median of its rounds, and the machine line `make bench` gathers into a table:
//     BENCH|row|ms|baseline|baseline ms|ratio|goal
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Pair {
    double ms = 0;         // the measured thing, median
    double baselineMs = 0; // its baseline, median
    double ratio() const { return ms / std::max(baselineMs, 1e-6); }
};

// Rounds alternate which of the two goes first, so a slow spell of the machine hits both.
// A work function may return its own time (ms) when only part of it counts, or a negative
// value to have the whole call timed.
inline Pair interleaved(int rounds, const std::function<double()> &measured,
                        const std::function<double()> &baseline)
{
    std::vector<double> a, b;
    const auto run = [](const std::function<double()> &work) {
        double own = -1;
        const double whole = timeMs([&] { own = work(); });
        return own >= 0 ? own : whole;
    };
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) {
            b.push_back(run(baseline));
            a.push_back(run(measured));
        } else {
            a.push_back(run(measured));
            b.push_back(run(baseline));
        }
    }
    return {median(a), median(b)};
}

inline std::function<double()> whole(std::function<void()> work)
{
    return [work = std::move(work)] {
        work();
        return -1.0;
    };
}

inline void report(const char *row, const Pair &p, const char *baselineName, const char *goal = "-")
{
    std::printf("BENCH|%s|%.2f|%s|%.2f|%.2f|%s\n", row, p.ms, baselineName, p.baselineMs, p.ratio(), goal);
    std::fflush(stdout);
}

} // namespace bench
