#include "Batch.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <cstdio>
#include <unistd.h>

BatchOptions TakeBatchOptions(Arguments& args) {
    BatchOptions options;
    options.quiet = args.Flag("--quiet");
    options.jobs = std::max(1u, std::thread::hardware_concurrency());
    if (std::optional<std::string> jobs = args.Option("-j")) {
        std::optional<int> n = ParseInteger(*jobs);
        if (!n || *n < 1 || *n > 256)
            args.Fail("-j expects 1 to 256 workers, not '" + *jobs + "'");
        else
            options.jobs = static_cast<size_t>(*n);
    }
    return options;
}

Progress::Progress(size_t total, bool quiet)
    : total_(total), enabled_(!quiet && total > 3 && ::isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() {
    Finish();
}

void Progress::Step(size_t done, const std::string& name) {
    if (!enabled_)
        return;
    // \r back to the start, the text, then erase what a longer line left.
    std::fprintf(stderr, "\r[%zu/%zu] %s\033[K", done, total_, MessageText(name, 200).c_str());
    std::fflush(stderr);
    shown_ = true;
}

void Progress::Error(const std::string& file, const std::string& message) {
    if (shown_)
        std::fputs("\r\033[K", stderr);
    FileError(file, message);
    shown_ = false;
}

void Progress::Finish() {
    if (!shown_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

bool LoadedFile::Say(const std::string& file) const {
    return SayLoadOutcome(file, result, [this](const std::string& f, const std::string& message) {
        progress->Error(f, message);
    });
}

void LoadBatch(const std::vector<std::string>& files, const BatchOptions& options,
               const std::function<void(size_t, LoadedFile&)>& take) {
    Progress progress(files.size(), options.quiet);
    RunInOrder<LoadedFile>(
        files.size(), options.jobs,
        [&](size_t i) {
            LoadedFile loaded;
            static_cast<LoadedTest&>(loaded) = LoadTestFile(files[i]);
            return loaded;
        },
        [&](size_t i, LoadedFile& loaded) {
            loaded.progress = &progress;
            take(i, loaded);
            progress.Step(i + 1, files[i]);
        });
    progress.Finish();
}
