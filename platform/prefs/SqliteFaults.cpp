/*
 * Wraps SQLite's default VFS in one that can make opens, writes, deletes and access checks fail on
 * request. SetSqliteFaults registers the wrapper on first use and sets the shared gFaults pointer;
 * SqliteVfsName then gives the name that makes a new connection go through it. An open file is a
 * FaultFile whose methods forward to the real file behind it. The faults are looked up at the time
 * of the call, so changing them also affects files already open through the wrapper.
 */
#include "platform/prefs/SqliteFaults.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace ts {

namespace {

constexpr const char* kVfsName = "treadstorm-faults";
SqliteFaults* gFaults = nullptr;
sqlite3_vfs* gReal = nullptr;

// Tests the owner write bit alone, whoever runs the process, so root is refused as an ordinary
// owner would be. A path that cannot be examined counts as not writable.
bool ModeAllowsWrite(const char* path) {
    struct stat st{};
    if (stat(path, &st) != 0) return false;
    return (st.st_mode & S_IWUSR) != 0;
}

// "saves/prefs.db" gives "saves", "/prefs.db" gives "/", and a bare "prefs.db" gives ".".
std::string FolderOf(const char* path) {
    std::string p = path;
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : p.substr(0, slash);
}

bool Exists(const char* path) {
    struct stat st{};
    return stat(path, &st) == 0;
}

// A file of the wrapping VFS: the real file follows this header in the same allocation.
struct FaultFile {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which Real() casts to
    // FaultFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

int Close(sqlite3_file* f) {
    int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) { return Real(f)->pMethods->xRead(Real(f), buf, n, off); }
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    // Fails before the real write, so nothing reaches the file; the other file methods do not look
    // at diskFull.
    if (gFaults && gFaults->diskFull.load()) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceChars(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), off, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), off, p); }

// Version 3 announces the entries up to xUnfetch; WAL needs the shared-memory ones among them. The
// order is fixed by SQLite's struct.
const sqlite3_io_methods kMethods = {3,        Close,       Read,        Write,     Truncate,    Sync,
                                     FileSize, Lock,        Unlock,      CheckReserved, FileControl, SectorSize,
                                     DeviceChars, ShmMap,   ShmLock,     ShmBarrier, ShmUnmap,   Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ff = reinterpret_cast<FaultFile*>(file);
    // Cleared before any early return: SQLite calls xClose on a file whose pMethods is set, even
    // when the open failed.
    ff->base.pMethods = nullptr;
    ff->real = reinterpret_cast<sqlite3_file*>(ff + 1);
    // Each failing open uses up one count: with failOpens at 2, two main database opens fail and
    // the third goes through. WAL and journal files are not counted.
    if (gFaults && name && (flags & SQLITE_OPEN_MAIN_DB) && gFaults->failOpens.load() > 0) {
        gFaults->failOpens.fetch_sub(1);
        return SQLITE_IOERR;
    }
    if (gFaults && gFaults->honourPermissions && name && (flags & SQLITE_OPEN_READWRITE)) {
        if (Exists(name)) {
            if (!ModeAllowsWrite(name)) {
                // What the system VFS does on EACCES: open the file read-only.
                flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            }
        } else if (!ModeAllowsWrite(FolderOf(name).c_str())) {
            // A missing file would have to be created, which takes a writable folder; journal and
            // WAL files are held to this too.
            return SQLITE_CANTOPEN;
        }
    }
    int rc = gReal->xOpen(gReal, name, ff->real, flags, outFlags);
    // The wrapper's methods are exposed after a successful open alone. After a failure SQLite will
    // not close this file, so the real one is closed here if it needs it.
    if (rc == SQLITE_OK) ff->base.pMethods = &kMethods;
    else if (ff->real->pMethods) ff->real->pMethods->xClose(ff->real);
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (gFaults && gFaults->honourPermissions && !ModeAllowsWrite(FolderOf(name).c_str())) return SQLITE_IOERR_DELETE;
    return gReal->xDelete(gReal, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    int rc = gReal->xAccess(gReal, name, flags, out);
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && *out && gFaults && gFaults->honourPermissions)
        *out = ModeAllowsWrite(name) ? 1 : 0;
    return rc;
}

int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gReal->xFullPathname(gReal, name, n, out); }
void* DlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void DlError(sqlite3_vfs*, int n, char* out) { gReal->xDlError(gReal, n, out); }
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return gReal->xDlSym(gReal, h, sym); }
void DlClose(sqlite3_vfs*, void* h) { gReal->xDlClose(gReal, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return gReal->xRandomness(gReal, n, out); }
int Sleep(sqlite3_vfs*, int us) { return gReal->xSleep(gReal, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return gReal->xGetLastError ? gReal->xGetLastError(gReal, n, out) : 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gReal->xCurrentTimeInt64(gReal, out); }

sqlite3_vfs gVfs{};

void RegisterOnce() {
    static bool done = [] {
        gReal = sqlite3_vfs_find(nullptr);
        gVfs.iVersion = 2;
        // SQLite allocates this much per file: if the header took 16 bytes and the real file 120,
        // it would be 136, with the real file starting at byte 16.
        gVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gReal->szOsFile;
        gVfs.mxPathname = gReal->mxPathname;
        gVfs.zName = kVfsName;
        gVfs.xOpen = Open;
        gVfs.xDelete = Delete;
        gVfs.xAccess = Access;
        gVfs.xFullPathname = FullPathname;
        gVfs.xDlOpen = DlOpen;
        gVfs.xDlError = DlError;
        gVfs.xDlSym = DlSym;
        gVfs.xDlClose = DlClose;
        gVfs.xRandomness = Randomness;
        gVfs.xSleep = Sleep;
        gVfs.xCurrentTime = CurrentTime;
        gVfs.xGetLastError = GetLastError;
        gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
        // SQLite keeps the pointer, so gVfs has static lifetime; the 0 leaves the system's VFS as
        // the default.
        sqlite3_vfs_register(&gVfs, 0);
        return true;
    }();
    (void)done;
}

}  // namespace

void SetSqliteFaults(SqliteFaults* faults) {
    // Registration comes first, so that the name given out by SqliteVfsName can be found.
    if (faults) RegisterOnce();
    gFaults = faults;
}

const char* SqliteVfsName() { return gFaults ? kVfsName : nullptr; }

bool SqliteCanWrite(const char* path) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(SqliteVfsName());
    if (!vfs) return false;
    std::string target = Exists(path) ? std::string(path) : FolderOf(path);
    // access() would say yes to root, so the simulated permissions are read from the mode bits
    // instead.
    if (gFaults && gFaults->honourPermissions) return ModeAllowsWrite(target.c_str());
    return access(target.c_str(), W_OK) == 0;
}

}  // namespace ts
