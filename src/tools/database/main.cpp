// Makes the database that ships with the game: every table, and no rows.

#include "data/db/DataModels.h"
#include "platform/storage/Database.h"

#include <iostream>

// Exits with 2 when called wrongly, with 1 when the work fails and with 0 otherwise.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::cerr << "usage: pack_database FILE\n";
        return 2;
    }
    try {
        const fs::path path = argv[1];
        // Starts from nothing, so no table or row of an earlier run survives; a missing file is no
        // error.
        fs::remove(path);
        Platform::Database database(path);
        database.Transaction([&] {
            for (const Platform::TableShape* table : Tessaro::Model::DB::AllTables())
                database.CreateTable(*table);
        });
        // Adds read access and keeps the other permissions.
        fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    } catch (const std::exception& error) {
        std::cerr << "pack_database: " << error.what() << '\n';
        return 1;
    }
}
