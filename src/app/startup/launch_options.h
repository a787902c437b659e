#pragma once

/// What the command line asks of the start, beyond the window and the data folder. The game and the driver take the
/// same options.
struct LaunchOptions {
    /// Past the login, straight into this target-practice level, once the tables are loaded. 0: the menus.
    static inline int practiceLevel = 0;
    /// Past the login, straight to the record screen.
    static inline bool records = false;
};
