// Runs the real `aisle` executable with its driver on a pipe, as another
// program would drive it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace aisle {
namespace {

// Owns one child process and the two pipe ends that lead to it. Use it in the order Send and
// ReadLine, then Wait once; Wait closes the child's input, so nothing can be sent afterwards.
class AisleProcess {
  public:
    // Starts `aisle --headless --script -` with its save files in `dataDir`
    // and its log in `logFile`.
    AisleProcess(const std::filesystem::path& dataDir, const std::filesystem::path& logFile) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            if (FILE* log = std::fopen(logFile.c_str(), "w")) dup2(fileno(log), STDERR_FILENO);
            // If the child kept its own copy of this write end, it would not see end of input when
            // the test closes its side.
            close(toChild[1]);
            close(fromChild[0]);
            const std::string dir = dataDir.string();
            execl(AISLE_AISLE_EXE, AISLE_AISLE_EXE, "--headless", "--script", "-", "--data-dir", dir.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips the exit handlers and stdio buffers copied
            // from the test process, and 127 is the shell's status for a command not found.
            _exit(127);
        }
        // The parent drops the child's ends; while it held the write end of the output pipe,
        // ReadLine could not see the child close it.
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    // Also runs when a failed assertion leaves a test early: a child not yet waited for is killed
    // and then reaped, so it does not linger as a zombie.
    ~AisleProcess() {
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // Tells that the fork worked, not that the executable ran; a failed execl shows up later as
    // status 127.
    bool started() const { return pid_ > 0 && in_ >= 0; }

    bool Send(const std::string& line) {
        const std::string text = line + "\n";
        return write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    // The next line of its standard output; none if it closes or stays silent
    // for a long time (a hung driver must fail the test, not hang it).
    std::optional<std::string> ReadLine() {
        // The limit applies to each wait for more bytes, not to the whole line.
        constexpr int kPatienceMs = 60000;
        while (true) {
            // One read can bring several lines. If "ok\nhi\n" arrives at once, this call returns
            // "ok" and the next finds "hi" here without reading.
            if (const size_t nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, kPatienceMs) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            // Zero means the child closed its output; an unfinished last line is then not
            // returned.
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    // Closing the input first lets a child that is still reading reach its end; otherwise both
    // sides could wait forever. Gives the exit status, or -1 if waiting fails or a signal ended
    // the child.
    int Wait() {
        close(in_);
        in_ = -1;
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return -1;
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    bool exited_ = false;
    std::string buffer_;
};

TEST(AisleExeTest, AnswersEachCommandBeforeTheNextIsSent) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("aisle_exe_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const auto dataDir = dir / "data" / "nested"; // created by aisle when missing
    const auto logFile = dir / "stderr.log";
    // Makes only the parent folder, which the log needs; the data folder is left for the
    // executable to create.
    std::filesystem::create_directories(dir);
    {
        AisleProcess aisle(dataDir, logFile);
        ASSERT_TRUE(aisle.started());
        ASSERT_TRUE(aisle.Send("echo hi"));
        EXPECT_EQ(aisle.ReadLine(), "hi");
        ASSERT_TRUE(aisle.Send("frames 3"));
        EXPECT_EQ(aisle.ReadLine(), "ok");
        ASSERT_TRUE(aisle.Send("load NoSuchScene"));
        EXPECT_EQ(aisle.ReadLine(), "error: line 3: cannot load scene 'NoSuchScene'");
        ASSERT_TRUE(aisle.Send("quit"));
        EXPECT_EQ(aisle.ReadLine(), "ok");
        EXPECT_EQ(aisle.ReadLine(), std::nullopt); // it stops reading and exits
        EXPECT_EQ(aisle.Wait(), 1);                // one command failed
    }
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
    // The game's log goes to standard error, one line each, as written.
    std::ifstream log(logFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Scene 'NoSuchScene' does not exist"), lines.end());
    std::filesystem::remove_all(dir);
}

TEST(AisleExeTest, BootsFromAFixtureDataSavAndDumpsTheLoadedState) {
    const auto dir = std::filesystem::temp_directory_path() / ("aisle_exe_boot_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    // Version 2: level 3, wallet 120, store progress 35.5, free-box counters 1 and 2,
    // five upgrade entries of which the first store's 4 is above its maximum of 1.
    std::ofstream(dir / "data" / "Data.sav") << "2\n3\n120\n35.5\n1\n2\n5\n4\n0\n1\n0\n2\n";
    AisleProcess aisle(dir / "data", dir / "stderr.log");
    ASSERT_TRUE(aisle.started());
    ASSERT_TRUE(aisle.Send("frames 10"));
    EXPECT_EQ(aisle.ReadLine(), "ok");
    ASSERT_TRUE(aisle.Send("dump"));
    const auto line = aisle.ReadLine();
    ASSERT_TRUE(line.has_value());
    // With exceptions off, bad JSON gives a discarded value, and the assertion below can print the
    // line.
    const auto dump = nlohmann::json::parse(*line, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << *line;
    EXPECT_EQ(dump["GamePlay"]["level"], 3);
    EXPECT_EQ(dump["GamePlay"]["globalMoney"], 120);
    EXPECT_EQ(dump["GamePlay"]["currentMoney"], 35.5);
    // The saved entries are 4, 0, 1, 0, 2; only the first is cut down, from 4 to 1.
    EXPECT_EQ(dump["GamePlay"]["LevelUpgrades"], nlohmann::json::parse("[1, 0, 1, 0, 2]"));
    EXPECT_EQ(dump["Game"]["isDoOnce"], true);
    EXPECT_EQ(dump["Game"]["isWipeSave"], false);
    ASSERT_TRUE(aisle.Send("quit"));
    EXPECT_EQ(aisle.ReadLine(), "ok");
    EXPECT_EQ(aisle.Wait(), 0);
    std::filesystem::remove_all(dir);
}

TEST(AisleExeTest, BadOptionsPrintUsageAndExitWithTwo) {
    // Merges standard error into the pipe, since popen captures standard output alone.
    const std::string command = std::string(AISLE_AISLE_EXE) + " --screen 10by20 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[512];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, from which the exit code has to be extracted.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(output.find("--screen needs WIDTHxHEIGHT"), std::string::npos) << output;
    EXPECT_NE(output.find("usage: aisle"), std::string::npos) << output;
}

} // namespace
} // namespace aisle
