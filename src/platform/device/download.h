#pragma once

#include <memory>
#include <string>

/// An HTTP or HTTPS GET that runs in the background. Dropping it abandons the request.
class Download {
public:
    struct Limits {
        float connect_seconds = 3;
        float total_seconds = 8;
        std::size_t bytes = 1 << 20;
    };

    /// An empty address fails at once.
    explicit Download(const std::string& url) : Download(url, Limits{}) {}
    Download(const std::string& url, Limits limits);
    ~Download();

    bool done() const;
    /// Once done: why it failed, or empty. Any status but 200 is a failure.
    const std::string& error() const;
    const std::string& body() const;

    /// Whether any download is under way.
    static bool any_running();

private:
    struct Inside;

    std::unique_ptr<Inside> inside_;
};
