#pragma once
// Reads a driver script line by line and runs it against the headless game. Each command is one
// row of the command table (ScriptRunner.cpp) and one method here.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct ScriptOptions {
    int fps = 60;
    int width = 1080;
    int height = 1920;
    unsigned long long seed = 1;  // the game's generator's seed, at the start and at every restart
};

class ScriptRunner {
public:
    enum Result { Ok = 0, ExpectFailed = 1, ScriptError = 2 };
    ScriptRunner(const ScriptOptions& options, std::ostream& out, std::ostream& err)
        : options_(options), out_(out), err_(err) {}
    Result Run(std::istream& script);

    // One script line split into words; words[0] is the command.
    struct Line {
        const std::vector<std::string>& words;
        const std::string& text;
        int number;
    };
    using CommandFn = Result (ScriptRunner::*)(const Line&);
    struct Command {
        const char* name;
        CommandFn run;
    };

private:
    Result RunLine(const std::string& text, int lineNo);
    void Frame();
    // A malformed line: reports why and stops the script.
    Result Bad(const Line& line, const std::string& why);
    // A line that is well formed but cannot be carried out.
    Result Fail(const Line& line, const std::string& message);

    Result Wait(const Line& line);
    Result Frames(const Line& line);
    Result Press(const Line& line);
    Result Release(const Line& line);
    Result KeyCommand(const Line& line);
    Result Click(const Line& line);
    Result DumpCommand(const Line& line);
    Result Expect(const Line& line);
    Result Screenshot(const Line& line);
    Result Place(const Line& line);
    Result Ads(const Line& line);
    Result Quit(const Line& line);
    Result Wheel(const Line& line);
    Result Restart(const Line& line);
    Result Pad(const Line& line);

    static const Command kCommands[];

    ScriptOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};
