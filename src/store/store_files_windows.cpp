// The store's file calls in their Windows form (Win32's wide-character file
// API). Paths come in UTF-8, as SQLite takes them, and are widened here: the
// ANSI calls would lose every name outside the system's code page.
//
// Windows opens names by path, not relative to a folder's handle; so the
// folder is held open for the whole call without letting anyone rename or
// delete it, every name in it is opened as itself (a link or junction is
// never followed: FILE_FLAG_OPEN_REPARSE_POINT), and what was opened is
// looked at through its handle.
#include <aclapi.h>
#include <shlobj.h>
#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <utility>
#include <vector>

#include "store/store_files.h"
#include "store/store_message.h"

namespace store_files {

struct File::Native {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Native() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

struct Folder::Native {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Native() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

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

// Names Windows takes for its devices in any folder, with any extension:
// "CON", "nul.db", "COM1.txt" open the device, not a file.
bool device_name(const std::string& name) {
    std::string base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    static constexpr std::array<const char*, 6> plain{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (std::find(plain.begin(), plain.end(), base) != plain.end()) return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9';
}

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A name opened as itself: never what a link or junction leads to.
HANDLE open_name(const std::wstring& path, DWORD access, DWORD disposition = OPEN_EXISTING) {
    return CreateFileW(path.c_str(), access, share_all, nullptr, disposition,
                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS | FILE_ATTRIBUTE_NORMAL, nullptr);
}

struct Closing {
    HANDLE h;
    ~Closing() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

// Whether the handle is a link or junction: a reparse point that names
// another place.
bool is_link(HANDLE h) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(tag.ReparseTag);
}

Kind kind_of(HANDLE h) {
    if (is_link(h)) return Kind::link;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof tag)) return Kind::other;
    if (tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Kind::folder;
    switch (GetFileType(h)) {
        case FILE_TYPE_DISK: return Kind::regular;
        case FILE_TYPE_PIPE: return Kind::pipe;
        case FILE_TYPE_CHAR: return Kind::device;
        default: return Kind::other;
    }
}

// What a link says it leads to, read from the link itself.
std::string link_text(HANDLE h) {
    std::string data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE, '\0');
    DWORD n = 0;
    if (DeviceIoControl(h, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), DWORD(data.size()), &n, nullptr)) {
        data.resize(n);
        if (auto text = windows_link_text(data)) return *text;
    }
    return {};
}

Identity identity_of(HANDLE h, std::uint64_t* names = nullptr) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) return {};
    if (names) *names = info.nNumberOfLinks;
    return {std::uint64_t(info.dwVolumeSerialNumber), (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// The lock bytes all lie below 4 GiB: only the low halves are given.
BOOL lock_range(HANDLE h, lock_bytes::Range range, Hold hold) {
    OVERLAPPED at{};
    at.Offset = DWORD(range.start);
    return LockFileEx(h, LOCKFILE_FAIL_IMMEDIATELY | (hold == Hold::exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0), 0,
                      DWORD(range.length), 0, &at);
}

void unlock_range(HANDLE h, lock_bytes::Range range) {
    OVERLAPPED at{};
    at.Offset = DWORD(range.start);
    UnlockFileEx(h, 0, DWORD(range.length), 0, &at);
}

Locked refused() {
    const DWORD e = GetLastError();
    return e == ERROR_LOCK_VIOLATION || e == ERROR_IO_PENDING ? Locked::busy : Locked::failed;
}

// The account behind a security identifier, for the player's eyes (one the
// system does not name is told as such).
void account_of(StoreMessage& m, PSID sid) {
    wchar_t name[256], domain[256];
    DWORD n = 256, d = 256;
    SID_NAME_USE use{};
    if (!LookupAccountSidW(nullptr, sid, name, &n, domain, &d, &use)) {
        m.who = StoreMessage::Who::unknown;
        return;
    }
    m.who = StoreMessage::Who::named;
    m.value = narrow(name, int(n));
}

// The accounts that may own or change the player's folder besides the
// player: the system itself and its administrators.
bool trusted(PSID sid, PSID player) {
    if (EqualSid(sid, player)) return true;
    for (const WELL_KNOWN_SID_TYPE kind : {WinLocalSystemSid, WinBuiltinAdministratorsSid}) {
        BYTE buffer[SECURITY_MAX_SID_SIZE];
        DWORD size = sizeof buffer;
        if (CreateWellKnownSid(kind, nullptr, buffer, &size) && EqualSid(sid, buffer)) return true;
    }
    return false;
}

// OpenSSH's rule for ~/.ssh, as Windows has it: the folder belongs to the
// player (or the system), and no one else is allowed to change it.
void check_players_alone(HANDLE folder, const std::string& path) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
    BYTE buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD size = 0;
    const bool known = GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size);
    CloseHandle(token);
    if (!known) return;
    PSID player = reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid;
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                        &dacl, nullptr, &sd) != ERROR_SUCCESS)
        return;   // the system does not say: nothing to hold against the folder
    bool others_write = false;
    const std::string quoted = quoted_for_shell(path);
    if (owner && !trusted(owner, player)) {
        StoreMessage m = folder_message(StoreMessage::Kind::folder_not_players, path);
        account_of(m, owner);
        LocalFree(sd);
        m.command = "takeown /F " + quoted + " /R & icacls " + quoted + " /reset /T";
        refuse_folder(std::move(m));
    }
    constexpr ACCESS_MASK changes = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_DELETE_CHILD |
                                    FILE_WRITE_ATTRIBUTES | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE |
                                    GENERIC_ALL;
    StoreMessage m = folder_message(StoreMessage::Kind::folder_open_to_others, path);
    if (!dacl) {
        others_write = true;   // no list at all: everyone may do anything
        m.who = StoreMessage::Who::everyone;
    }
    for (DWORD i = 0; dacl && i < dacl->AceCount && !others_write; ++i) {
        void* ace = nullptr;
        if (!GetAce(dacl, i, &ace)) continue;
        const auto* header = static_cast<ACE_HEADER*>(ace);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE)) continue;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        PSID sid = const_cast<DWORD*>(&allowed->SidStart);
        if ((allowed->Mask & changes) && !trusted(sid, player)) {
            others_write = true;
            account_of(m, sid);
        }
    }
    LocalFree(sd);
    if (others_write) {
        m.command = "icacls " + quoted + " /inheritance:r /grant:r \"%USERNAME%:(OI)(CI)F\"";
        refuse_folder(std::move(m));
    }
}

