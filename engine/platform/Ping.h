#pragma once
// A ping of a network host. The desktop build sends nothing: the answer counts as arrived from
// the next frame on, with a round trip of 0 ms.
#include <string>

namespace engine {

class Ping {
public:
    explicit Ping(std::string host);
    const std::string& ip() const { return host_; }
    bool isDone() const;
    // Round trip in milliseconds once done, -1 before.
    int time() const { return isDone() ? 0 : -1; }

private:
    std::string host_;
    int startFrame_;
};

}  // namespace engine
