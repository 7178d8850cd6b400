#pragma once
// The program's command line as a table of options: adding an option is adding a row.
#include <functional>
#include <string>
#include <vector>

struct CommandOption {
    std::string name;      // "--version"
    std::string argument;  // what the option takes ("FILE"), or "" for a plain switch
    std::string help;      // one line for --help
    std::function<void(const std::string& value)> apply;
};

// Applies the options of argv[1..] in order ("--name VALUE" or "--name=VALUE" for those that
// take an argument). Returns "" or the first problem: an unknown option, a missing or unwanted
// argument, a word that is no option.
std::string ParseCommandLine(const std::vector<CommandOption>& options, int argc, const char* const* argv);

// "usage: PROGRAM [OPTION...]" and a line per option, for --help.
std::string CommandLineUsage(const std::string& program, const std::vector<CommandOption>& options);