// Makes the folders on the way, each as the one it is made in allows (the
// local application-data folder is the player's alone).
void make_folders(const std::string& folder) {
    std::size_t at = folder.find_first_of("/\\", folder.size() > 2 && folder[1] == ':' ? 3 : 1);
    for (;;) {
        const std::string path = folder.substr(0, at);
        if (!CreateDirectoryW(wide(path).c_str(), nullptr)) {
            // A folder that is there already (a drive, say, refuses to be
            // made with another error than "exists") is fine.
            const DWORD err = GetLastError();
            const DWORD attributes = GetFileAttributesW(wide(path).c_str());
            if (attributes == INVALID_FILE_ATTRIBUTES) folder_not_made(path, int(err));
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
                refuse_folder(folder_message(StoreMessage::Kind::folder_is_file, path));
        }
        if (at == std::string::npos) return;
        at = folder.find_first_of("/\\", at + 1);
    }
}

}   // namespace

File::File() = default;
File::~File() = default;
File::File(File&&) noexcept = default;
File& File::operator=(File&&) noexcept = default;
File::File(std::unique_ptr<Native> native) : native_(std::move(native)) {}

bool File::is_open() const { return native_ && native_->h != INVALID_HANDLE_VALUE; }
Identity File::identity() const { return identity_of(native_->h); }

std::uint64_t File::names() const {
    std::uint64_t n = 0;
    identity_of(native_->h, &n);
    return n;
}

int File::read(void* into, std::size_t count, std::uint64_t offset, std::size_t& got) const {
    got = 0;
    while (got < count) {
        OVERLAPPED at{};
        at.Offset = DWORD((offset + got) & 0xffffffff);
        at.OffsetHigh = DWORD((offset + got) >> 32);
        DWORD n = 0;
        const DWORD want = DWORD(std::min<std::size_t>(count - got, std::size_t{1} << 20));
        if (!ReadFile(native_->h, static_cast<char*>(into) + got, want, &n, &at)) {
            const DWORD e = GetLastError();
            if (e == ERROR_HANDLE_EOF) break;
            return int(e);
        }
        if (n == 0) break;
        got += n;
    }
    return 0;
}

