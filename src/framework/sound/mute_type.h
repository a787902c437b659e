#pragma once

namespace QV::Sound {

/// Bits for the kinds of sound: those that are muted, or those that a call is about.
enum class MuteType { None = 0, BG = 1, SoundEff = 2, ALL = 3 };

class MuteTypeCls {
public:
    /// True when every bit of `totest` is set in `flags`.
    static constexpr bool check(MuteType flags, MuteType totest) { return clear(totest, flags) == MuteType::None; }

    static constexpr MuteType set(MuteType flags, MuteType totest) {
        return static_cast<MuteType>(static_cast<int>(flags) | static_cast<int>(totest));
    }

    static constexpr MuteType clear(MuteType flags, MuteType totest) {
        return static_cast<MuteType>(static_cast<int>(flags) & ~static_cast<int>(totest));
    }

    /// A number that is no member counts as `None`.
    static constexpr MuteType FromNumber(int mask) {
        return mask >= 0 && mask <= static_cast<int>(MuteType::ALL) ? static_cast<MuteType>(mask) : MuteType::None;
    }
};

}  // namespace QV::Sound
