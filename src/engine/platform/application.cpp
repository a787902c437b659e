/*
 * Holds the quit flag, the frame cap and the URL switch in file-level variables. Open sets all
 * three anew, so nothing carries over from an earlier run. Quit only raises its flag for others to
 * poll, and OpenUrl filters an address before SDL gets it.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr std::string_view kUrlSchemes[] = {"http://", "https://", "market://"};

bool quitRequested = false;
bool opensUrls = false;
int targetFrameRate = kDefaultFrameRate;

bool MayOpen(std::string_view url) {
    return std::ranges::any_of(kUrlSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

std::string Application::Version() {
    return MARROWVANE_VERSION;
}

std::string Application::Identifier() {
    return "org.marrowvane.game";
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return quitRequested;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

bool Application::OpenUrl(std::string_view url) {
    if (!MayOpen(url)) {
        Log::Warning("Refusing to open {}", url);
        return false;
    }
    Log::Info("Opening {}", url);
    // With opening switched off, an accepted address is only logged and still counts as opened.
    if (opensUrls && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void Application::Open(const Platform::Options& options) {
    quitRequested = false;
    opensUrls = options.opensUrls;
    targetFrameRate = kDefaultFrameRate;
}

}  // namespace engine
