/*
 * Serves one connection at a time from a worker thread, in plain HTTP or in TLS with a certificate
 * made on the spot. The constructor binds and listens before it starts the thread, so url() is
 * ready at once and an early client waits in the queue. A connection gets one handler call and is
 * closed after the answer.
 */
#include "support/web_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <stdexcept>

namespace {

// Subject and issuer are one name and the key signs its own certificate, so a client that checks
// the chain finds no authority it knows.
SSL_CTX* self_signed_context() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

void serve(int connection, SSL_CTX* tls, const WebServer::Handler& handler) {
    BIO* stream = BIO_new_socket(connection, BIO_CLOSE);
    // The TLS layer sits on top of the socket, 0 makes it the server's side, and the handshake
    // runs within the first read. If that fails, the handler isn't called.
    if (tls) stream = BIO_push(BIO_new_ssl(tls, 0), stream);

    char request[4096] = {};
    if (BIO_read(stream, request, sizeof request - 1) > 0) {
        std::string method, path;
        std::istringstream(request) >> method >> path;
        const std::string answer = handler(path);
        if (answer.empty())
            BIO_read(stream, request, sizeof request);  // until the client gives up
        else
            BIO_write(stream, answer.data(), static_cast<int>(answer.size()));
    }
    BIO_free_all(stream);
}

}  // namespace

WebServer::WebServer(Handler handler, Security security) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Without this, writing to a client that has hung up would end the whole test process.
    signal(SIGPIPE, SIG_IGN);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0 here, so the system picks a free one, and getsockname() writes it into
    // the address for the URL.
    if (bind(socket_, general, size) || listen(socket_, 4) || getsockname(socket_, general, &size))
        throw std::runtime_error("can't listen on the loopback address");

    const bool secure = security != Security::none;
    url_ = fmt::format("{}://127.0.0.1:{}", secure ? "https" : "http", ntohs(address.sin_port));
    setenv("no_proxy", "127.0.0.1", 1);
    worker_ = std::thread([this, handler, tls = secure ? self_signed_context() : nullptr] {
        for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) serve(connection, tls, handler);
        SSL_CTX_free(tls);
    });
}

WebServer::~WebServer() {
    stop();
    worker_.join();
    close(socket_);
}

// Wakes the worker's accept() with an error, which ends its loop. The descriptor stays open until
// the destructor has joined the thread, so its number can't be reused while the worker still holds
// it.
void WebServer::stop() { shutdown(socket_, SHUT_RDWR); }

std::string WebServer::reply(int status, const std::string& body, const std::string& headers) {
    return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n{}\r\n{}", status, headers, body);
}
