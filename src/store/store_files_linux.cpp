// The store's file calls in their Linux form: every name is opened relative
// to the folder's own descriptor (openat and its kin) with O_NOFOLLOW, and
// SQLite's locks are open file description locks, which belong to the one
// descriptor that took them (a classic POSIX lock is dropped when any
// descriptor of the file closes in the process, and the store opens the
// same file more than once during a repair). Which bytes are locked when is
// store_lock.cpp's.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "store/store_files.h"
#include "store/store_message.h"

namespace store_files {

struct File::Native {
    int fd = -1;
    ~Native() {
        if (fd >= 0) ::close(fd);
    }
};

struct Folder::Native {
    int fd = -1;
    ~Native() {
        if (fd >= 0) ::close(fd);
    }
};

namespace {

Kind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return Kind::regular;
    if (S_ISLNK(mode)) return Kind::link;
    if (S_ISDIR(mode)) return Kind::folder;
    if (S_ISFIFO(mode)) return Kind::pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Kind::device;
    if (S_ISSOCK(mode)) return Kind::socket;
    return Kind::other;
}

Identity identity_of(const struct stat& st) { return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)}; }

std::string link_target(int dir, const char* name) {
    char target[PATH_MAX];
    const ssize_t n = readlinkat(dir, name, target, sizeof target - 1);
    return n >= 0 ? std::string(target, std::size_t(n)) : std::string();
}

// One of SQLite's byte-range locks, on this descriptor alone: F_RDLCK,
// F_WRLCK or F_UNLCK.
bool set_lock(int fd, lock_bytes::Range range, short type) {
    struct flock f {};
    f.l_type = type;
    f.l_whence = SEEK_SET;
    f.l_start = off_t(range.start);
    f.l_len = off_t(range.length);
    return fcntl(fd, F_OFD_SETLK, &f) == 0;
}

Locked refused() { return errno == EAGAIN || errno == EACCES || errno == EINTR ? Locked::busy : Locked::failed; }

// A user's name, or its number where the system names none.
std::string name_of_user(uid_t uid) {
    const passwd* p = getpwuid(uid);
    return p ? std::string(p->pw_name) : std::to_string(uid);
}

// The owner of a folder, for the message.
void owned_by(StoreMessage& m, uid_t uid) {
    const passwd* p = getpwuid(uid);
    m.who = p ? StoreMessage::Who::named : StoreMessage::Who::numbered;
    m.value = p ? std::string(p->pw_name) : std::to_string(uid);
}

// Who besides the owner may write to a folder of this mode.
void others_who_write(StoreMessage& m, const struct stat& st) {
    if (st.st_mode & S_IWOTH) {
        m.who = StoreMessage::Who::everyone;
        return;
    }
    const group* g = getgrgid(st.st_gid);
    m.who = StoreMessage::Who::group;
    m.value = g ? std::string(g->gr_name) : std::to_string(st.st_gid);
}

// The path an open folder has now.
std::string path_of_descriptor(int fd, const std::string& fallback) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
    return n > 0 ? std::string(path, std::size_t(n)) : fallback;
}

