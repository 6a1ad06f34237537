#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace Vorlen::Testing {

/// Takes the log's lines while it lives, and fails the test for each error or exception line that was not expected.
/// With VORLEN_TEST_LOG set, the lines are printed too.
class LogCatcher : public Object {
public:
    LogCatcher();
    ~LogCatcher() override;

    /// Removes the lines that hold `text`, at any level, and counts them: `EXPECT_EQ(log.Take("not found"), 1)`.
    int Take(std::string_view text);
    /// Lets any number of errors hold `text`.
    void Allow(std::string text);

    bool Contains(std::string_view text) const;
    std::vector<LogLine> Lines() const;

private:
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
    std::vector<std::string> allowed;
    Subscription subscription;
};

}  // namespace Vorlen::Testing
