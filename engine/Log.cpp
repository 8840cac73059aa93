/*
 * Sends each line to every live capture and to one shared spdlog logger, whose sinks are stderr
 * and the files added later. The state is built on first use, so logging works from any static
 * initializer. Write is the one path in: it counts errors, then holds the mutex while it feeds
 * captures and sinks. Captures register themselves on construction, unregister on destruction, and
 * read their lines under that same mutex.
 */
#include "engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace engine {

// LogCapture::Append is private and LogCapture befriends this class, so Write reaches it through
// here.
class LogSinkAccess {
  public:
    static void Append(LogCapture& c, LogLevel l, std::string_view t) { c.Append(l, t); }
};

namespace {

struct LogState {
    // Guards the capture list, the lines inside each capture and the logger's sink list.
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console;
    std::atomic<std::size_t> errors{0};
};

LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState();  // never destroyed: logging stays valid during static destruction
        s->console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s->console->set_level(spdlog::level::info);
        s->logger = std::make_shared<spdlog::logger>("tilefall", s->console);
        s->logger->set_level(spdlog::level::info);
        s->logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        // Info lines may stay buffered in a file sink until a warning or error flushes them.
        s->logger->flush_on(spdlog::level::warn);
        return s;
    }();
    return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Atomic and counted before the lock, so ErrorCount can read it without taking the mutex.
    if (level == LogLevel::Error) s.errors++;
    // One lock for the captures and the logger's sinks: a file sink may be added (AddFile) while
    // another thread writes.
    std::lock_guard lock(s.mutex);
    for (LogCapture* c : s.captures) LogSinkAccess::Append(*c, level, text);
    // The text is passed as an argument, not as the format, so braces inside it are printed as
    // they are.
    s.logger->log(ToSpd(level), "{}", text);
}

void Log::AddFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string());
        // The logger's own pattern reached only the sinks it had at that time, so a new file sink
        // needs its own.
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        s.logger->sinks().push_back(sink);
    } catch (const std::exception& e) {
        // The lock_guard was released when the try block was left, so Warning can take the mutex
        // again without deadlock.
        Warning(std::string("cannot open log file ") + file.string() + ": " + e.what());
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    // Changes the console sink alone; the logger's level stays at info, so files keep receiving
    // every line.
    State().console->set_level(ToSpd(level));
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    s.console->set_level(enabled ? spdlog::level::info : spdlog::level::off);
}

std::size_t Log::ErrorCount() {
    return State().errors.load();
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

// Runs with the mutex already held by Write; locking here would deadlock, as std::mutex is not
// recursive.
void LogCapture::Append(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(State().mutex);
    return lines_;
}

// An empty fragment is found in every text, so it counts all lines of the level.
std::size_t LogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(State().mutex);
    return std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(State().mutex);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(State().mutex);
    lines_.clear();
}

}  // namespace engine
