#pragma once

#include <string>

namespace sonarin {

/// Reports to the Java side's analytics service.
class TamroAnalytics {
public:
    TamroAnalytics() = delete;

    /// Every scene reports its class name at its set-up.
    static void logScreen(const std::string& name);
    static void logAction(const std::string& name, const std::string& value);
};

} // namespace sonarin
