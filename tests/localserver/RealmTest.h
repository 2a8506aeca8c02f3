#pragma once

#include "localserver/Dispatcher.h"
#include "localserver/Operator.h"
#include "localserver/Realm.h"
#include "platform/storage/ContentFolder.h"
#include "support/StorageTest.h"

#include <nlohmann/json.hpp>

namespace LocalServer {

/// Compares without regard to the order of keys.
using Document = nlohmann::json;

inline Document Parse(std::string_view text) {
    return Document::parse(text);
}

/// The server without its socket, on the shipped figures and a clock of the test's own, with the guest "Ada" signed in.
class RealmTest : public testing::Test {
protected:
    static constexpr Millis Noon = 20'000 * Day + 12 * 60 * Minute;

    Document Send(const std::string& path, std::string_view body, const std::string& withToken) {
        return Parse(Dispatch(realm, path, withToken, body));
    }

    int CodeOf(const std::string& path, std::string_view body = "{}") { return Send(path, body, token)["code"]; }

    /// The result of a request that has to succeed.
    Document Ask(const std::string& path, std::string_view body = "{}") {
        Document envelope = Send(path, body, token);
        EXPECT_EQ(envelope["code"], 0) << path << ' ' << body << ": " << envelope;
        return envelope["result"];
    }

    /// Starts the game: echoes the checksums of earlier starts, and returns the data of the sets that came.
    Document Begin(const char* language = "English") {
        const Document result = Ask("main/begin", Document{{"language", language}, {"checksum", checksums}}.dump());
        Document sets = Document::object();
        for (const auto& [name, set] : result["syncData"].items()) {
            checksums[(name == "events" ? "event" : name) + "Checksum"] = set["checksum"];
            sets[name] = set["data"];
        }
        return sets;
    }

    Account Ada() { return op.Read("Ada"); }

    static std::string With(const char* key, const Document& value) { return Document{{key, value}}.dump(); }

    Testing::TemporaryFolder folder;
    Millis now = Noon;
    std::vector<std::string> internalErrors;
    Realm realm{{.dataFolder = folder.Path(),
                 .contentFolder = Platform::ContentFolder() / "server",
                 .clock = [this] { return now; },
                 .seed = 7,
                 .onError = [this](const std::string& line) { internalErrors.push_back(line); }}};
    Operator op{realm};
    std::string token = op.CreateGuest("Ada");
    Document checksums = Document::object();
};

} // namespace LocalServer
