// tilefall-server: the game's backend.
//   tilefall-server --db FILE|postgresql://... --port P     serve until SIGINT/SIGTERM
//   tilefall-server keygen --out DIR                         new push-signing key
//   tilefall-server sign-push --key FILE < message.json      the message with "sig" added
#include "server/BackendServer.h"
#include "server/PushSigner.h"

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <iterator>

namespace {

using namespace tilefall::server;

int Serve(const std::string& db, BackendOptions options, int connections) {
    // The signals are waited for on this thread; the server's threads inherit the mask.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    // This has to come before the server is created. A thread started earlier would not have the
    // signals blocked and could take SIGINT with its default action, ending the process before
    // Stop runs.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    BackendServer server(options, Database::Open(db, connections));
    int port = server.Start();
    // The port printed is the one Start returned, since the option may be 0. std::endl flushes the
    // line, so a program reading the output through a pipe sees it while this thread waits.
    std::cout << "tilefall-server listening on http://" << options.host << ":" << port << std::endl;
    int signal = 0;
    sigwait(&stopping, &signal);
    spdlog::info("tilefall-server: stopping on signal {}", signal);
    server.Stop();
    return 0;
}

int SignPush(const std::string& keyFile) {
    PushSigner signer(keyFile);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    // With exceptions turned off, bad input comes back as a discarded value, so the error below
    // can name stdin.
    auto message = nlohmann::json::parse(input, nullptr, false);
    if (message.is_discarded()) throw std::invalid_argument("stdin: not valid JSON");
    std::cout << signer.Sign(message).dump() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tilefall-server: accounts, level numbers and referral codes for Tilefall"};
    // CLI11 copies these defaults into each option as it is added, so this line has to precede the
    // add_option calls. A repeated option then takes its last value: `--port 80 --port 90` listens
    // on 90.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string db = "tilefall-server.sqlite";
    BackendOptions options;
    options.port = 8080;
    int connections = 8;
    app.add_option("--db", db, "SQLite file, or a postgresql:// address")->capture_default_str();
    app.add_option("--port", options.port, "port to listen on (0: any free port)")->capture_default_str();
    app.add_option("--host", options.host, "address to listen on")->capture_default_str();
    app.add_option("--threads", options.threads, "request threads")->capture_default_str();
    app.add_option("--connections", connections, "PostgreSQL connections")->capture_default_str();
    app.add_option("--invite-reward", options.inviteReward, "the new player's reward for a code")
        ->capture_default_str()
        ->check(CLI::Range(0, 1000000));
    app.add_option("--referrer-reward", options.referrerReward, "\"CN\" credited to the code's owner")
        ->capture_default_str()
        ->check(CLI::Range(0, 1000000));
    app.add_option("--rate-account", options.accountRequestsPerMinute,
                   "requests per minute per account (0: no limit)")
        ->capture_default_str();
    app.add_option("--rate-address", options.addressRequestsPerMinute,
                   "requests per minute per client address (0: no limit)")
        ->capture_default_str();

    std::string keyDir;
    auto* keygen = app.add_subcommand("keygen", "write DIR/push_key.pem and print the public key (base64)");
    keygen->add_option("--out", keyDir, "folder for push_key.pem")->required();
    std::string keyFile;
    auto* signPush =
        app.add_subcommand("sign-push", "read a JSON object of texts on stdin, print it with \"sig\"");
    signPush->add_option("--key", keyFile, "the private key (push_key.pem)")
        ->required()
        ->check(CLI::ExistingFile);
    // Zero subcommands is allowed because plain serving has none; two at once are refused.
    app.require_subcommand(0, 1);
    // The macro returns from main by itself on a parse error or `--help`, so nothing below runs in
    // those cases.
    CLI11_PARSE(app, argc, argv);

    // Exceptions from key handling, opening the database or starting the server end here as one
    // line on stderr and exit code 1, which a calling script can test.
    try {
        if (*keygen) {
            std::cout << PushSigner::GenerateKey(keyDir) << "\n";
            return 0;
        }
        if (*signPush) return SignPush(keyFile);
        return Serve(db, options, connections);
    } catch (const std::exception& error) {
        std::cerr << "tilefall-server: " << error.what() << "\n";
        return 1;
    }
}
