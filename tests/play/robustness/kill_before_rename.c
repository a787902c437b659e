// Loaded before the game (LD_PRELOAD), it stands for a kill at a chosen file write. It counts each rename, and each
// write() to a file below the folder KILL_FOLDER (the data folder), counted from 1:
// - KILL_AT=N ends the process by SIGKILL just before the Nth of them;
// - with KILL_HALF=1 as well, a write() of that number first writes the first half of its bytes;
// - WRITE_LOG=FILE appends a line for each of them to that file: "rename TARGET" or "write FILE BYTES".
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_long counted;

static ssize_t RealWrite(int file, const void* bytes, size_t size) {
    static ssize_t (*next)(int, const void*, size_t);
    if (!next) next = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    return next(file, bytes, size);
}

static void Log(const char* kind, const char* path, long bytes) {
    const char* log = getenv("WRITE_LOG");
    if (!log) return;
    const int file = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return;
    char line[4200];
    const int length = bytes < 0 ? snprintf(line, sizeof line, "%s %s\n", kind, path)
                                 : snprintf(line, sizeof line, "%s %s %ld\n", kind, path, bytes);
    if (length > 0 && (size_t)length < sizeof line && RealWrite(file, line, (size_t)length) < 0) perror("WRITE_LOG");
    close(file);
}

/// Counts one, and tells whether the kill is due at it.
static int KillDue(void) {
    const long count = atomic_fetch_add(&counted, 1) + 1;
    const char* killAt = getenv("KILL_AT");
    return killAt && strtol(killAt, NULL, 10) == count;
}

/// The file that a descriptor writes to, if it lies below KILL_FOLDER.
static int InTheFolder(int file, char* path, size_t size) {
    const char* folder = getenv("KILL_FOLDER");
    // The standard streams carry the driver's answers and the log, never a file of the game.
    if (!folder || file <= STDERR_FILENO) return 0;
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", file);
    const ssize_t length = readlink(link, path, size - 1);
    if (length <= 0) return 0;
    path[length] = '\0';
    const size_t folderLength = strlen(folder);
    return strncmp(path, folder, folderLength) == 0 && path[folderLength] == '/';
}

int rename(const char* from, const char* to) {
    static int (*next)(const char*, const char*);
    if (!next) next = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (KillDue()) kill(getpid(), SIGKILL);
    Log("rename", to, -1);
    return next(from, to);
}

ssize_t write(int file, const void* bytes, size_t size) {
    char path[4096];
    if (size == 0 || !InTheFolder(file, path, sizeof path)) return RealWrite(file, bytes, size);
    if (KillDue()) {
        const char* half = getenv("KILL_HALF");
        if (half && strcmp(half, "1") == 0) RealWrite(file, bytes, size / 2);
        kill(getpid(), SIGKILL);
    }
    Log("write", path, (long)size);
    return RealWrite(file, bytes, size);
}
