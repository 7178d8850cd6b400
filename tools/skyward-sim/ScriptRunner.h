#pragma once
// Reads a driver script line by line and runs it against the headless game.
#include <istream>
#include <ostream>
#include <string>

struct ScriptOptions {
    int fps = 60;
    int width = 1080;
    int height = 1920;
};

class ScriptRunner {
public:
    enum Result { Ok = 0, ExpectFailed = 1, ScriptError = 2 };
    ScriptRunner(const ScriptOptions& options, std::ostream& out, std::ostream& err)
        : options_(options), out_(out), err_(err) {}
    Result Run(std::istream& script);

private:
    Result RunLine(const std::string& line, int lineNo);
    void Frame();
    bool Fail(int lineNo, const std::string& message);

    ScriptOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};
