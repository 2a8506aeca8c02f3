/*
 * Opens the local database, checks it, and falls back step by step: the working file, then a
 * replacement file, then tables in memory. The schema version lives in the preferences and not in
 * the file, so both must be kept in step. Code that drops tables or removes the file clears the
 * server checksums beforehand, and a new version number is stored only after the schema work has
 * succeeded.
 */
#include "data/db/TessaroDatabase.h"

#include "data/db/DataModels.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/storage/ContentFolder.h"
#include "platform/storage/DataFolder.h"

namespace Tessaro {
namespace {

namespace fs = std::filesystem;

fs::path WorkingPath() {
    return Use<DataFolder>().PathOf(TessaroDatabase::DbName);
}

/// Makes the game fetch again all that the tables held of the server's.
void ForgetServerData() {
    ChecksumPref::ClearChecksum();
    TessaroPref::SetLastShopTimer(0);
}

} // namespace

TessaroDatabase::TessaroDatabase(const fs::path& packagedCopy) {
    if (!OpenWorkingFile()) {
        try {
            RestoreWorkingFile(packagedCopy);
        } catch (const std::exception& error) {
            CDebug::LogError(std::string("Cannot store the database, keeping it in memory : ") + error.what());
            _connection = std::make_unique<Database>();
            // Also stores the current version, though no file holds these tables. The next start
            // looks for the file before it reads the version, so a missing file still leads to a
            // restore.
            CreateDB();
            // A half-made file must not pass for the one that this run's checksums describe.
            std::error_code ignored;
            fs::remove(WorkingPath(), ignored);
        }
    }
    CDebug::Log("Final Path : " + WorkingPath().string());
}

void TessaroDatabase::ResetAll() {
    CreateDB();
}

bool TessaroDatabase::Transact(const std::function<void()>& jobs) {
    try {
        // Capturing by reference works because RunAndWait returns only after the transaction has
        // ended.
        Use<Worker>().RunAndWait([&] { _connection->Transaction(jobs); });
        return true;
    } catch (const std::exception& error) {
        CDebug::LogError(std::string("Database transaction failed : ") + error.what());
        return false;
    }
}

fs::path TessaroDatabase::PackagedCopy() {
    return ContentFolder() / DbName;
}

bool TessaroDatabase::HasDB() {
    return TessaroPref::GetCurrentDataBaseVersion() != 0;
}

bool TessaroDatabase::CheckUpdate(int version) {
    return TessaroPref::GetCurrentDataBaseVersion() < version;
}

/// False when the file is missing or cannot be trusted.
bool TessaroDatabase::OpenWorkingFile() {
    try {
        if (!fs::exists(WorkingPath())) {
            Log::Info("Database not in Persistent path");
            return false;
        }
        _connection = std::make_unique<Database>(WorkingPath());
        if (!_connection->IsSound()) throw StorageError("it is damaged");

        // With Version 2, a stored 0 rebuilds the tables and stores 2, so the next check, 2 < 2,
        // does nothing. A stored 1 skips the rebuild and goes to UpdateDB.
        if (!HasDB()) CreateDB();
        if (CheckUpdate(Version)) UpdateDB();

        // Runs after the update, so that a table just added counts as present. One missing table
        // makes the constructor replace the file.
        for (const TableShape* table : Model::DB::AllTables())
            if (!_connection->HasTable(*table)) throw StorageError("it lacks " + table->name);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Replacing the database : ") + error.what());
        return false;
    }
}

void TessaroDatabase::RestoreWorkingFile(const fs::path& packagedCopy) {
    // Comes before the file is touched, so a crash halfway leaves no checksums for lost tables.
    ForgetServerData();
    // The connection must let go of the file before it is removed.
    _connection.reset();

    const fs::path path = WorkingPath();
    // A leftover journal could be rolled back into the new file of the same name. Removing a file
    // that does not exist is no error.
    fs::remove(fs::path(path) += "-journal");
    fs::remove(path);
    if (fs::exists(packagedCopy))
        fs::copy_file(packagedCopy, path);
    else
        Log::Info("File Not Exists");

    _connection = std::make_unique<Database>(path);
    CreateDB();
}

void TessaroDatabase::CreateDB() {
    ForgetServerData();
    Use<Worker>().RunAndWait([this] {
        // One transaction covers all tables, so a failure leaves the old set whole.
        _connection->Transaction([this] {
            for (const TableShape* table : Model::DB::AllTables()) {
                _connection->DropTable(*table);
                _connection->CreateTable(*table);
            }
        });
    });
    TessaroPref::SetCurrentDataBaseVersion(Version);
}

void TessaroDatabase::UpdateDB() {
    // The other tables keep their rows, so the checksums stay as well.
    _connection->CreateTable(Model::DB::EventDataModel::Mapping());
    TessaroPref::SetCurrentDataBaseVersion(Version);
}

} // namespace Tessaro
