/*
 * Checks the command-line parser and its usage text. Each table case goes through Parse, which
 * runs the parser on two sample options whose handlers write down what they were given, so one
 * case shows both the error and which options had already taken effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/CommandLine.h"

namespace {

struct Parsed {
    std::string error;
    std::string applied;  // "name=value;" per option applied, in order
};

// Takes the arguments by value because it puts the program name in front, as main receives them.
// Without it the first real argument would stand in the program name's place.
Parsed Parse(std::vector<const char*> args) {
    Parsed parsed;
    auto record = [&parsed](const std::string& name) {
        return [&parsed, name](const std::string& value) { parsed.applied += name + "=" + value + ";"; };
    };
    const std::vector<CommandOption> options = {
        {"--help", "", "show help", record("help")},
        {"--replay", "FILE", "replay a flight", record("replay")},
    };
    args.insert(args.begin(), "skyward");
    parsed.error = ParseCommandLine(options, static_cast<int>(args.size()), args.data());
    return parsed;
}

TEST(CommandLineTest, AppliesOptionsInOrderAndNamesTheFirstProblem) {
    struct Case {
        std::vector<const char*> args;
        std::string error;
        std::string applied;
    };
    // Options are applied as they are read, so those ahead of a problem keep their effect: "--help
    // extra" reports the extra argument, yet help has been applied. In "--replay --help" the
    // second word is consumed as the file, so help is not.
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{"--help"}, "", "help=;"},
        {{"--replay", "a.flight", "--help"}, "", "replay=a.flight;help=;"},
        {{"--replay=b.flight"}, "", "replay=b.flight;"},
        {{"--replay", "--help"}, "", "replay=--help;"},  // an argument may look like an option
        {{"--replay"}, "--replay needs FILE", ""},
        {{"--replay="}, "--replay needs FILE", ""},
        {{"--help=yes"}, "--help takes no argument", ""},
        {{"--fly"}, "unknown option --fly", ""},
        {{"-h"}, "unknown option -h", ""},
        {{"--help", "extra"}, "unexpected argument extra", "help=;"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const char* a : c.args) line += std::string(a) + " ";
        const Parsed parsed = Parse(c.args);
        EXPECT_EQ(parsed.error, c.error) << line;
        EXPECT_EQ(parsed.applied, c.applied) << line;
    }
}

TEST(CommandLineTest, UsageListsEachOptionWithItsArgumentInAColumn) {
    const std::vector<CommandOption> options = {
        {"--help", "", "show help", [](const std::string&) {}},
        {"--replay", "FILE", "replay a flight", [](const std::string&) {}},
    };
    // The widest entry, "--replay FILE", has 13 characters, so "--help" is padded by 7 before the
    // gap of two spaces.
    EXPECT_EQ(CommandLineUsage("skyward", options),
              "usage: skyward [OPTION...]\n"
              "  --help         show help\n"
              "  --replay FILE  replay a flight\n");
}

}  // namespace