// OpenSSH's rule for ~/.ssh: the folder belongs to the player and no one
// else may write to it; each folder above it belongs to the player or to
// the system, and one that others may write to keeps them from renaming
// what is not theirs (the sticky bit, as /tmp has it).
void check_players_alone(int fd, const std::string& path) {
    struct stat st {};
    if (fstat(fd, &st) != 0) folder_not_made(path, errno);
    const uid_t me = geteuid();
    const std::string player = player_name();
    if (st.st_uid != me) {
        StoreMessage m = folder_message(StoreMessage::Kind::folder_not_players, path);
        owned_by(m, st.st_uid);
        m.command = "sudo chown -R " + player + ": " + quoted_for_shell(path);
        refuse_folder(std::move(m));
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        StoreMessage m = folder_message(StoreMessage::Kind::folder_open_to_others, path);
        others_who_write(m, st);
        m.command = "chmod go-w " + quoted_for_shell(path);
        refuse_folder(std::move(m));
    }
    int at = dup(fd);
    std::string below = path;   // only for the message: the walk is by handles
    for (struct stat here = st; at >= 0;) {
        const int up = openat(at, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = up;
        struct stat above {};
        if (up < 0 || fstat(up, &above) != 0) break;
        if (above.st_dev == here.st_dev && above.st_ino == here.st_ino) break;   // the root
        below += "/..";
        const bool owner_ok = above.st_uid == me || above.st_uid == 0;
        const bool open = (above.st_mode & (S_IWGRP | S_IWOTH)) && !(above.st_mode & S_ISVTX);
        if (!owner_ok || open) {
            const std::string above_path = path_of_descriptor(up, below);
            ::close(up);
            StoreMessage m;
            m.kind = StoreMessage::Kind::folder_above_unsafe;
            m.file = path;
            m.path = above_path;
            if (owner_ok) m.who = StoreMessage::Who::others;
            else owned_by(m, above.st_uid);
            // (The message says that another folder of the player's own will do too.)
            m.command =
                owner_ok ? "chmod go-w " + quoted_for_shell(above_path) : "XDG_CONFIG_HOME=\"$HOME/.config\" snake";
            throw StoreFailure(std::move(m));
        }
        here = above;
    }
    if (at >= 0) ::close(at);
}

// Why a name on the way to the folder could not be opened as a folder.
[[noreturn]] void not_a_folder(int at, const std::string& component, int error, const std::string& path) {
    struct stat st {};
    if (fstatat(at, component.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) {
            StoreMessage m = folder_message(StoreMessage::Kind::folder_link_nowhere, path);
            m.value = link_target(at, component.c_str());
            refuse_folder(std::move(m));
        }
        if (!S_ISDIR(st.st_mode)) refuse_folder(folder_message(StoreMessage::Kind::folder_is_file, path));
    }
    folder_not_made(path, error);
}

}   // namespace

File::File() = default;
File::~File() = default;
File::File(File&&) noexcept = default;
File& File::operator=(File&&) noexcept = default;
File::File(std::unique_ptr<Native> native) : native_(std::move(native)) {}

bool File::is_open() const { return native_ && native_->fd >= 0; }

Identity File::identity() const {
    struct stat st {};
    return fstat(native_->fd, &st) == 0 ? identity_of(st) : Identity{};
}

std::uint64_t File::names() const {
    struct stat st {};
    return fstat(native_->fd, &st) == 0 ? std::uint64_t(st.st_nlink) : 0;
}

