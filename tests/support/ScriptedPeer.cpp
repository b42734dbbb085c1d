/*
 * Plays a server whose behaviour is a script: a thread accepts clients on a free loopback port and
 * runs the script for one after another, closing each when it returns.
 */
#include "support/ScriptedPeer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

ScriptedPeer::ScriptedPeer(std::function<void(const Client&)> script)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, and getsockname writes it back into the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size))
        throw std::system_error(errno, std::generic_category(), "cannot listen");
    port = ntohs(address.sin_port);

    thread = std::thread([this, script = std::move(script)] {
        for (int client = 0; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(client))
            script(Client(client));
    });
}

ScriptedPeer::~ScriptedPeer() {
    // Wakes the thread from accept4, which then fails and ends the loop. Closing waits for the
    // join, as the number could otherwise be reused while the thread still accepts on it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string ScriptedPeer::Address(std::string_view scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
}

std::string ScriptedPeer::Client::Read(size_t size) const {
    std::string bytes;
    char piece[4096];
    while (bytes.size() < size) {
        // Never takes more than was asked for: of 5000 bytes, at most 4096 come first and the rest
        // later. A hang-up or an error gives a shorter result.
        const ssize_t count = recv(socket, piece, std::min(sizeof piece, size - bytes.size()), 0);
        if (count <= 0)
            break;
        bytes.append(piece, static_cast<size_t>(count));
    }
    return bytes;
}

std::string ScriptedPeer::Client::ReadThrough(std::string_view end) const {
    std::string bytes;
    // Goes byte by byte, so that whatever follows the end mark stays for the next read.
    for (std::string next; !bytes.ends_with(end) && !(next = Read(1)).empty();)
        bytes += next;
    return bytes;
}

bool ScriptedPeer::Client::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // May send only a part, hence the loop. MSG_NOSIGNAL turns a vanished client into a false
        // result instead of a SIGPIPE.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}
