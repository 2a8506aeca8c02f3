#pragma once

#include "playtest/driver/Session.h"
#include "support/ErrorLog.h"

#include <gmock/gmock.h>

namespace Playtest {

/// A test that plays the whole game. It fails when it leaves an error line that it did not take or excuse.
class FlowTest : public testing::Test {
protected:
    explicit FlowTest(SessionOptions options = {}) : game(std::move(options)) {}
    ~FlowTest() override { EXPECT_THAT(errors.Take(), testing::IsEmpty()) << "unexpected error lines"; }

    /// What the server holds of the account that SignUpAhead made.
    LocalServer::Account ServerAccount() { return game.Server().Read(Session::Nickname); }

    Testing::ErrorLog errors;
    Session game;
};

} // namespace Playtest
