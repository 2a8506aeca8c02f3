#pragma once

// The local database is a cache: its content comes from the built-in tables and the player's state from the server, so
// whatever happens to the file, the game can start again. The one rule is that the stored checksums never claim a data
// set that the tables lack; whenever the tables are lost or emptied, the checksums go first. The account itself lives
// in the preferences, which nothing here deletes.

#include "foundation/Prelude.h"
#include "platform/reactive/Job.h"
#include "platform/storage/Database.h"

namespace Tessaro {

/// Holds the one connection to "ry.db" for as long as the engine runs. Once it is open, every statement runs on the
/// worker, one job after another.
class TessaroDatabase : public System {
public:
    static constexpr std::string_view DbName = "ry.db";
    static constexpr int Version = 2;

    static TessaroDatabase& Instance() { return Use<TessaroDatabase>(); }

    /// Opens the file in the data folder and brings its schema up to date. A missing or damaged file is replaced by
    /// `packagedCopy`; when the disk takes no file at all, this run keeps its tables in memory.
    explicit TessaroDatabase(const std::filesystem::path& packagedCopy = PackagedCopy());

    /// Empties every table, after the jobs that are under way.
    void ResetAll();

    /// A job that answers with `work(connection)`.
    template <class Function>
    auto Work(Function work) {
        return Job<std::invoke_result_t<Function, Database&>>([this, work] { return work(*_connection); });
    }

    /// Runs `jobs` on the worker as one transaction and waits for it; `jobs` waits for each job that it needs. When
    /// one fails, nothing is written, the error is logged and the answer is false.
    bool Transact(const std::function<void()>& jobs);

private:
    static std::filesystem::path PackagedCopy();
    static bool HasDB();
    static bool CheckUpdate(int version);

    bool OpenWorkingFile();
    void RestoreWorkingFile(const std::filesystem::path& packagedCopy);
    void CreateDB();
    void UpdateDB();

    std::unique_ptr<Database> _connection;
};

} // namespace Tessaro
