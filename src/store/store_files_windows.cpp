// The store's file calls in their Windows form (Win32's wide-character file
// API). Paths come in UTF-8, as SQLite takes them, and are widened here: the
// ANSI calls would lose every name outside the system's code page.
#include <shlobj.h>
#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/settings_store.h"
#include "store/store_files.h"

namespace store_files {
namespace {

std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(std::size_t(std::max(n, 0)), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const wchar_t* text, int length) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(std::max(n, 0)), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
    return out;
}

bool missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Names Windows takes for its devices in any folder, with any extension:
// "CON", "nul.db", "COM1.txt" open the device, not a file.
bool device_name(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
    base = base.substr(0, base.find('.'));
    while (!base.empty() && (base.back() == ' ')) base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    static constexpr std::array<const char*, 5> plain{"CON", "PRN", "AUX", "NUL", "CONIN$"};
    if (std::find(plain.begin(), plain.end(), base) != plain.end() || base == "CONOUT$") return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9';
}

// A handle that closes itself; opened on the name itself, never on what a
// link or junction leads to, and sharing the file as SQLite does (others
// may read, write and rename it meanwhile).
class Handle {
public:
    Handle(const std::string& path, DWORD access, DWORD flags = 0)
        : h_(CreateFileW(wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr)),
          error_(h_ == INVALID_HANDLE_VALUE ? GetLastError() : 0) {}
    ~Handle() {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    Handle(Handle&& other) noexcept : h_(std::exchange(other.h_, INVALID_HANDLE_VALUE)), error_(other.error_) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&&) = delete;
    bool open() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    DWORD error() const { return error_; }

private:
    HANDLE h_;
    DWORD error_;
};

// The name's attributes and reparse tag; nothing when the system will not say.
std::optional<FILE_ATTRIBUTE_TAG_INFO> attributes_of(const Handle& h) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(h.get(), FileAttributeTagInfo, &tag, sizeof tag)) return std::nullopt;
    return tag;
}

// Whether the name itself is a link or junction: a reparse point that names
// another place.
bool is_link(const FILE_ATTRIBUTE_TAG_INFO& tag) {
    return (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(tag.ReparseTag);
}

// What a name that is not a regular file is, in the player's words; empty
// for a regular file.
std::string kind_of(const Handle& h) {
    const auto tag = attributes_of(h);
    if (!tag) return "not a regular file";
    if (is_link(*tag)) return "a link or junction that leads elsewhere";
    if (tag->FileAttributes & FILE_ATTRIBUTE_DIRECTORY) return "a folder";
    switch (GetFileType(h.get())) {
        case FILE_TYPE_DISK: return {};
        case FILE_TYPE_PIPE: return "a named pipe";
        case FILE_TYPE_CHAR: return "a device";
        default: return "not a regular file";
    }
}

// What the link says it leads to, read from the link itself.
std::string link_text(const Handle& h) {
    std::string data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE, '\0');
    DWORD n = 0;
    if (DeviceIoControl(h.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), DWORD(data.size()), &n, nullptr)) {
        data.resize(n);
        if (auto text = windows_link_text(data)) return *text;
    }
    return "a place it does not name";
}

std::string named(const std::string& subject, const std::string& path) {
    return "The score file " + subject + (subject == path ? std::string() : " cannot be used: " + path);
}

[[noreturn]] void refuse(const std::string& subject, const std::string& path, const std::string& what) {
    throw StoreError(named(subject, path) + " is " + what + ", not a file, so the game does not open it.");
}

// Opens a regular file for reading, or nothing when the name is missing;
// refuses everything else.
std::optional<Handle> open_regular(const std::string& subject, const std::string& path) {
    if (device_name(path)) refuse(subject, path, "a device");
    Handle h(path, GENERIC_READ);
    if (!h.open()) {
        if (missing(h.error())) return std::nullopt;
        throw StoreError(named(subject, path) + " could not be opened: " + reason(int(h.error())) + ".");
    }
    if (const std::string kind = kind_of(h); !kind.empty()) refuse(subject, path, kind);
    return h;
}

std::uint64_t size_of(const Handle& h) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(h.get(), &size) ? std::uint64_t(size.QuadPart) : 0;
}

// Reads up to `count` bytes from the start; what was read.
std::string read_from_start(const std::string& subject, const std::string& path, const Handle& h, std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t had = 0;
    while (had < count) {
        DWORD n = 0;
        const DWORD want = DWORD(std::min<std::size_t>(count - had, std::size_t{1} << 20));
        if (!ReadFile(h.get(), bytes.data() + had, want, &n, nullptr)) {
            throw StoreError(named(subject, path) + " could not be read: " + reason(int(GetLastError())) + ".");
        }
        if (n == 0) break;
        had += n;
    }
    bytes.resize(had);
    return bytes;
}

std::optional<std::string> failed_with_reason(BOOL ok) {
    if (ok) return std::nullopt;
    return reason(int(GetLastError()));
}

}   // namespace

