// Loaded before the game (LD_PRELOAD), it stands for a kill at a chosen file write. Every lasting file is written as a
// temporary file that is then renamed, so the Nth rename is the Nth write: with KILL_BEFORE_RENAME=N the process ends
// by SIGKILL just before it, and with RENAME_LOG=FILE each rename's target is appended to that file, one a line.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_long renames;

int rename(const char* from, const char* to) {
    static int (*next)(const char*, const char*);
    if (!next) next = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const long count = atomic_fetch_add(&renames, 1) + 1;

    const char* killAt = getenv("KILL_BEFORE_RENAME");
    if (killAt && strtol(killAt, NULL, 10) == count) kill(getpid(), SIGKILL);

    const char* log = getenv("RENAME_LOG");
    if (log) {
        const int file = open(log, O_WRONLY | O_APPEND | O_CREAT, 0644);
        if (file >= 0) {
            char line[4200];
            const int length = snprintf(line, sizeof line, "%s\n", to);
            const size_t size = length > 0 && (size_t)length < sizeof line ? (size_t)length : 0;
            if (size > 0 && write(file, line, size) < 0) perror("RENAME_LOG");
            close(file);
        }
    }
    return next(from, to);
}
