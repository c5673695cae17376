#pragma once
// A seam in the save store's file layer: an SQLite VFS that passes everything to the system's
// own and can be told to fail the way disks and permissions do. Tests use it to reach the paths
// that real machines take rarely, and that root (which ignores file permissions) never takes.
// While no faults are installed the store opens its files through SQLite's default VFS.

#include <atomic>

namespace ts {

struct SqliteFaults {
    // Honour permission bits as an ordinary user would: a file without owner write opens
    // read-only, and nothing can be created in or removed from a folder without owner write.
    bool honourPermissions = false;
    // The next N opens of a main database file fail with an I/O error.
    std::atomic<int> failOpens{0};
    // Every write fails as on a full disk.
    std::atomic<bool> diskFull{false};
};

// Installs the faults for every store file opened from now on (nullptr: none). The object must
// outlive the stores opened with it.
void SetSqliteFaults(SqliteFaults* faults);

// The VFS name to open store files with: nullptr (SQLite's default) unless faults are installed.
const char* SqliteVfsName();

// Whether the file (or, when it does not exist, its folder) can be written, as the VFS in use
// sees it.
bool SqliteCanWrite(const char* path);

}  // namespace ts
