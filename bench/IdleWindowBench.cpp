// The installed game in a real window on a virtual display, against its local server: how much of a core it
// takes on a menu where nothing happens, and while its window is hidden.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Figures.h"
#include "engine/base/Files.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using engine::InstallFolder;

constexpr auto kSettle = 12s; ///< past the logo, with the first use's language popup up
constexpr auto kMeasured = 5s;
/// Without a graphics card, Mesa draws on threads of this name: a card's work, which a player's machine does
/// not take from its processor.
constexpr std::string_view kRasteriser = "llvmpipe";

/// A program started with its output on a pipe, stopped when this ends.
class Child {
public:
    Child(std::vector<std::string> command, const std::vector<std::string>& setting = {}) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::vector<std::string> environment(setting);
        for (char** each = environ; *each; ++each)
            environment.emplace_back(*each);
        const auto pointers = [](std::vector<std::string>& strings) {
            std::vector<char*> list;
            for (std::string& each : strings)
                list.push_back(each.data());
            list.push_back(nullptr);
            return list;
        };
        std::vector<char*> arguments = pointers(command);
        std::vector<char*> variables = pointers(environment);
        const int failed =
            posix_spawnp(&m_pid, arguments[0], &actions, nullptr, arguments.data(), variables.data());
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        m_output = fdopen(ends[0], "r");
        if (failed != 0)
            throw std::runtime_error("cannot start " + command[0]);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        std::fclose(m_output);
    }

    std::string ReadLine() {
        char line[4096];
        if (!std::fgets(line, sizeof line, m_output))
            throw std::runtime_error("a program said nothing");
        std::string text(line);
        return text.substr(0, text.find('\n'));
    }

    /// Seconds of a processor that its threads have taken so far, all of them or those whose name does not
    /// begin with `passedOver`.
    double CpuSeconds(std::string_view passedOver = {}) const {
        double ticks = 0;
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator(fmt::format("/proc/{}/task", m_pid), error)) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            if (!passedOver.empty() && name.starts_with(passedOver))
                continue;
            std::ifstream stat(task.path() / "stat");
            std::string field;
            // The name in parentheses may hold blanks, so the count starts after it.
            std::getline(stat, field, ')');
            for (int index = 3; index <= 15 && stat >> field; ++index) {
                if (index >= 14)
                    ticks += std::stod(field);
            }
        }
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// Percent of one core over the next `span`.
    double CpuPercent(std::chrono::seconds span) const {
        const double before = CpuSeconds();
        std::this_thread::sleep_for(span);
        return 100 * (CpuSeconds() - before) / static_cast<double>(span.count());
    }

    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = 0;
    std::FILE* m_output = nullptr;
};

/// Runs a command to its end and gives its first line.
std::string FirstLine(const std::string& command) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);
    char line[256] = "";
    if (!output || !std::fgets(line, sizeof line, output.get()))
        return "";
    return std::string(line).substr(0, std::string(line).find('\n'));
}

void IdleWindow(benchmark::State& state) {
    if (FirstLine("command -v Xvfb").empty() || FirstLine("command -v xdotool").empty())
        return state.SkipWithError("needs Xvfb and xdotool");
    for ([[maybe_unused]] auto round : state) {
        const engine::TempFolder folder;
        Child display({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        const std::string name = ":" + display.ReadLine();
        Child server({InstallFolder() / "bin/prxm2-server", "--data-dir", folder.Path() / "server"});
        const std::string url = server.ReadLine();
        const std::string certificate = server.ReadLine();
        Child game({InstallFolder() / "bin/prxm2", "--data-dir", folder.Path() / "game", "--server-url", url,
                    "--ca-file", certificate},
                   {"DISPLAY=" + name, "SDL_AUDIODRIVER=dummy"});
        std::this_thread::sleep_for(kSettle);
        const double all = game.CpuSeconds();
        const double own = game.CpuSeconds(kRasteriser);
        std::this_thread::sleep_for(kMeasured);
        const auto percent = [&](double seconds) { return 100 * seconds / kMeasured.count(); };
        bench::Report("Idle menu in a window: processor (context)", percent(game.CpuSeconds() - all),
                      "% core");
        bench::Report("... without the software rasteriser's threads",
                      percent(game.CpuSeconds(kRasteriser) - own), "% core", bench::AtMost(25));

        const std::string window =
            FirstLine(fmt::format("DISPLAY={} xdotool search --pid {} | tail -1", name, game.Pid()));
        if (window.empty())
            return state.SkipWithError("the game's window was not found");
        std::system(fmt::format("DISPLAY={} xdotool windowunmap {}", name, window).c_str());
        std::this_thread::sleep_for(1s);
        // Unseen, it draws nothing and runs ten frames a second: a 60th of a second would take several times
        // this.
        bench::Report("... with the window hidden", game.CpuPercent(kMeasured), "% core", bench::AtMost(1.5));
    }
}
BENCHMARK(IdleWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