int File::write(const void* from, std::size_t count, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED at{};
        at.Offset = DWORD((offset + done) & 0xffffffff);
        at.OffsetHigh = DWORD((offset + done) >> 32);
        DWORD n = 0;
        const DWORD want = DWORD(std::min<std::size_t>(count - done, std::size_t{1} << 20));
        if (!WriteFile(native_->h, static_cast<const char*>(from) + done, want, &n, &at)) return int(GetLastError());
        done += n;
    }
    return 0;
}

int File::truncate(std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = LONGLONG(size);
    return SetFileInformationByHandle(native_->h, FileEndOfFileInfo, &end, sizeof end) ? 0 : int(GetLastError());
}

int File::sync(bool) { return FlushFileBuffers(native_->h) ? 0 : int(GetLastError()); }

int File::size(std::uint64_t& out) const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(native_->h, &size)) return int(GetLastError());
    out = std::uint64_t(size.QuadPart);
    return 0;
}

Locked File::take_bytes(lock_bytes::Range range, Hold hold) {
    return lock_range(native_->h, range, hold) ? Locked::done : refused();
}

// Windows cannot turn one hold into another: the range is given back and
// taken anew, and taken back as it was where that is refused.
Locked File::change_bytes(lock_bytes::Range range, Hold hold) {
    unlock_range(native_->h, range);
    if (lock_range(native_->h, range, hold)) return Locked::done;
    const Locked why = refused();
    lock_range(native_->h, range, hold == Hold::exclusive ? Hold::shared : Hold::exclusive);
    return why;
}

void File::release_bytes(lock_bytes::Range range) { unlock_range(native_->h, range); }

bool File::bytes_held_elsewhere(lock_bytes::Range range) const {
    // Taking the bytes for an instant, without waiting, tells.
    if (!lock_range(native_->h, range, Hold::shared)) return true;
    unlock_range(native_->h, range);
    return false;
}

Hold File::reader_gate() { return Hold::exclusive; }

Folder::Folder() = default;
Folder::~Folder() = default;
Folder::Folder(Folder&&) noexcept = default;
Folder& Folder::operator=(Folder&&) noexcept = default;

Folder Folder::open(const std::string& path, bool make) {
    Folder folder;
    folder.path_ = path;
    folder.native_ = std::make_unique<Native>();
    if (make) make_folders(path);
    // Held open for the call, and not to be renamed or deleted meanwhile.
    const HANDLE h =
        CreateFileW(wide(path).c_str(), FILE_LIST_DIRECTORY | READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (!make && (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND || err == ERROR_DIRECTORY))
            return folder;
        folder_not_made(path, int(err));
    }
    folder.native_->h = h;
    if (kind_of(h) != Kind::folder) {
        if (!make) return Folder{};
        refuse_folder(folder_message(StoreMessage::Kind::folder_is_file, path));
    }
    check_players_alone(h, path);
    return folder;
}

bool Folder::is_open() const { return native_ && native_->h != INVALID_HANDLE_VALUE; }

Entry Folder::look(const std::string& name) const {
    Entry e;
    if (device_name(name)) {
        e.kind = Kind::device;
        return e;
    }
    const Closing h{open_name(wide(path_of(name)), FILE_READ_ATTRIBUTES)};
    if (h.h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        e.kind = err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? Kind::missing : Kind::other;
        return e;
    }
    e.kind = kind_of(h.h);
    e.identity = identity_of(h.h, &e.names);
    LARGE_INTEGER size{};
    if (e.kind == Kind::regular && GetFileSizeEx(h.h, &size)) e.size = std::uint64_t(size.QuadPart);
    if (e.kind == Kind::link) e.link_target = link_text(h.h);
    return e;
}

Opened Folder::open_as(const std::string& name, Access access) const {
    Opened o;
    if (device_name(name)) {
        o.kind = Kind::device;
        return o;
    }
    // CREATE_NEW fails on any name already there, a link's included.
    const std::wstring path = wide(path_of(name));
    const HANDLE h = access == Access::create_new ? open_name(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW)
                     : access == Access::read     ? open_name(path, GENERIC_READ)
                                                  : open_name(path, GENERIC_READ | GENERIC_WRITE);
    if (h == INVALID_HANDLE_VALUE) {
        o.error = int(GetLastError());
        o.in_use = o.error == int(ERROR_SHARING_VIOLATION);
        o.kind = look(name).kind;
        return o;
    }
    const Kind kind = kind_of(h);
    if (kind != Kind::regular) {
        CloseHandle(h);
        o.kind = kind;
        return o;
    }
    auto native = std::make_unique<File::Native>();
    native->h = h;
    o.file = File(std::move(native));
    o.kind = Kind::regular;
    return o;
}

