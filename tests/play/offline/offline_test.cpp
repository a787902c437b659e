#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <csignal>
#include <cstddef>
#include <future>

#include "support/game/driver.h"

namespace {

/// Has the kernel kill any process that this thread starts as soon as it opens an internet socket, whichever library
/// asks and even if only to look up a name.
bool ForbidNetwork() {
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(steps), steps};
    const rlimit noCoreFile{};
    return setrlimit(RLIMIT_CORE, &noCoreFile) == 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

void ExpectAGameWithAHostToBeKilled() {
    const support::TempFolder data;
    data.Write("settings.json", R"({"hosts": {"signup": "http://127.0.0.1:9"}})");
    support::Process game({support::Built("marrowvane-drive"), "--data-dir", data.Path()}, {});
    constexpr int kPatience = 100'000;
    for (int step = 0; step < kPatience && game.WriteLine("step 1") && game.ReadLine(); ++step) {
    }
    EXPECT_EQ(game.Wait(), 128 + SIGSYS);
}

void PlayAStageAndLinger() {
    support::Driver game;
    game.Step(200);
    for (const char* command : {"tap Login", "bot 300", "focus off", "step 1", "focus on"}) game.Do(command);
    const support::Json state = game.Step(60 * 65);
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(game.Find("PraBattleResultPanel").size(), 1u);
}

TEST(Offline, AWholeRunWithTheDefaultSettingsOpensNoSocket) {
    // A filter cannot be lifted, so it is put on a thread that ends with the test.
    const auto run = [] {
        if (!ForbidNetwork()) GTEST_SKIP() << "this kernel does not filter system calls";
        ExpectAGameWithAHostToBeKilled();
        PlayAStageAndLinger();
    };
    std::async(std::launch::async, run).get();
}

}  // namespace
