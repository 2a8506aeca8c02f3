#include "support/StorageTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using namespace Platform;
using namespace testing;
namespace fs = std::filesystem;

using PreferencesTest = Testing::StorageTest;

TEST_F(PreferencesTest, EveryTypeReadsBackExactlyAtTheNextStart) {
    preferences.Set("flag", false);
    preferences.Set("unsigned", UINT32_MAX);
    preferences.Set("long", INT64_MIN);
    preferences.Set("float", 0.1f);
    preferences.Set("wholeDouble", 2.0);
    preferences.Set("text", std::string("라이더 \"1\"\n"));
    preferences.Set("empty", std::string());

    Preferences next(folder);
    EXPECT_EQ(next.Find<bool>("flag"), false);
    EXPECT_EQ(next.Find<std::uint32_t>("unsigned"), UINT32_MAX);
    EXPECT_EQ(next.Find<std::int64_t>("long"), INT64_MIN);
    EXPECT_EQ(next.Find<float>("float"), 0.1f);
    EXPECT_EQ(next.Find<double>("wholeDouble"), 2.0);
    EXPECT_EQ(next.Find<std::string>("text"), "라이더 \"1\"\n");
    EXPECT_EQ(next.Find<std::string>("empty"), "");
    EXPECT_EQ(next.Find<std::string>("missing"), std::nullopt);
    EXPECT_EQ(next.Find<int>("text"), std::nullopt);

    next.DeleteAll();
    EXPECT_EQ(Preferences(folder).Find<bool>("flag"), std::nullopt);
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndTheNextWriteCatchesUp) {
    preferences.Set("token", std::string("mine"));
    {
        const Testing::FullDisk full;
        preferences.Set("gold", 5);
        preferences.Set("gold", 7);
    }
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(preferences.Find<int>("gold"), 7);
    EXPECT_EQ(Preferences(folder).Find<std::string>("token"), "mine");

    preferences.Set("gold", 7);
    EXPECT_EQ(Preferences(folder).Find<int>("gold"), 7);
}

TEST_F(PreferencesTest, ADamagedFileIsReportedAndLeftAlone) {
    folder.Write("preferences.json", R"({"token": "mi)");
    EXPECT_THAT([&] { Preferences next(folder); }, ThrowsMessage<StorageError>(HasSubstr("damaged")));
    EXPECT_EQ(folder.Read("preferences.json"), R"({"token": "mi)");
}

/// Counts upward in a child process, which reports each finished write and is killed in the middle of its work.
int CountUntilKilled(const fs::path& path, int writes) {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const DataFolder folder(path);
        Preferences preferences(folder);
        for (int count = preferences.Find<int>("count").value_or(0) + 1;; ++count) {
            preferences.Set("count", count);
            if (::write(pipe[1], &count, sizeof count) < 0) ::_exit(1);
        }
    }
    ::close(pipe[1]);
    int confirmed = 0;
    for (int seen = 1; ::read(pipe[0], &confirmed, sizeof confirmed) > 0; ++seen)
        if (seen == writes) ::kill(child, SIGKILL);
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return confirmed;
}

TEST(PreferencesKillTest, WhatWasSetSurvivesAKillAndTheLockDoesNot) {
    const Testing::TemporaryFolder temporary;
    for (int writes = 1; writes <= 8; ++writes) {
        const int confirmed = CountUntilKilled(temporary.Path(), writes);
        const DataFolder folder(temporary.Path());
        EXPECT_THAT(Preferences(folder).Find<int>("count"), Optional(AnyOf(confirmed, confirmed + 1)));
    }
}

TEST(DataFolderTest, IsPrivateAndRefusesASecondGame) {
    const Testing::TemporaryFolder temporary;
    const fs::path path = temporary.Path() / "share" / "game";
    const DataFolder folder(path);
    folder.Write("secret", "token");

    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(path / "secret").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<StorageError>(HasSubstr("already running")));
}

} // namespace