int File::read(void* into, std::size_t count, std::uint64_t offset, std::size_t& got) const {
    got = 0;
    while (got < count) {
        const ssize_t n = pread(native_->fd, static_cast<char*>(into) + got, count - got, off_t(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        got += std::size_t(n);
    }
    return 0;
}

int File::write(const void* from, std::size_t count, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n =
            pwrite(native_->fd, static_cast<const char*>(from) + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        done += std::size_t(n);
    }
    return 0;
}

int File::truncate(std::uint64_t size) { return ftruncate(native_->fd, off_t(size)) == 0 ? 0 : errno; }

int File::sync(bool data_only) { return (data_only ? fdatasync(native_->fd) : fsync(native_->fd)) == 0 ? 0 : errno; }

int File::size(std::uint64_t& out) const {
    struct stat st {};
    if (fstat(native_->fd, &st) != 0) return errno;
    out = std::uint64_t(st.st_size);
    return 0;
}

// A lock over a range held is changed in place: a conversion that is
// refused leaves the lock as it was.
Locked File::take_bytes(lock_bytes::Range range, Hold hold) {
    return set_lock(native_->fd, range, hold == Hold::shared ? F_RDLCK : F_WRLCK) ? Locked::done : refused();
}

Locked File::change_bytes(lock_bytes::Range range, Hold hold) { return take_bytes(range, hold); }

void File::release_bytes(lock_bytes::Range range) { set_lock(native_->fd, range, F_UNLCK); }

bool File::bytes_held_elsewhere(lock_bytes::Range range) const {
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = off_t(range.start);
    f.l_len = off_t(range.length);
    return fcntl(native_->fd, F_OFD_GETLK, &f) == 0 && f.l_type != F_UNLCK;
}

Hold File::reader_gate() { return Hold::shared; }

Folder::Folder() = default;
Folder::~Folder() = default;
Folder::Folder(Folder&&) noexcept = default;
Folder& Folder::operator=(Folder&&) noexcept = default;

Folder Folder::open(const std::string& path, bool make) {
    Folder folder;
    folder.path_ = path;
    folder.native_ = std::make_unique<Native>();
    // Name by name from the root, so that what is wrong on the way is told
    // for what it is.
    int at = ::open(path.starts_with('/') ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string walked = path.starts_with('/') ? "" : ".";
    for (std::size_t begin = 0; at >= 0 && begin < path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string component = path.substr(begin, end - begin);
        begin = end + 1;
        if (component.empty()) continue;
        walked += "/" + component;
        int next = openat(at, component.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && make) {
            if (mkdirat(at, component.c_str(), 0700) == 0 || errno == EEXIST)
                next = openat(at, component.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        if (next < 0) {
            const int error = errno;
            // Nothing to read where no folder can be: the saves say why.
            if ((error == ENOENT || error == ENOTDIR) && !make) {
                ::close(at);
                return folder;
            }
            const Native guard{at};
            not_a_folder(at, component, error, walked);
        }
        ::close(at);
        at = next;
    }
    if (at < 0) folder_not_made(path, errno);
    folder.native_->fd = at;
    check_players_alone(at, path);
    return folder;
}

bool Folder::is_open() const { return native_ && native_->fd >= 0; }

Entry Folder::look(const std::string& name) const {
    Entry e;
    struct stat st {};
    if (fstatat(native_->fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return e;
    e.kind = kind_of(st.st_mode);
    e.identity = identity_of(st);
    e.names = std::uint64_t(st.st_nlink);
    e.size = std::uint64_t(st.st_size);
    if (e.kind == Kind::link) e.link_target = link_target(native_->fd, name.c_str());
    return e;
}

Opened Folder::open_as(const std::string& name, Access access) const {
    // Never a link, never waiting: a named pipe opens at once, a file
    // another program holds a lease on says so instead of waiting for the
    // lease to be broken.
    constexpr int always = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    Opened o;
    const int fd = access == Access::create_new
                       ? openat(native_->fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | always, 0600)
                       : openat(native_->fd, name.c_str(), (access == Access::read ? O_RDONLY : O_RDWR) | always);
    if (fd < 0) {
        // What is there instead: nothing, a link, a socket; or a file that
        // could not be opened, for the system's reason.
        o.error = errno;
        o.in_use = errno == EWOULDBLOCK;
        o.kind = look(name).kind;
        return o;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        o.error = errno;
        o.kind = kind_of(st.st_mode);
        ::close(fd);
        return o;
    }
    auto native = std::make_unique<File::Native>();
    native->fd = fd;
    o.file = File(std::move(native));
    o.kind = Kind::regular;
    return o;
}

int Folder::remove(const std::string& name, const Identity& expected) const {
    struct stat st {};
    if (fstatat(native_->fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (!(identity_of(st) == expected)) return ESTALE;
    return unlinkat(native_->fd, name.c_str(), 0) == 0 ? 0 : errno;
}

int Folder::rename(const std::string& from, const std::string& to) const {
    if (renameat2(native_->fd, from.c_str(), native_->fd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a second name, then the first removed.
    if (linkat(native_->fd, from.c_str(), native_->fd, to.c_str(), 0) != 0) return errno;
    return unlinkat(native_->fd, from.c_str(), 0) == 0 ? 0 : errno;
}

int Folder::replace(const std::string& from, const std::string& to, std::optional<File>& held) const {
    // Swapped at once; what came out of `to` must be the file held, or it
    // goes back. The file held keeps its locks all along.
    const Identity expected = held->identity();
    if (renameat2(native_->fd, from.c_str(), native_->fd, to.c_str(), RENAME_EXCHANGE) != 0) return errno;
    if (!(look(from).identity == expected)) {
        renameat2(native_->fd, from.c_str(), native_->fd, to.c_str(), RENAME_EXCHANGE);
        return ESTALE;
    }
    return remove(from, expected);
}

int Folder::link(const std::string& from, const std::string& to) const {
    return linkat(native_->fd, from.c_str(), native_->fd, to.c_str(), 0) == 0 ? 0 : errno;
}

void Folder::sync() const { fsync(native_->fd); }

std::string reason(int error) { return std::strerror(error); }

int full_disk_error() { return ENOSPC; }

int too_many_names_error() { return EMLINK; }

bool is_missing(int error) { return error == ENOENT || error == ENOTDIR; }

bool is_taken(int error) { return error == EEXIST || error == ENOTEMPTY; }

bool denies_writing(int error) { return error == EACCES || error == EROFS || error == EPERM; }

std::optional<std::string> system_data_folder() { return std::nullopt; }

bool paths_are_utf8() { return false; }

std::string player_name() { return name_of_user(geteuid()); }

std::string quoted_for_shell(const std::string& path) {
    std::string out = "'";
    for (const char ch : path) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

}   // namespace store_files
