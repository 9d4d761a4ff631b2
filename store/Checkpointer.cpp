// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Checkpointer.h"

#include "store/Database.h"

#include <memory>
#include <utility>

Checkpointer::Checkpointer(std::string path)
    : m_path(std::move(path))
    , m_thread([this] { run(); })
{}

Checkpointer::~Checkpointer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void Checkpointer::committed()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_commits;
    }
    m_wake.notify_one();
}

void Checkpointer::run()
{
    std::unique_ptr<Database> db;
    std::uint64_t folded = 0;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_stopping || m_commits != folded; });
        if (m_stopping)
            return; // the drill's connection folds the rest as it closes
        folded = m_commits;
        lock.unlock();
        try {
            if (!db) {
                db = std::make_unique<Database>(m_path, Database::Mode::ReadWrite);
                db->setCheckpointOnClose(false); // the drill's connection is the one that closes last
            }
            db->execute("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const DatabaseError&) {
            // Busy or failing: what is committed stays in the log, and the next commit tries again.
        }
        lock.lock();
    }
}
