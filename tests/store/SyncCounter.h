// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <mutex>

// Counts the syncs SQLite asks of the system for each kind of file, by standing in front of the
// system's own file layer as the default one while it lives. Everything is still read and written
// by the real layer on real files; only the syncs are counted on their way through.
class SyncCounter
{
public:
    // Copies the default file layer, so whatever is not replaced here stays the real one's. A
    // connection keeps the layer it was opened with, so the counter must exist before the database
    // is opened. Only one may live at a time, as s_real is shared.
    SyncCounter()
    {
        s_real = sqlite3_vfs_find(nullptr);
        m_vfs = *s_real;
        m_vfs.zName = "numbrio-sync-counter";
        // SQLite sets aside this many bytes for each open file. With 24 for File and 120 for the
        // real layer, that is 144.
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + s_real->szOsFile;
        m_vfs.xOpen = &open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    // Connections opened through this layer must be closed by now, because they still point to
    // m_vfs. Registering the real layer again makes it the default once more.
    ~SyncCounter()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(s_real, 1);
    }
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    // Runs on across counters and is never set back, so compare two readings: 5 before and 7 after
    // mean 2 syncs.
    static int logSyncs() { return s_logSyncs; }

private:
    // Ours first, as SQLite expects; the real layer's file right behind it.
    struct File
    {
        sqlite3_file base;
        // Points into the same block of memory, so it is not freed separately.
        sqlite3_file* real;
        bool log;
    };

    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* ours = reinterpret_cast<File*>(file);
        ours->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<unsigned char*>(file) + sizeof(File));
        ours->log = (flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
        // Null methods tell SQLite that there is nothing to close if the opening fails.
        ours->base.pMethods = nullptr;
        const int code = s_real->xOpen(s_real, name, ours->real, flags, outFlags);
        // Goes by the methods, not the result code: a layer may set them even when opening fails,
        // and SQLite then still calls xClose.
        if (ours->real->pMethods) {
            static std::once_flag made;
            // Files may be opened on several threads, so the shared table is filled once, before
            // any file points to it.
            std::call_once(made, [] {
                s_methods.xClose = &close;
                s_methods.xSync = &sync;
                forwardEverythingElse();
            });
            ours->base.pMethods = &s_methods;
        }
        return code;
    }
    static int close(sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); }
    static int sync(sqlite3_file* file, int flags)
    {
        if (reinterpret_cast<File*>(file)->log)
            ++s_logSyncs;
        return real(file)->pMethods->xSync(real(file), flags);
    }

    // Looks up the real methods at each call, because the real layer may use different tables for
    // different files.
    static void forwardEverythingElse()
    {
        s_methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), b, n, o);
        };
        s_methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        s_methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); };
        s_methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
            return real(f)->pMethods->xFileSize(real(f), s);
        };
        s_methods.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        s_methods.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        s_methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return real(f)->pMethods->xCheckReservedLock(real(f), r);
        };
        s_methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return real(f)->pMethods->xFileControl(real(f), op, a);
        };
        s_methods.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        s_methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        s_methods.xShmMap = [](sqlite3_file* f, int i, int s, int e, void volatile** p) {
            return real(f)->pMethods->xShmMap(real(f), i, s, e, p);
        };
        s_methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return real(f)->pMethods->xShmLock(real(f), o, n, fl);
        };
        s_methods.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        s_methods.xShmUnmap = [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); };
        // Memory-mapped reads would hand out the real file's pages: not offered.
        s_methods.iVersion = 2;
    }

    sqlite3_vfs m_vfs{};
    static inline sqlite3_vfs* s_real = nullptr;
    static inline sqlite3_io_methods s_methods{};
    // Atomic because syncs can come from whichever thread is writing.
    static inline std::atomic<int> s_logSyncs{0};
};
