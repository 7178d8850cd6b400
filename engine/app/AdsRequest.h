#pragma once
// A request for an ad, built once and handed to LoadAd. A request marked with test devices gets
// test videos on those devices (the device id is 32 hexadecimal digits).
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AdRequest {
public:
    class Builder {
    public:
        Builder& AddTestDevice(std::string deviceId) {
            testDevices_.push_back(std::move(deviceId));
            return *this;
        }
        AdRequest Build() const { return AdRequest(testDevices_); }

    private:
        std::vector<std::string> testDevices_;
    };

    AdRequest() = default;
    const std::vector<std::string>& testDevices() const { return testDevices_; }
    bool isTestRequest() const { return !testDevices_.empty(); }

private:
    explicit AdRequest(std::vector<std::string> testDevices) : testDevices_(std::move(testDevices)) {}
    std::vector<std::string> testDevices_;
};

}  // namespace engine
