#pragma once

#include <string>

namespace kestrix {

struct QVSEventLoginEntity {
    std::string name = "login";
    std::string uid;
    std::string uid_field = "cuid";
    std::string app_name = "Marrowvane";
    std::string phone_platform = "android";
    std::string version;
    int created = 0;
};

/// Events for the event server. One that does not arrive is not sent again.
class QVSEvent {
public:
    static void LogLogin();
    static void Report(const QVSEventLoginEntity& evt);
    static std::string Evt2Json(const QVSEventLoginEntity& evt);
};

}  // namespace kestrix
