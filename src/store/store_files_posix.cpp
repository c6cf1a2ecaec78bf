/*
 * File calls for the score store that work by path, each refusing in a player's sentence what is
 * not a plain score file: a link to nowhere, a folder, pipe, device or socket, or a file on one of
 * the system's pseudo file systems. read_head and read_capped open through Opened, without
 * waiting, and pass the result to regular_or_missing, which turns a missing name into an empty
 * result and anything odd into a StoreError built by named and refuse. The other calls make
 * folders, create, link, move and swap names, and look at SQLite's lock byte, returning the
 * system's reason as text where they do not throw.
 */
#include "store/store_files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "platform/settings_store.h"

namespace store_files {
namespace {

// What a name that is not a regular file is, in the player's words.
std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// readlink writes no terminating zero, so the string is built from the length it returns; a failed
// call gives an empty target.
std::string read_link(const std::string& path) {
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    return n >= 0 ? std::string(target, std::size_t(n)) : std::string();
}

// "The score file X" for the store itself, "The score file X cannot be
// used: Y" for a file beside it.
std::string named(const std::string& subject, const std::string& path) {
    // With subject "s.db" and path "s.db-wal" this gives "The score file s.db cannot be used:
    // s.db-wal"; with both "s.db" it gives just "The score file s.db".
    return "The score file " + subject + (subject == path ? std::string() : " cannot be used: " + path);
}

[[noreturn]] void refuse(const std::string& subject, const std::string& path, const std::string& what) {
    throw StoreError(named(subject, path) + " is " + what);
}

// Opens nothing but a regular file: a named pipe opened without waiting
// cannot block, and fstat tells what was opened before anything is read.
class Opened {
public:
    // errno is read right after open because fd_ is declared before error_; it only means
    // something when fd_ is negative.
    explicit Opened(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)), error_(errno) {
        // A descriptor whose status cannot be read is closed and counts as never opened, with
        // fstat's reason.
        if (fd_ >= 0 && fstat(fd_, &st_) != 0) {
            error_ = errno;
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Opened() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Not copyable, so the descriptor is closed exactly once.
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    int fd() const { return fd_; }
    int error() const { return error_; }
    const struct stat& status() const { return st_; }

private:
    // The order of these fields is the order of their initialisation, which the constructor
    // depends on.
    int fd_;
    int error_;
    struct stat st_ {};
};

// 64 KiB, 65536 bytes.
constexpr std::uint64_t chunk = std::uint64_t{64} << 10;

// Whether an opened name is a regular file (false: the name is missing);
// refuses anything else, with the system's reason when it could not be
// opened at all.
bool regular_or_missing(const Opened& f, const std::string& subject, const std::string& path) {
    // refuse_odd runs first so that a name that cannot be opened at all is described for what it
    // is; only a name that is not there returns false.
    if (f.fd() < 0) {
        refuse_odd(subject, path);   // a socket, say, cannot even be opened
        if (f.error() == ENOENT || f.error() == ENOTDIR) return false;
        throw StoreError(named(subject, path) + " could not be opened: " + reason(f.error()) + ".");
    }
    // A folder opens read-only without error, so what was opened is checked again here.
    if (!S_ISREG(f.status().st_mode)) refuse_odd(subject, path);
    return true;
}

}   // namespace

// lstat describes the name itself, while regular follows a link, so a link to a file is both link
// and regular; a missing name leaves exists false.
Look look(const std::string& path) {
    Look l;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return l;
    l.exists = true;
    l.identity = {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
    l.link = S_ISLNK(st.st_mode);
    l.names = std::uint64_t(st.st_nlink);
    if (l.link) l.link_target = read_link(path);
    struct stat followed {};
    l.regular = stat(path.c_str(), &followed) == 0 && S_ISREG(followed.st_mode);
    return l;
}

// Returns quietly when the name is missing or is a regular file, directly or through a link,
// outside the system's file systems.
void refuse_odd(const std::string& subject, const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return;
    const bool link = S_ISLNK(st.st_mode);
    const std::string through = link ? "a link to " + read_link(path) + ", which is " : std::string();
    struct stat followed {};
    if (stat(path.c_str(), &followed) != 0) {
        if (link && (errno == ENOENT || errno == ENOTDIR)) {
            refuse(subject, path,
                   "a link to " + read_link(path) + ", which does not exist, so the game does not write through it.");
        }
        // Any other reason the followed name cannot be looked at, such as a loop of links or a
        // folder that may not be searched.
        throw StoreError(named(subject, path) + " could not be looked at: " + reason(errno) + ".");
    }
    if (!S_ISREG(followed.st_mode)) {
        refuse(subject, path, through + kind_of(followed.st_mode) + ", not a file, so the game does not open it.");
    }
    if (system_file(path)) {
        refuse(subject, path, through + "a file of the system, not a score file, so the game does not open it.");
    }
}

// One pread from the start, so bytes may hold fewer than count; size is what fstat said when the
// file was opened. A missing name gives nullopt.
std::optional<Head> read_head(const std::string& subject, const std::string& path, std::size_t count) {
    refuse_odd(subject, path);
    const Opened f(path);
    if (!regular_or_missing(f, subject, path)) return std::nullopt;
    Head head;
    head.size = std::uint64_t(f.status().st_size);
    head.bytes.resize(count);
    ssize_t n = -1;
    do n = pread(f.fd(), head.bytes.data(), count, 0);
    while (n < 0 && errno == EINTR);
    if (n < 0) throw StoreError(named(subject, path) + " could not be read: " + reason(errno) + ".");
    head.bytes.resize(std::size_t(n));
    return head;
}

// When the database name is itself a link and realpath resolves it, the real file's path;
// otherwise the name unchanged.
std::string companion_base(const std::string& database) {
    char real[PATH_MAX];
    struct stat st {};
    if (lstat(database.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(database.c_str(), real)) return real;
    return database;
}

std::optional<Bytes> read_capped(const std::string& subject, const std::string& path, std::uint64_t cap) {
    const Opened f(path);
    if (!regular_or_missing(f, subject, path)) return std::nullopt;
    Bytes out;
    // The length a file claims is no bound: files of the system claim none
    // and never end.
    if (std::uint64_t(f.status().st_size) > cap) {
        out.over_cap = true;
        return out;
    }
    // Cap 100000 and a file of 70000 bytes: the first pass holds 65536, the second 70000, the
    // third reads 0 and stops. A file that claims size 0 but gives 130000 bytes stops at 131072
    // bytes, over the cap.
    while (out.bytes.size() <= cap) {
        const std::size_t had = out.bytes.size();
        // Whole chunks: some files of the system only read in aligned pieces.
        out.bytes.resize(had + std::size_t(chunk));
        const ssize_t n = pread(f.fd(), out.bytes.data() + had, out.bytes.size() - had, off_t(had));
        // An interrupted read drops the empty chunk and tries the same offset again.
        if (n < 0 && errno == EINTR) {
            out.bytes.resize(had);
            continue;
        }
        if (n < 0) throw StoreError(named(subject, path) + " could not be read: " + reason(errno) + ".");
        out.bytes.resize(had + std::size_t(n));
        if (n == 0) break;
    }
    // At most cap plus one chunk is ever held; over the cap nothing is kept.
    if (out.bytes.size() > cap) {
        out.over_cap = true;
        out.bytes.clear();
    }
    return out;
}

// Every prefix ending before a slash is made in turn: "/a/b" gives "/a", then "/a/b"; the search
// starts one past the leading slash.
void make_folder(const std::string& folder) {
    std::string path;
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = folder.find('/', at + 1);
        path = folder.substr(0, at);
        if (path.empty() || mkdir(path.c_str(), 0700) == 0) continue;
        const int err = errno;
        struct stat st {};
        // A folder already there, through a link too, is fine; anything else that exists is
        // reported as a file.
        if (err == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        throw StoreError("The folder " + path + " for the score file could not be made: " +
                         (err == EEXIST ? std::string("it is a file") : reason(err)) + ".");
    }
}

// O_EXCL fails on any existing name, and O_NOFOLLOW fails on a link; on success the new empty file
// is closed at once.
std::optional<std::string> create_new(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return reason(errno);
    ::close(fd);
    return std::nullopt;
}

std::optional<std::string> add_name(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) != 0) return reason(errno);
    return std::nullopt;
}

// Never replaces `to`; in the fallback, if the unlink fails the file is left under both names and
// the reason is returned.
std::optional<std::string> move(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return std::nullopt;
    if (errno != EINVAL && errno != ENOSYS) return reason(errno);
    // A file system without the flag: a second name, then the first removed.
    if (auto failed = add_name(from, to)) return failed;
    if (unlink(from.c_str()) != 0) return reason(errno);
    return std::nullopt;
}

// Both names must exist; they are exchanged in one step, with no fallback.
std::optional<std::string> swap(const std::string& a, const std::string& b) {
    if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) return reason(errno);
    return std::nullopt;
}

void remove_own(const std::string& path) { unlink(path.c_str()); }

void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

// F_GETLK only tests: it reports a lock by another process that would conflict with a write lock
// on the byte, and this process's own locks never count.
bool writer_active(const std::string& database) {
    // SQLite's lock bytes: a program that writes holds the "reserved" byte
    // from the start of its save to its end.
    constexpr off_t reserved_byte = 0x40000001;
    const int fd = ::open(database.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = reserved_byte;
    probe.l_len = 1;
    const bool held = fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    // Closing drops this program's own locks on the file: none is held
    // while the store is closed.
    ::close(fd);
    return held;
}

// statfs follows links, so a link into /proc counts; a name that cannot be examined is not
// counted.
bool system_file(const std::string& path) {
    struct statfs fs {};
    if (statfs(path.c_str(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case DEVPTS_SUPER_MAGIC:
        case BPF_FS_MAGIC:
        case EFIVARFS_MAGIC:
        case PSTOREFS_MAGIC: return true;
        default: return false;
    }
}

// The reason comes from the first check that fails, the file before its folder.
std::optional<std::string> why_not_writable(const std::string& file, const std::string& folder) {
    if (access(file.c_str(), W_OK) != 0 || access(folder.c_str(), W_OK) != 0) return reason(errno);
    return std::nullopt;
}

std::string reason(int error) { return std::strerror(error); }

std::string full_disk_reason() { return std::strerror(ENOSPC); }

std::optional<std::string> system_data_folder() { return std::nullopt; }

bool paths_are_utf8() { return false; }

// "s.db" gives ".", "/s.db" gives "/", and "/x/s.db" gives "/x".
std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : (slash == 0 ? "/" : path.substr(0, slash));
}

}   // namespace store_files