int Folder::remove(const std::string& name, const Identity& expected) const {
    // The very file looked at is deleted, by its handle.
    const Closing h{open_name(wide(path_of(name)), DELETE | FILE_READ_ATTRIBUTES)};
    if (h.h == INVALID_HANDLE_VALUE) return int(GetLastError());
    if (!(identity_of(h.h) == expected)) return int(ERROR_FILE_NOT_FOUND);
    FILE_DISPOSITION_INFO gone{};
    gone.DeleteFile = TRUE;
    return SetFileInformationByHandle(h.h, FileDispositionInfo, &gone, sizeof gone) ? 0 : int(GetLastError());
}

int Folder::rename(const std::string& from, const std::string& to) const {
    // Without MOVEFILE_REPLACE_EXISTING: a name already there is never
    // replaced; a link is moved as itself. Write-through: on the disk when
    // this returns.
    return MoveFileExW(wide(path_of(from)).c_str(), wide(path_of(to)).c_str(), MOVEFILE_WRITE_THROUGH)
               ? 0
               : int(GetLastError());
}

int Folder::replace(const std::string& from, const std::string& to, std::optional<File>& held) const {
    // Windows cannot swap two names at once; a rename that replaces is one
    // step, which a kill cannot cut in two. Since Windows 10 it may replace
    // a file that is open (POSIX semantics), so the handle held keeps its
    // locks; older systems and Wine refuse that, and the handle goes first.
    if (!(look(to).identity == held->identity())) return int(ERROR_FILE_NOT_FOUND);
    const Closing h{open_name(wide(path_of(from)), DELETE | SYNCHRONIZE)};
    if (h.h == INVALID_HANDLE_VALUE) return int(GetLastError());
    const std::wstring target = wide(path_of(to));
    std::vector<char> buffer(offsetof(FILE_RENAME_INFO, FileName) + (target.size() + 1) * sizeof(wchar_t), 0);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    constexpr DWORD replace_if_exists = 0x1, posix_semantics = 0x2;
    constexpr auto rename_info_ex = FILE_INFO_BY_HANDLE_CLASS(22);   // FileRenameInfoEx
    *reinterpret_cast<DWORD*>(info) = replace_if_exists | posix_semantics;
    info->RootDirectory = nullptr;
    info->FileNameLength = DWORD(target.size() * sizeof(wchar_t));
    std::copy(target.begin(), target.end(), info->FileName);
    if (SetFileInformationByHandle(h.h, rename_info_ex, info, DWORD(buffer.size()))) return 0;
    const DWORD err = GetLastError();
    if (err != ERROR_INVALID_PARAMETER && err != ERROR_NOT_SUPPORTED && err != ERROR_INVALID_FUNCTION) return int(err);
    held.reset();
    *reinterpret_cast<DWORD*>(info) = 0;
    info->ReplaceIfExists = TRUE;
    return SetFileInformationByHandle(h.h, FileRenameInfo, info, DWORD(buffer.size())) ? 0 : int(GetLastError());
}

int Folder::link(const std::string& from, const std::string& to) const {
    return CreateHardLinkW(wide(path_of(to)).c_str(), wide(path_of(from)).c_str(), nullptr) ? 0 : int(GetLastError());
}

void Folder::sync() const {
    // The renames were made write-through; flushing the folder's handle also
    // puts its names on the disk where the file system allows it.
    const Closing h{CreateFileW(wide(path_).c_str(), GENERIC_WRITE, share_all, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (h.h != INVALID_HANDLE_VALUE) FlushFileBuffers(h.h);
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

int full_disk_error() { return int(ERROR_DISK_FULL); }

int too_many_names_error() { return int(ERROR_TOO_MANY_LINKS); }

bool is_missing(int error) { return error == int(ERROR_FILE_NOT_FOUND) || error == int(ERROR_PATH_NOT_FOUND); }

bool is_taken(int error) { return error == int(ERROR_ALREADY_EXISTS) || error == int(ERROR_FILE_EXISTS); }

bool denies_writing(int error) { return error == int(ERROR_ACCESS_DENIED); }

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

std::string player_name() {
    wchar_t name[256];
    DWORD n = 256;
    return GetUserNameW(name, &n) && n > 0 ? narrow(name, int(n - 1)) : std::string("you");
}

std::string quoted_for_shell(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '/', '\\');
    return "\"" + out + "\"";
}

}   // namespace store_files
