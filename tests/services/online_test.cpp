/*
 * Runs the network services against a local TestServer and checks both what they send and what
 * they make of the replies. The Online fixture points every host setting it lists at that server,
 * so the tests tell the services apart by path. Replies arrive while Await steps the engine, but
 * game time passes only in PassGameTime, which makes retries happen on command. UserCentre adds
 * the signed requests of QV::Network, whose doRequest returns the reply directly.
 */
#include <httplib.h>

#include "data/local_store/local_io_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/settings/game_settings.h"
#include "framework/util/utils.h"
#include "services/attribution_helper.h"
#include "services/contrast_test.h"
#include "services/gms.h"
#include "services/http/json_requests.h"
#include "services/http/url.h"
#include "services/qvs_event.h"
#include "services/services_test.h"
#include "services/test_server.h"
#include "services/user_centre/hash_http_request.h"
#include "services/user_centre/http_client.h"
#include "services/user_centre/http_data.h"
#include "services/user_centre/http_request.h"
#include "support/log_capture.h"

namespace {

using engine::Preferences;
using kestrix::GMS;
using kestrix::HttpClient;
using Manner = TestServer::Manner;

class Online : public ServicesTest {
protected:
    Online() {
        Json hosts;
        for (const char* name : {"signup", "loginEvent", "geo", "eventLog", "time", "deeplink"})
            hosts[name] = server.Url();
        // The two public services would ask for the same path, so a prefix keeps them apart.
        hosts["publicGeo1"] = server.Url() + "/1";
        hosts["publicGeo2"] = server.Url() + "/2";
        // The address has a query of its own, which the request must extend rather than replace.
        Configure({{"hosts", hosts}, {"userCentre", {{"address", server.Url() + "/uc?zone=1"}}}});
        // Game time stands still while a test waits for the network, so retries come when the test says.
        engine::Time::SetScale(0);
    }

    bool Await(const std::function<bool()>& condition) {
        return AwaitNetwork([this] { Step(); }, condition);
    }

    void PassGameTime(float seconds) {
        engine::Time::SetScale(1);
        StepSeconds(seconds);
        engine::Time::SetScale(0);
    }

    TestServer server;
};

TEST_F(Online, SignUpIsRepeatedUntilAcceptedAndNotAtTheNextStart) {
    // The server has no reply set for this path yet, so the first attempt fails and UNKNOW is
    // stored.
    kestrix::ContrastTest::Init(70);
    ASSERT_TRUE(Await([] { return Preferences::GetString("ATTRIBUTION") == "UNKNOW"; }));
    // The space and the line break around the reply are cut off, and the part behind the bar is
    // stored.
    server.On("/signup.php", {" ok|spring sale\n"});
    PassGameTime(5.1f);
    ASSERT_TRUE(Await([] { return Preferences::GetString("ATTRIBUTION") == "spring sale"; }));
    // Time enough for another attempt, which would raise the count of two requests checked below.
    PassGameTime(6);

    Restart();
    kestrix::ContrastTest::Init(70);
    bool later = false;
    // Once this request is answered, a sign-up sent by the restarted game would have had its
    // chance to reach the server.
    HttpClient::instance()->Get(server.Url() + "/later", [&](auto&) { later = true; });
    ASSERT_TRUE(Await([&] { return later; }));

    ASSERT_EQ(server.Requests("/signup.php").size(), 2u);
    EXPECT_EQ(server.Requests()[0].target,
              "/signup.php?adid=" + engine::Device::AdvertisingId() + "&andmd5=&taid=1&gameid=2");
}

TEST_F(Online, TheLoginEventIsPut) {
    const support::LogCapture log;
    server.On("/event/", {"1"});
    kestrix::QVSEvent::LogLogin();
    ASSERT_TRUE(Await([&] { return log.Contains("QVSEvent Report success"); }));

    EXPECT_EQ(server.Requests().at(0).method, "PUT");
    EXPECT_EQ(server.Requests().at(0).body,
              R"({"event":{"name":"login","uid":")" + GMS::UID() +
                  R"(","uid_field":"cuid","app_name":"Marrowvane","phone_platform":"android","version":")" +
                  engine::Application::Version() + R"(","created":1700000000}})");
}

