// Starts probe programs again and again, taking turns, and measures, from the
// moment each is spawned, when its window was first shown (the probe prints
// "shown <ns> cpu <ns>", see FirstPaint.h) and when the process had ended.
//
//   startup_timer [--runs N] [--warmup K] [--rotate-processors]
//                 -- program [args...] [-- program [args...]]...
//
// With --rotate-processors every program of a round is started on the same
// one processor, the next round on the next processor: each program is then
// timed as often on each processor as the others. On a virtual machine whose
// processors do not always run at the same speed, where a start lands would
// otherwise decide its time more than the program does.
//
// Prints one line per program: its path, runs, then median / mean / min / max
// in ms of the time to the first paint, of the processor time used by then
// (all threads; on a busy machine the steadier figure) and of the time to the
// end of the process.
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double shownMs;  // wall time from spawning to the first paint
    double cpuMs;    // processor time the program had used by then
    double exitedMs; // wall time from spawning to the end of the process
};

// One start of the program; nothing when it failed or never said "shown".
std::optional<Run> StartOnce(const std::vector<char*>& argv) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return std::nullopt;
    }
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const Clock::time_point exited = Clock::now();
    const size_t at = output.find("shown ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its window (exit status %d)\n", argv[0], status);
        return std::nullopt;
    }
    const Clock::time_point shown{Clock::duration(
        std::chrono::nanoseconds(std::strtoll(output.c_str() + at + 6, nullptr, 10)))};
    const size_t cpuAt = output.find(" cpu ", at);
    const double cpuNs =
        cpuAt == std::string::npos ? 0 : std::strtod(output.c_str() + cpuAt + 5, nullptr);
    auto ms = [start](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - start).count();
    };
    return Run{ms(shown), cpuNs / 1e6, ms(exited)};
}

struct Summary {
    double median, mean, min, max;
};

// The processors this process may run on.
std::vector<int> UsableProcessors() {
    std::vector<int> processors;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                processors.push_back(cpu);
    }
    return processors;
}

// This process, and the programs it starts from now on, on the one processor.
bool RunOn(int processor) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

Summary Summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(n);
    return {median, mean, values.front(), values.back()};
}

} // namespace

int main(int argc, char** argv) {
    int runs = 20;
    int warmup = 3;
    bool rotate = false;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--warmup") && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--rotate-processors"))
            rotate = true;
    }
    // The programs, each after its "--".
    std::vector<std::vector<char*>> programs;
    for (; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--"))
            programs.emplace_back();
        else
            programs.back().push_back(argv[i]);
    }
    bool usable = runs >= 1 && warmup >= 0 && !programs.empty();
    for (std::vector<char*>& program : programs) {
        usable = usable && !program.empty();
        program.push_back(nullptr);
    }
    if (!usable) {
        std::fprintf(stderr, "usage: startup_timer [--runs N] [--warmup K] [--rotate-processors]"
                             " -- program [args...] [-- program [args...]]...\n");
        return 2;
    }
    const std::vector<int> processors = rotate ? UsableProcessors() : std::vector<int>();
    if (rotate && processors.empty()) {
        std::fprintf(stderr, "cannot read the processors this process may use\n");
        return 1;
    }

    // The programs take turns, so that a machine busy with other work slows
    // them alike.
    struct Times {
        std::vector<double> shown, cpu, exited;
    };
    std::vector<Times> times(programs.size());
    for (int r = 0; r < warmup + runs; ++r) {
        if (rotate) {
            const int processor = processors[static_cast<size_t>(r) % processors.size()];
            if (!RunOn(processor)) {
                std::fprintf(stderr, "cannot move to processor %d: %s\n", processor,
                             std::strerror(errno));
                return 1;
            }
        }
        for (size_t p = 0; p < programs.size(); ++p) {
            const std::optional<Run> run = StartOnce(programs[p]);
            if (!run)
                return 1;
            if (r < warmup)
                continue;
            times[p].shown.push_back(run->shownMs);
            times[p].cpu.push_back(run->cpuMs);
            times[p].exited.push_back(run->exitedMs);
        }
    }
    for (size_t p = 0; p < programs.size(); ++p) {
        const Summary s = Summarize(times[p].shown);
        const Summary c = Summarize(times[p].cpu);
        const Summary e = Summarize(times[p].exited);
        std::printf("%s runs %d shown_ms median %.1f mean %.1f min %.1f max %.1f"
                    " cpu_ms median %.1f mean %.1f min %.1f max %.1f"
                    " exited_ms median %.1f mean %.1f min %.1f max %.1f\n",
                    programs[p][0], runs, s.median, s.mean, s.min, s.max, c.median, c.mean, c.min,
                    c.max, e.median, e.mean, e.min, e.max);
    }
    return 0;
}
