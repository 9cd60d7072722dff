#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace CLI {
class App;
}

namespace app {

/// A fault in how the program was called.
class UsageError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The flags of a program. Each writes into a variable, whose value beforehand is its default.
class CommandLine {
public:
    explicit CommandLine(const std::string& purpose);
    ~CommandLine();

    /// A name without dashes is a positional argument.
    void Add(const std::string& name, std::string& value, const std::string& help);
    /// May be repeated.
    void Add(const std::string& name, std::vector<std::string>& values, const std::string& help);
    /// Takes no value.
    void Add(const std::string& name, bool& value, const std::string& help);
    void Add(const std::string& name, int& value, const std::string& help, int least, int most);
    void Add(const std::string& name, float& value, const std::string& help, float least, float most);
    void Add(const std::string& name, std::optional<std::uint64_t>& value, const std::string& help);
    /// Written "x,y,z".
    void Add(const std::string& name, std::optional<engine::Vec3>& value, const std::string& help);
    /// Written "WxH".
    void Add(const std::string& name, glm::ivec2& size, const std::string& help);
    void AddChoice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                   const std::string& help);

    /// False when it has printed the help instead. Throws a UsageError.
    [[nodiscard]] bool Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> parser;
};

/// Runs a program's body and gives its exit status. A failure is printed as one line; the status is then 2 for a bad
/// flag, settings file or content file, and 1 for anything else.
int RunProgram(const std::function<int()>& body);

}  // namespace app
