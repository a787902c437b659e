/*
 * Shows that the services open no network connection under the default settings. The program
 * defines connect itself, which counts internet connections from whatever library, and the test
 * starts the services one after another and compares the count before and after.
 */
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "services/attribution_helper.h"
#include "services/gms.h"
#include "services/http/http_client.h"
#include "services/qvs_event.h"
#include "services/service_startup.h"
#include "services/services_test.h"
#include "services/test_server.h"

namespace {

// Atomic because connections may be made on other threads than the test's.
std::atomic<int> connections = 0;

}  // namespace

/// Takes the C library's place in this program, so that a connection is seen whichever library makes it.
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    if (address->sa_family == AF_INET || address->sa_family == AF_INET6) ++connections;
    // The raw system call does the real work; calling connect by name here would call this
    // function again.
    return static_cast<int>(syscall(SYS_connect, socket, address, length));
}

namespace {

using Offline = ServicesTest;

TEST_F(Offline, WithTheDefaultSettingsNothingConnectsAndNothingIsQueued) {
    // Other tests in the same program may have connected already, so only the difference counts.
    const int before = connections;
    ServiceStartup::InitContrastTest(*SpawnYaml("components: {AdPerception: {}}")->GetTransform());
    ServiceStartup::InitSocialSdk();
    ServiceStartup::InitAnalyticsSdk();
    ServiceStartup::InitEventService();
    ServiceStartup::InitStatisticsSdk();
    kestrix::QVSEvent::LogLogin();
    kestrix::GMS::instance()->LogEvent(kestrix::GMS::EVT_TICK, "");
    kestrix::GMS::instance()->RequestDatetime();
    kestrix::AttributionHelper::Instance().DeferredDeeplinkCallback("link");
    // Gives delayed and repeated attempts more than a minute to show themselves.
    StepSeconds(65);

    // One request of the test's own shows that connections are being counted.
    const TestServer server;
    bool answered = false;
    kestrix::HttpClient::instance()->Get(server.Url(), [&](auto&) { answered = true; });
    ASSERT_TRUE(AwaitNetwork([this] { Step(); }, [&] { return answered; }));
    EXPECT_EQ(connections - before, 1);

    kestrix::GMSEvent queued;
    EXPECT_FALSE(kestrix::GMS::TryPopResendEvt(queued));
}

}  // namespace