Look look(const std::string& path) {
    Look l;
    const Handle h(path, FILE_READ_ATTRIBUTES);
    if (!h.open()) {
        l.exists = !missing(h.error());
        return l;
    }
    l.exists = true;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(h.get(), &info)) {
        l.identity = {std::uint64_t(info.dwVolumeSerialNumber),
                      (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
        l.names = info.nNumberOfLinks;
    }
    const auto tag = attributes_of(h);
    l.link = tag && is_link(*tag);
    if (l.link) l.link_target = link_text(h);
    l.regular = !l.link && kind_of(h).empty() && !device_name(path);
    return l;
}

void refuse_odd(const std::string& subject, const std::string& path) { open_regular(subject, path); }

std::optional<Head> read_head(const std::string& subject, const std::string& path, std::size_t count) {
    const auto h = open_regular(subject, path);
    if (!h) return std::nullopt;
    Head head;
    head.size = size_of(*h);
    head.bytes = read_from_start(subject, path, *h, count);
    return head;
}

// Links are refused on Windows: SQLite's companions sit beside the name.
std::string companion_base(const std::string& database) { return database; }

std::optional<Bytes> read_capped(const std::string& subject, const std::string& path, std::uint64_t cap) {
    const auto h = open_regular(subject, path);
    if (!h) return std::nullopt;
    Bytes out;
    if (size_of(*h) > cap) {
        out.over_cap = true;
        return out;
    }
    // One byte more than the cap tells a file that grew meanwhile.
    out.bytes = read_from_start(subject, path, *h, std::size_t(cap) + 1);
    if (out.bytes.size() > cap) {
        out.over_cap = true;
        out.bytes.clear();
    }
    return out;
}

void make_folder(const std::string& folder) {
    // The folders inherit the access rules of the one they are made in: the
    // local application-data folder is the player's alone.
    std::size_t at = folder.find_first_of("/\\", folder.size() > 2 && folder[1] == ':' ? 3 : 1);
    for (;;) {
        const std::string path = folder.substr(0, at);
        if (!CreateDirectoryW(wide(path).c_str(), nullptr)) {
            // A folder that is there already (a drive, say, refuses to be
            // made with another error than "exists") is fine.
            const DWORD err = GetLastError();
            const DWORD attributes = GetFileAttributesW(wide(path).c_str());
            if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
                throw StoreError(
                    "The folder " + path + " for the score file could not be made: " +
                    (attributes != INVALID_FILE_ATTRIBUTES ? std::string("it is a file") : reason(int(err))) + ".");
            }
        }
        if (at == std::string::npos) return;
        at = folder.find_first_of("/\\", at + 1);
    }
}

std::optional<std::string> create_new(const std::string& path) {
    if (device_name(path)) return std::string("the name is a device's");
    // CREATE_NEW fails on any name already there, a link's included.
    const HANDLE h =
        CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return reason(int(GetLastError()));
    CloseHandle(h);
    return std::nullopt;
}

std::optional<std::string> add_name(const std::string& from, const std::string& to) {
    return failed_with_reason(CreateHardLinkW(wide(to).c_str(), wide(from).c_str(), nullptr));
}

std::optional<std::string> move(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING: a name already there is never
    // replaced. Write-through: the move is on the disk when this returns.
    return failed_with_reason(MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH));
}

std::optional<std::string> swap(const std::string& a, const std::string& b) {
    // Windows cannot swap two names at once: three moves through a third
    // name, each undone when the next fails. Nothing is replaced or lost;
    // for a moment `b` has no file.
    const std::string between = free_name(folder_of(a), {"swap", ".db"});
    if (auto failed = move(b, between)) return failed;
    if (auto failed = move(a, b)) {
        move(between, b);
        return failed;
    }
    if (auto failed = move(between, a)) {
        move(b, a);
        move(between, b);
        return failed;
    }
    return std::nullopt;
}

void remove_own(const std::string& path) { DeleteFileW(wide(path).c_str()); }

void sync_folder(const std::string& folder) {
    // The moves were made write-through; flushing the folder's handle also
    // puts its names on the disk where the file system allows it.
    const HANDLE h =
        CreateFileW(wide(folder).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    FlushFileBuffers(h);
    CloseHandle(h);
}

bool writer_active(const std::string& database) {
    // SQLite's lock bytes, the same on Windows: a program that writes holds
    // the "reserved" byte from the start of its save to its end. Taking it
    // for an instant, without waiting, tells whether someone has it.
    constexpr DWORD reserved_byte = 0x40000001;
    const Handle h(database, GENERIC_READ);
    if (!h.open()) return false;
    OVERLAPPED at{};
    at.Offset = reserved_byte;
    if (!LockFileEx(h.get(), LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) return GetLastError() == ERROR_LOCK_VIOLATION;
    UnlockFileEx(h.get(), 0, 1, 0, &at);
    return false;
}

// Windows has no file systems of the system's own in a user's folder;
// devices are refused by name and by kind.
bool system_file(const std::string&) { return false; }

std::optional<std::string> why_not_writable(const std::string& file, const std::string&) {
    const DWORD attributes = GetFileAttributesW(wide(file).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return std::string("the file is marked read-only");
    }
    const Handle h(file, GENERIC_WRITE);
    if (!h.open()) return reason(int(h.error()));
    return std::nullopt;
}

std::string reason(int error) {
    wchar_t* text = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, DWORD(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out = n > 0 ? narrow(text, int(n)) : "error " + std::to_string(error);
    LocalFree(text);
    // The system's text ends in a full stop and a line break; the store's
    // messages add their own.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' || out.back() == '.')) {
        out.pop_back();
    }
    return out;
}

std::string full_disk_reason() { return reason(ERROR_DISK_FULL); }

std::optional<std::string> system_data_folder() {
    PWSTR path = nullptr;
    std::optional<std::string> out;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &path))) {
        out = narrow(path, -1);
        out->pop_back();   // the terminating zero, counted with length -1
        std::replace(out->begin(), out->end(), '\\', '/');
    }
    CoTaskMemFree(path);
    return out;
}

bool paths_are_utf8() { return true; }

std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string(".") : (slash == 0 ? "/" : path.substr(0, slash));
}

}   // namespace store_files
