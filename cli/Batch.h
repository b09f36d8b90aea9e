#pragma once

// What the batch commands (report, results, export-ags) share: a worker per
// core over the input files, outcomes taken in the order of the inputs, and
// a progress line on the terminal.

#include "Cli.h"
#include "TestLoading.h"

#include "files/FileOperationResult.h"
#include "model/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The options every batch command takes: -j N (workers; default one per
// core) and --quiet (no progress line). Consumes them from args; a bad -j is
// a usage error kept in args.
struct BatchOptions {
    size_t jobs = 1;
    bool quiet = false;
};
BatchOptions TakeBatchOptions(Arguments& args);
// The help lines of those options.
inline constexpr const char* BatchOptionsHelp =
    "  -j N         work on N tests at once (default: one per processor core)\n"
    "  --quiet      no progress line on the terminal\n";

// A progress line on standard error, rewritten in place ("[12/100] name"),
// shown only when standard error is a terminal, the batch has more than a
// few files and it is not silenced. Messages go through Error so the line
// never runs through them.
class Progress {
public:
    Progress(size_t total, bool quiet);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Step(size_t done, const std::string& name);
    // FileError ("FILE: message" on standard error) above the progress line.
    void Error(const std::string& file, const std::string& message);
    void Finish();
    bool Shown() const { return shown_; }

private:
    size_t total_;
    bool enabled_;
    bool shown_ = false;
};

// Runs work(i) for every i in 0 .. count - 1 on `jobs` threads and hands the
// results to take(i, result) on the calling thread in the order of i, each as
// soon as it and those before it are done. work must touch no shared state.
template <typename Outcome>
void RunInOrder(size_t count, size_t jobs, const std::function<Outcome(size_t)>& work,
                const std::function<void(size_t, Outcome&)>& take) {
    std::vector<std::promise<Outcome>> promises(count);
    std::vector<std::future<Outcome>> futures;
    futures.reserve(count);
    for (auto& promise : promises)
        futures.push_back(promise.get_future());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                promises[i].set_value(work(i));
            } catch (...) {
                promises[i].set_exception(std::current_exception());
            }
        }
    };
    const size_t threads = std::min(count, std::max<size_t>(1, jobs));
    // The calling thread takes the outcomes; with one job it does the work
    // itself, so -j 1 runs exactly as a plain loop would.
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) {
            Outcome outcome = work(i);
            take(i, outcome);
        }
        return;
    }
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    struct Joiner {
        std::vector<std::thread>& pool;
        ~Joiner() {
            for (std::thread& t : pool)
                t.join();
        }
    } joiner{pool};
    for (size_t i = 0; i < count; ++i) {
        Outcome outcome = futures[i].get();
        take(i, outcome);
    }
}

// One test file loaded (and verified) by LoadBatch.
struct LoadedFile : LoadedTest {
    Progress* progress = nullptr; // the batch's progress line, for messages
    // Says the file's error or warning above the progress line, as every
    // command says them; true when it holds a test.
    bool Say(const std::string& file) const;
};

// Loads the files on the batch's workers and hands each to take(i, loaded) in
// the order of the files, with the progress line kept up to date.
void LoadBatch(const std::vector<std::string>& files, const BatchOptions& options,
               const std::function<void(size_t, LoadedFile&)>& take);
