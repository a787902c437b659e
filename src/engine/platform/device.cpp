/*
 * Answers what the game asks about its machine, partly from SDL and the system and partly with
 * fixed values. Open has to run first: it settles the language, resets the quality level, and
 * chooses the source of id bits before the two lasting ids are loaded or drawn. With a seed, newly
 * drawn GUIDs repeat from run to run; without one they come from the system's entropy.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/json_file.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

/// Keeps ids from repeating the game's own sequence under the same seed.
constexpr std::uint64_t kIdSalt = 0x6465766963656964;

SystemLanguage language = SystemLanguage::English;
std::optional<RandomSource> seededIds;
std::string uniqueId;
std::string advertisingId;
int qualityLevel = Device::kQualityLevels - 1;

// Takes only the first preferred locale, such as "de_AT", or the language alone if no country is
// given. The parts are copied into the name before SDL's list is freed.
std::string UserLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "en";
    if (locales && locales->language) {
        name = locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
    }
    SDL_free(locales);
    // The C locale is what a system has that was never told a language.
    return name == "C" || name == "POSIX" ? "en" : name;
}

std::uint64_t IdBits() {
    if (seededIds) return seededIds->Bits();
    std::random_device entropy;
    // The first half is widened before the shift, since a 32-bit value cannot be shifted by 32.
    return std::uint64_t{entropy()} << 32 | entropy();
}

void LoadOrDrawIds() {
    const std::string path = Paths::Writable() + "/device.json";
    const nlohmann::json stored = ReadJsonObjectOrSetAside(path);
    const auto storedOr = [&](const char* key, std::string drawn) {
        return stored.contains(key) && stored[key].is_string() ? stored[key].get<std::string>() : drawn;
    };
    // The fallback is drawn even when a stored id wins, so under a seed later GUIDs are the same
    // whether or not the file was there.
    uniqueId = storedOr("uniqueId", ReplaceAll(Device::NewGuid(), "-", ""));
    advertisingId = storedOr("advertisingId", Device::NewGuid());

    const nlohmann::json ids = {{"uniqueId", uniqueId}, {"advertisingId", advertisingId}};
    // Whole objects are compared, so a missing, mistyped or extra key causes a rewrite with just
    // these two.
    if (ids != stored) WriteJson(path, ids);
}

SDL_Haptic* OpenRumbleMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

}  // namespace

SystemLanguage Device::Language() {
    return language;
}

const std::string& Device::UniqueId() {
    return uniqueId;
}

const std::string& Device::AdvertisingId() {
    return advertisingId;
}

std::string Device::NewGuid() {
    const std::uint64_t high = IdBits();
    // Shifting by 50 leaves 14 bits, so with 0x8000 the fourth group runs from 8000 to bfff.
    const std::uint64_t low = IdBits();
    // The fixed "4" and the two leading bits of the fourth group mark a random GUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

GraphicsApi Device::Graphics() {
    return GraphicsApi::OpenGLES3;
}

int Device::GraphicsMemoryMb() {
    return 2048;
}

int Device::ProcessorMhz() {
    const auto kilohertz = Files::Read("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // The kernel gives kilohertz: 2400000 becomes 2400.
    return ParseInt(kilohertz.value_or("")).value_or(0) / 1000;
}

int Device::ProcessorCount() {
    return SDL_GetCPUCount();
}

int Device::SystemMemoryMb() {
    return SDL_GetSystemRAM();
}

int Device::QualityLevel() {
    return qualityLevel;
}

void Device::SetQualityLevel(int level) {
    qualityLevel = std::clamp(level, 0, kQualityLevels - 1);
}

void Device::Vibrate(std::int64_t milliseconds) {
    // Opened at the first call and kept; if that fails, later calls do not try again.
    static SDL_Haptic* const motor = OpenRumbleMotor();
    if (!motor || milliseconds <= 0) return;
    // Capped before narrowing, or 4294967297 would wrap to 1 millisecond.
    SDL_HapticRumblePlay(motor, 1.0f, static_cast<Uint32>(std::min<std::int64_t>(milliseconds, SDL_MAX_SINT32)));
}

void Device::Open(const Platform::Options& options) {
    language = LanguageOfLocale(options.locale.empty() ? UserLocale() : options.locale);
    qualityLevel = kQualityLevels - 1;
    // The source is set before the ids are loaded, because loading draws from it.
    seededIds.reset();
    if (options.seed) seededIds.emplace(*options.seed ^ kIdSalt);
    LoadOrDrawIds();
}

}  // namespace engine