TEST_F(Online, TheCountryComesFromTheFirstServiceThatKnowsIt) {
    struct Case {
        std::string first, second, country;
        std::size_t requests;
    };
    // The last resort answers with the bare country code, not with JSON.
    server.On("/geo.php", {"NO"});
    for (const Case& c : std::vector<Case>{
             {R"({"status":"success","countryCode":"BR"})", R"({"country":"DE"})", "BR", 1},
             {R"({"status":"fail","countryCode":"BR"})", R"({"country":"DE"})", "DE", 2},
             {"\xff\xfe<html>", R"({"country":5})", "NO", 3},
             {std::string(100'000, '[') + std::string(100'000, ']'), "[]", "NO", 3},
         }) {
        server.On("/1/json", {c.first});
        server.On("/2/json", {c.second});
        const std::size_t before = server.Requests().size();
        GMS::instance()->Init();
        ASSERT_TRUE(Await([] { return GMS::instance()->GeoUpdated(); }));
        EXPECT_EQ(GMS::Geo(), c.country);
        EXPECT_EQ(server.Requests().size() - before, c.requests);
        // The next case needs a new instance that has not looked up a country yet.
        engine::DestroyNow(GMS::instance()->GetObject());
    }
}

TEST_F(Online, AFailedLookupStoresNoCountryAndIsMadeAgain) {
    GMS::instance()->Init();
    ASSERT_TRUE(Await([&] { return !server.Requests("/geo.php").empty(); }));
    server.On("/geo.php", {"NO"});
    // The lookup is repeated after 30 seconds of game time: at 29 nothing is known yet, at 30.1
    // the new answer is fetched.
    PassGameTime(29);
    EXPECT_EQ(GMS::Geo(), "??");
    PassGameTime(1.1f);
    ASSERT_TRUE(Await([] { return GMS::instance()->GeoUpdated(); }));
    EXPECT_EQ(GMS::Geo(), "NO");
}

TEST_F(Online, ARefusedEventSurvivesTheQueueWhateverItHolds) {
    // Holds separators, a line break, a percent sign, an accented letter and a closing space,
    // which storing or encoding could each spoil.
    const std::string data = "a&b=c\n100% é ";
    std::optional<bool> accepted;
    server.On("/gmsse", {"busy"});
    GMS::instance()->LogEvent(1234, GMS::EVT_TICK, data, [&](bool ok) { accepted = ok; });
    ASSERT_TRUE(Await([&] { return accepted.has_value(); }));
    EXPECT_FALSE(*accepted);
    kestrix::GMSEvent evt;
    evt.evt_data = "younger";
    // Queued behind the refused event, to show that the older one is sent again first.
    GMS::PushResendEvt(evt);

    Restart();
    server.On("/gmsse", {"OK"});
    // One call sends one event, so the younger one is still in the queue afterwards.
    GMS::instance()->ResendEvent();
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 2; }));
    EXPECT_EQ(server.Requests()[1].target, server.Requests()[0].target);
    EXPECT_EQ(server.Requests()[1].fields["ed"], data);

    ASSERT_TRUE(GMS::TryPopResendEvt(evt));
    EXPECT_EQ(evt.evt_data, "younger");
    EXPECT_FALSE(GMS::TryPopResendEvt(evt));
}

TEST_F(Online, ImpressionsArePutBackUnlessAccepted) {
    GMS::LogAdImp("a");
    GMS::LogAdImp("b");
    GMS::instance()->ReportAdImp();
    // Logged while a and b are on their way. They are refused and put back behind it, which gives
    // ",c,a,b"; the comma before each entry is stored, but the leading one is not sent.
    GMS::LogAdImp("c");
    EXPECT_TRUE(Await([] { return Preferences::GetString("ADUNIT_IMPS") == ",c,a,b"; }));
    EXPECT_EQ(server.Requests().at(0).fields["ad"], "a,b");
}

