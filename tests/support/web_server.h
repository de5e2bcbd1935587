#pragma once

#include <functional>
#include <string>
#include <thread>

/// A real HTTP server on the loopback address.
class WebServer {
public:
    /// Gives the whole reply to a request for a path. After an empty one the server keeps the line open in silence.
    using Handler = std::function<std::string(const std::string& path)>;
    enum class Security { none, untrusted_certificate };

    explicit WebServer(Handler handler, Security security = Security::none);
    ~WebServer();

    /// Its scheme, host and port.
    const std::string& url() const { return url_; }
    /// From now on connections are refused.
    void stop();

    static std::string reply(int status, const std::string& body, const std::string& headers = "");

private:
    int socket_;
    std::string url_;
    std::thread worker_;
};
