/*
 * Matches each word of the command line against the option table and runs the matching row's
 * action; the usage text is built from the same table.
 */
#include "game/app/CommandLine.h"

#include <algorithm>

std::string ParseCommandLine(const std::vector<CommandOption>& options, int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const std::size_t equals = word.find('=');
        // Without an equals sign the length is npos, which takes the whole word.
        const std::string name = word.substr(0, equals);
        const auto option =
            std::find_if(options.begin(), options.end(), [&name](const CommandOption& o) { return o.name == name; });
        if (option == options.end()) {
            if (name.rfind("-", 0) == 0) return "unknown option " + name;
            return "unexpected argument " + word;
        }
        std::string value;
        if (option->argument.empty()) {
            if (equals != std::string::npos) return option->name + " takes no argument";
        } else if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < argc) {
            // The next word is taken whatever it looks like: "--replay --help" makes "--help" the
            // value.
            value = argv[++i];
        } else {
            return option->name + " needs " + option->argument;
        }
        // Catches "--name=" and an empty next word.
        if (!option->argument.empty() && value.empty()) return option->name + " needs " + option->argument;
        // Runs at once, so options ahead of a later problem have already been applied.
        option->apply(value);
    }
    return "";
}

std::string CommandLineUsage(const std::string& program, const std::vector<CommandOption>& options) {
    std::string out = "usage: " + program + " [OPTION...]\n";
    std::size_t width = 0;
    auto label = [](const CommandOption& o) { return o.argument.empty() ? o.name : o.name + " " + o.argument; };
    for (const CommandOption& o : options) width = std::max(width, label(o).size());
    for (const CommandOption& o : options) {
        const std::string l = label(o);
        // Pads to the widest label plus two: beside "--replay FILE" (13), "--help" (6) gets 9
        // spaces.
        out += "  " + l + std::string(width - l.size() + 2, ' ') + o.help + "\n";
    }
    return out;
}
