// A purchase paid exactly once across a kill: a shipped `aisle` buys a pack,
// pays it and records the grant, and is killed with SIGKILL before the store
// hears that the purchase is finished. The next start is delivered the
// purchase again, as a store delivers an unfinished one, and pays nothing.
#include "core/game_play.h"
#include "headless/map_paths.h"
#include "platform/log.h"
#include "service/offline_service.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"
#include "ui/shop_real.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace aisle {
namespace {

// Plays a player's purchase whose acknowledgement never reaches the store,
// then says so and keeps running until it is killed.
std::string PurchaseScript() {
    return "wait scene WorldMap 30\n"
           "service init\n"
           "frames 3\n"
           "tap 540 960\n"
           "wait " +
           std::string(map_paths::kPlayMenu) +
           " 30\n"
           "seconds 4\n"
           "press Canvas/PlayMenu/ShopSlot/ShopButton\n"
           "frames 3\n"
           "press " +
           std::string(map_paths::kShopRealButton) +
           "\n"
           "frames 3\n"
           "service finish off\n"
           "press " +
           std::string(map_paths::kPackButtons[1]) +
           "\n"
           "frames 2\n"
           "service buy\n"
           "frames 5\n"
           "echo granted\n"
           "seconds 86000\n";
}

// Starts `aisle` on the script; its standard output comes through `out`.
pid_t StartAisle(const std::filesystem::path& dir, const std::filesystem::path& script, int& out) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        execl(AISLE_AISLE_EXE, AISLE_AISLE_EXE, "--headless", "--script", script.c_str(), "--data-dir",
              dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(fds[1]);
    out = fds[0];
    return pid;
}

// Reads the child's output until a line says `word`; false when it ends first.
bool WaitForLine(int fd, std::string_view word) {
    std::string seen;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0) continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find(std::string(word) + "\n") != std::string::npos) return true;
    }
    return false;
}

std::string LineOf(const std::filesystem::path& file, int number) {
    std::ifstream in(file);
    std::string line;
    for (int i = 0; i < number; ++i)
        std::getline(in, line);
    return line;
}

TEST(ShopRealKillTest, APurchaseKilledBetweenItsGrantAndItsFinishIsPaidOnce) {
    test::ShippedGame game("aisle_shopreal_kill_", 31);
    std::ofstream(game.dataDir() / "Data.sav") << "2\n5\n1000\n0\n1\n0\n5\n0\n0\n0\n0\n0\n";
    const std::filesystem::path script = game.dataDir() / "purchase.script";
    std::ofstream(script) << PurchaseScript();

    int out = -1;
    const pid_t pid = StartAisle(game.dataDir(), script, out);
    ASSERT_GT(pid, 0);
    const bool granted = WaitForLine(out, "granted");
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(out);
    ASSERT_TRUE(granted) << "the script did not reach its purchase";

    // Paid and recorded on the disk, unfinished in the store's record.
    EXPECT_EQ(LineOf(game.dataDir() / "Data.sav", 3), "2000");
    EXPECT_EQ(LineOf(game.dataDir() / "ShopReal.sav", 2), "1");
    const std::string transaction = LineOf(game.dataDir() / "ShopReal.sav", 3);
    EXPECT_FALSE(transaction.empty());
    std::filesystem::remove(script);

    // The next start, on the same folder.
    test::InstalledService service;
    OfflineServiceSettings settings;
    settings.startupDelay = 0.0f;
    service.Install(settings);
    ASSERT_EQ(service->transactions().size(), 1u);
    EXPECT_FALSE(service->transactions()[0].finished);
    EXPECT_EQ(service->transactions()[0].productId, ShopReal::applicationId + ".moneypack2");
    Debug::ClearHistory();
    ASSERT_TRUE(game.driver().Load("Boot"));
    ASSERT_TRUE(game.driver().WaitScene(GamePlay::kWorldMap, 5));
    game.driver().Frames(3);
    EXPECT_TRUE(Debug::Contains("RealShop: " + transaction + " was paid already"));
    EXPECT_EQ(GamePlay::globalMoney, 2000);
    EXPECT_TRUE(service->transactions()[0].finished) << "finished once the grant was found recorded";
    game.backend().Quit();
    Runtime::Get().Reset();
}

} // namespace
} // namespace aisle
