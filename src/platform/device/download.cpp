/*
 * Runs one HTTP GET on a worker thread and hands the outcome back through shared state. The
 * constructor starts the worker, which stores the error text and then sets `done`; the caller
 * polls `done()` and reads `error()` and `body()` after that, without a lock. Destroying the
 * object asks the worker to stop and waits for it. A counter shared by all downloads tells whether
 * a worker is still busy.
 */
#include "platform/device/download.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace {

constexpr int most_redirects = 5;
std::atomic<int> running_count = 0;

}  // namespace

struct Download::Inside {
    Limits limits;
    std::string body, error;
    std::atomic<bool> done = false;
    std::jthread worker;  ///< last, so that it has stopped before the rest is freed

    // curl takes a return other than `count` as a failed write, so 0 ends the transfer and `fetch`
    // reports it as "too large". A body of exactly `limits.bytes` still passes.
    static std::size_t receive(char* data, std::size_t, std::size_t count, Inside* self) {
        if (self->body.size() + count > self->limits.bytes) return 0;
        self->body.append(data, count);
        return count;
    }

    // A nonzero result makes curl abort, which is how the destructor's stop request reaches a
    // transfer in progress.
    static int is_abandoned(std::stop_token* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return stop->stop_requested();
    }

    /// Follows redirects by hand, so that none of them can lead from https down to http.
    std::string fetch(CURL* request, std::string url, std::stop_token stop) {
        using Clock = std::chrono::steady_clock;
        // One deadline spans all hops: with 8 seconds in total and 3 spent on the first request,
        // the next one gets 5000 ms.
        const auto deadline = Clock::now() + std::chrono::duration<double>(limits.total_seconds);
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_seconds * 1000));
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, is_abandoned);
        curl_easy_setopt(request, CURLOPT_XFERINFODATA, &stop);

        bool secure = false;
        for (int hop = 0; hop <= most_redirects; ++hop) {
            // Once one address is https, every later hop is restricted to https.
            secure = secure || curl_strnequal(url.c_str(), "https:", 6);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // curl reads 0 as no time limit, so a spent deadline becomes 1 ms.
            curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left.count())));
            curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
            curl_easy_setopt(request, CURLOPT_URL, url.c_str());
            // A redirect's own body lands here too and must not be joined to the next answer.
            body.clear();
            if (const CURLcode result = curl_easy_perform(request))
                return result == CURLE_WRITE_ERROR ? "too large" : curl_easy_strerror(result);

            long status = 0;
            char* next = nullptr;
            curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
            curl_easy_getinfo(request, CURLINFO_REDIRECT_URL, &next);
            if (!next) return status == 200 ? "" : fmt::format("status {}", status);
            url = next;
        }
        return "too many redirects";
    }
};

Download::Download(const std::string& url, Limits limits) : inside_(std::make_unique<Inside>()) {
    inside_->limits = limits;
    if (url.empty()) {
        inside_->error = "no address";
        inside_->done = true;
        return;
    }
    ++running_count;
    inside_->worker = std::jthread([self = inside_.get(), url, request = curl_easy_init()](std::stop_token stop) {
        self->error = request ? self->fetch(request, url, stop) : "no network library";
        curl_easy_cleanup(request);
        // Set after `error`, so a caller that sees true finds both texts finished.
        self->done = true;
        --running_count;
    });
}

Download::~Download() = default;

bool Download::done() const { return inside_->done; }
const std::string& Download::error() const { return inside_->error; }
const std::string& Download::body() const { return inside_->body; }
bool Download::any_running() { return running_count > 0; }
