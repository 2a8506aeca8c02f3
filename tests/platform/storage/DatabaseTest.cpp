#include "platform/storage/Database.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace testing;

struct Note {
    std::string key;
    std::string text;
    std::int64_t time = 0;
    bool read = false;

    bool operator==(const Note&) const = default;

    static const Table<Note>& Mapping() {
        static const Table<Note> table(
            "Note", {{"Key", &Note::key}, {"Text", &Note::text}, {"Time", &Note::time}, {"Read", &Note::read}});
        return table;
    }
};

struct OldNote {
    std::string key;
    std::string text;

    static const Table<OldNote>& Mapping() {
        static const Table<OldNote> table("Note", {{"Key", &OldNote::key}, {"Text", &OldNote::text}});
        return table;
    }
};

TEST(DatabaseTest, RowsKeepTheirValuesAndTheirPlaces) {
    Database database;
    database.CreateTable(Note::Mapping());
    const Note hostile{"z", "'); drop table Note; --", INT64_MAX, true};
    EXPECT_EQ(database.InsertAll<Note>({{"z"}, {"a", "same"}, {"A", "same"}}), 3);
    EXPECT_EQ(database.UpdateOrInsert(hostile), 1);
    EXPECT_EQ(database.UpdateOrInsert(Note{"b"}), 1);
    EXPECT_EQ(database.Update(Note{"missing"}), 0);

    EXPECT_THAT(database.SelectAll<Note>(), ElementsAre(hostile, Note{"a", "same"}, Note{"A", "same"}, Note{"b"}));
    EXPECT_THAT(database.SelectWhere<Note>("Text", "same"), SizeIs(2));
    EXPECT_EQ(database.Delete<Note>("a"), 1);
    EXPECT_EQ(database.Find<Note>("a"), std::nullopt);
    EXPECT_EQ(database.DeleteAll<Note>(), 3);
}

TEST(DatabaseTest, AFailureUndoesItsOwnTransactionAndNoOther) {
    Database database;
    database.CreateTable(Note::Mapping());
    const std::vector<Note> twice{{"twin"}, {"twin"}};
    database.Transaction([&] {
        database.Insert(Note{"kept"});
        EXPECT_THROW(database.InsertAll(twice), std::runtime_error);
    });
    const auto replace = [&] {
        database.DeleteAll<Note>();
        database.InsertAll(twice);
    };
    EXPECT_THROW(database.Transaction(replace), std::runtime_error);
    EXPECT_THAT(database.SelectAll<Note>(), ElementsAre(Note{"kept"}));
}

TEST(DatabaseTest, AnOlderTableGainsItsMissingColumns) {
    Database database;
    database.CreateTable(OldNote::Mapping());
    database.Insert(OldNote{"old", "text"});
    EXPECT_FALSE(database.HasTable(Note::Mapping()));

    database.CreateTable(Note::Mapping());
    EXPECT_THAT(database.SelectAll<Note>(), ElementsAre(Note{"old", "text"}));
}

} // namespace