TEST_F(Online, TheServersClockCorrectsTheTimeStamp) {
    server.On("/dt", {"2033-05-18T03:33:20Z"});
    GMS::instance()->RequestDatetime();
    // The server's time is second 2,000,000,000 of the Unix clock; one less is allowed for
    // rounding.
    EXPECT_TRUE(Await([] { return kestrix::Utils::timestamp() >= 1'999'999'999; }));
}

TEST_F(Online, ADeepLinkStaysOneValue) {
    const support::LogCapture log;
    server.On("/deeplink", {R"({"ecode":0,"data":"kept"})"});
    // The link is decoded once before it is sent: %3A%2F%2F becomes ://, the broken %zz stays as
    // it is, and the & does not split the value into a second field.
    kestrix::AttributionHelper::Instance().DeferredDeeplinkCallback("game%3A%2F%2Fgift?a=1&b=%zz");
    ASSERT_TRUE(Await([&] { return log.Contains("Record DeferredDeeplinkCallback: 0  kept"); }));
    EXPECT_EQ(server.Requests().at(0).method, "POST");
    EXPECT_EQ(server.Requests().at(0).fields["key"], "game://gift?a=1&b=%zz");
}

TEST_F(Online, EveryKindOfBadReplyIsAFailure) {
    server.On("/broken", {.manner = Manner::BreaksOff});
    server.On("/huge", {std::string(8 << 20, 'x')});
    // The body reads OK, but the status makes it a failure, and the text must not pass for a
    // success either.
    server.On("/error", {"OK", 500});
    server.On("/hang", {.manner = Manner::Hangs});
    for (const http::Request& request : std::vector<http::Request>{
             {.url = server.Url() + "/broken"},
             {.url = server.Url() + "/huge"},
             {.url = server.Url() + "/error"},
             {.url = server.Url() + "/hang", .timeoutMs = 50},
             {.url = "file://" + dataFolder / "settings.json"},
         }) {
        std::optional<http::Reply> reply;
        HttpClient::instance()->Send(request, [&](const http::Reply& result) { reply = result; });
        ASSERT_TRUE(Await([&] { return reply.has_value(); })) << request.url;
        EXPECT_FALSE(reply->ok) << request.url;
        EXPECT_NE(reply->text, "OK");
    }
}

TEST(Https, AServerThatNoAuthorityVouchesForIsNotBelieved) {
    TestServer server(TestServer::Scheme::HttpsSelfSigned);
    server.On("/", {"OK"});
    httplib::Client trusting(server.Url());
    // Shows first that the server does answer, so the failure below can only come from checking
    // its certificate.
    trusting.enable_server_certificate_verification(false);
    const httplib::Result answered = trusting.Get("/");
    ASSERT_TRUE(answered && answered->body == "OK") << "a client that checks nothing is answered";

    const http::Reply reply = http::Perform({.url = server.Url() + "/"});
    EXPECT_FALSE(reply.ok);
    EXPECT_NE(reply.text, "OK");
    // The count is still that of the first client: the connection ends before the request is sent.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Online, AHangingServerHoldsUpNeitherStepsNorQuitting) {
    // The request has no time-out and the server never answers: whatever waited for it would wait for ever.
    server.On("/hang", {.manner = Manner::Hangs});
    HttpClient::instance()->Send({.url = server.Url() + "/hang", .timeoutMs = 0}, [](auto&) { FAIL(); });
    // The request has to be with the server before the steps and the quitting say anything about
    // waiting.
    ASSERT_TRUE(Await([&] { return !server.Requests().empty(); }));
    Step(100);
    // Quits with the request still open; the callback must not be made even now.
    runtime.reset();
}

TEST_F(ServicesTest, NoServerIsSetOutOfTheBox) {
    for (const GameSettings::Any& setting : GameSettings::All()) {
        const auto* host = std::get_if<GameSettings::Text>(&setting);
        if (!host || !host->key.starts_with("hosts.")) continue;
        EXPECT_EQ(engine::Settings::Get(*host), "") << host->key;
        EXPECT_EQ(http::ServerUrl(*host, "/path"), "") << host->key;
    }
    // A host given without a scheme gets https, and its closing slash does not double the one of
    // the path.
    Configure({{"hosts", {{"geo", "geo.example/"}}}});
    EXPECT_EQ(http::ServerUrl(GameSettings::kHostGeo, "/geo.php"), "https://geo.example/geo.php");
}

TEST(JsonReply, AlwaysCallsBackOnce) {
    using Answer = std::tuple<int, std::string, int>;
    // Each answer is code, message and value. Data of the wrong type, text that is no JSON and a
    // code too large for an int all give -1 with the raw reply as the message.
    for (const auto& [json, expected] : std::vector<std::pair<std::string, Answer>>{
             {R"({"ecode":0,"data":7})", {0, "", 7}},
             {R"({"ecode":3,"data":"denied"})", {3, "denied", 0}},
             {R"({"ecode":3,"data":7})", {3, "7", 0}},
             {R"({"ecode":0,"data":"seven"})", {-1, R"({"ecode":0,"data":"seven"})", 0}},
             {"HTTP status 500", {-1, "HTTP status 500", 0}},
             {R"({"ecode":1e45})", {-1, R"({"ecode":1e45})", 0}},
         }) {
        std::vector<Answer> answers;
        kestrix::OnJsonRespond<int>(json, [&](auto... answer) { answers.emplace_back(answer...); });
        // Comparing whole lists also catches a callback that is made twice or not at all.
        EXPECT_EQ(answers, std::vector{expected}) << json;
    }
}

class UserCentre : public Online {
protected:
    struct Param : QV::Network::BaseRequestParam {
        explicit Param(std::string json) : json(std::move(json)) {}
        std::string generatePara() const override { return json; }
        std::string json;
    };

    std::optional<std::string> Send(const std::string& json) {
        // Takes the place of the parameter from an earlier Send, so one request object serves
        // several calls.
        request.appendPara(std::make_shared<Param>(json));
        return QV::Network::HttpClient::getInstance().doRequest(request, nullptr);
    }

    QV::Network::HttpRequest request{12, 3, "pc"};
};

TEST_F(UserCentre, SignsTheRawTextAndKeepsTheReplyAsItIs) {
    using QV::Network::HashHttpRequest::Seal;
    // The byte order mark at the front is dropped; the rest of the reply comes back unchanged.
    server.On("/uc", {"\xEF\xBB\xBFgrüß"});
    EXPECT_EQ(Send(R"({"a":"x&y=é"})"), "grüß");

    TestServer::Request seen = server.Requests().at(0);
    const std::string token = seen.fields["crc"];
    EXPECT_TRUE(seen.target.starts_with("/uc?zone=1&act=12&no=1&v=3&crc=" + token + "&upf=pc&rv=1&cache=0&data="));
    EXPECT_EQ(seen.fields["data"], R"([{"a":"x&y=é"}])");
    EXPECT_EQ(seen.userAgent, "Marrowvane/1.0");
    // Seal writes a few characters worked out from the text into the token, so sealing a token
    // again with the same text leaves it as it is. The text holds the data as it was before URL
    // encoding.
    EXPECT_EQ(Seal(token, "123" + seen.fields["data"] + "1pc"), token);
    // Positions 1, 6, 11 and 12, counted from 0, have changed; the rest of the token shows
    // through.
    EXPECT_EQ(Seal("0123456789abcdef", "text"), "0a2345c789a66def");
}

TEST_F(UserCentre, ALongFormMovesIntoTheBody) {
    server.On("/uc", {"done"});
    request.appendPara(nullptr);
    // Measures the form without a parameter. An x needs no encoding, so the first form is exactly
    // 1024 characters long and stays in the address, and the second, at 1025, goes into the body.
    const std::size_t room = 1024 - request.toJson(nullptr).size();
    Send(std::string(room, 'x'));
    Send(std::string(room + 1, 'x'));
    EXPECT_EQ(server.Requests().at(0).body, "");
    EXPECT_EQ(server.Requests().at(1).body.size(), 1025u);
    EXPECT_EQ(server.Requests().at(1).target, "/uc?zone=1");
}

TEST_F(UserCentre, GivesUpAfterTwoAttempts) {
    // No reply is set for this path, so both attempts fail and the result is empty.
    EXPECT_EQ(Send("{}"), std::nullopt);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(UserCentre, RequestNumbersComeFromTheStoreAndWrapAround) {
    QV::Data::LocalIOManager store(dataFolder.Path());
    const std::vector<QV::Network::HttpDataNoElement> stored = {{.no = 9998, .act = 12}};
    QV::Network::HttpDataMgr::save(store, &stored);

    QV::Network::HttpData_Completeness numbers(&store);
    // An action that the store does not hold starts at 1.
    EXPECT_EQ(numbers.getHttpRequestNo({13, 3, "pc"}), 1);
    EXPECT_TRUE(request.toJson(&numbers).starts_with("act=12&no=9998&"));
    // The number after 9998 is 0, so 9999 is not used.
    numbers.incHttpRequestNo(request);
    EXPECT_EQ(numbers.getHttpRequestNo(request), 0);
}

}  // namespace
