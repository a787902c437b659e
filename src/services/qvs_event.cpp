/*
 * Reports a login to the event server over HTTP. LogLogin fills an entity, Report turns it into
 * JSON through Evt2Json and sends it with a PUT, and the server's reply decides nothing but what
 * is logged.
 */
#include "services/qvs_event.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/settings/game_settings.h"
#include "framework/util/utils.h"
#include "services/gms.h"
#include "services/http/http_client.h"
#include "services/http/url.h"
#include "services/sdk/event_parameters.h"

namespace kestrix {

void QVSEvent::LogLogin() {
    // Designated initialisers must keep the order of declaration. The members left out take their
    // defaults, so the name goes out as "login".
    Report({.uid = GMS::UID(), .version = engine::Application::Version(), .created = Utils::timestamp()});
}

void QVSEvent::Report(const QVSEventLoginEntity& evt) {
    HttpClient::instance()->Put(http::ServerUrl(GameSettings::kHostLoginEvent, "/event/"), Evt2Json(evt),
                                [](const std::string& reply) {
                                    // Success is exactly the text "1". Any other reply, an empty
                                    // one included, is logged as an error with an excerpt.
                                    if (reply == "1") return engine::Log::Info("QVSEvent Report success");
                                    engine::Log::Error("QVSEvent Report error: {}", http::Excerpt(reply));
                                });
}

std::string QVSEvent::Evt2Json(const QVSEventLoginEntity& evt) {
    // Doubled braces are fmt's escape for literal ones, so the result reads
    // {"event":{"name":"login",...}}. `created` goes out as a number, the other fields as strings.
    return fmt::format("{{\"event\":{}}}", ToJsonObject({{"name", evt.name},
                                                         {"uid", evt.uid},
                                                         {"uid_field", evt.uid_field},
                                                         {"app_name", evt.app_name},
                                                         {"phone_platform", evt.phone_platform},
                                                         {"version", evt.version},
                                                         {"created", evt.created}}));
}

}  // namespace kestrix
