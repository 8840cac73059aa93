#pragma once
// Engine log: information, warning and error lines through spdlog, with capture for tests.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a file that receives every line from now on (the game's data folder log).
    static void AddFile(const std::filesystem::path& file);
    // Lowest level shown on the console (stderr); lines below it are still captured and counted.
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
    // Error lines written since process start (tools exit non-zero when any was logged).
    static std::size_t ErrorCount();
};

// Records every line written while it is alive. Several captures may be alive at once.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Lines of the given level whose text contains `fragment`.
    std::size_t Count(LogLevel level, std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const { return Count(level, fragment) > 0; }
    // Any level.
    bool Contains(std::string_view fragment) const;
    void Clear();

  private:
    friend class LogSinkAccess;
    void Append(LogLevel level, std::string_view text);
    std::vector<LogLine> lines_;
};

}  // namespace engine
